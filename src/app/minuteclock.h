#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// The UTC time to the minute, and a tick when the minute turns: what the list lives by.
class MinuteClock : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString utcTime READ utcTime NOTIFY minuteChanged)
public:
    explicit MinuteClock(QObject *parent = nullptr);

    QDateTime now() const { return source(); }
    // "14:05 UTC".
    QString utcTime() const;

    // Where the time comes from; the real UTC clock unless a test sets another.
    void setSource(std::function<QDateTime()> utcNow);
    // Starts the ticks: one each time the minute turns, from the next turn on.
    void start();
    bool isActive() const { return timer.isActive(); }
    // What the timer does at the turn of a minute; tests call it under a fixed clock.
    void tick();

signals:
    void minuteChanged();

private:
    void scheduleNextTick();

    std::function<QDateTime()> source = &QDateTime::currentDateTimeUtc;
    QTimer timer;
};
