#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// The time the list, the search, the band bar and a station's page are selected by: the UTC
// time to the minute, ticking when the minute turns, or a UTC instant the user chose. While a
// chosen instant is shown the ticks go on underneath but change nothing; back to Now, the
// shown time is the live one again at once.
class MinuteClock : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString utcTime READ utcTime NOTIFY minuteChanged)
    // Whether the time shown is the live one.
    Q_PROPERTY(bool live READ live NOTIFY liveChanged)
    // "Sat 12 Dec, 18:00 UTC — not live" while a chosen time is shown; empty while live.
    Q_PROPERTY(QString badge READ badge NOTIFY minuteChanged)
    // The shown time as "2026-12-12 18:00", the form the picker reads back.
    Q_PROPERTY(QString shownText READ shownText NOTIFY minuteChanged)
public:
    explicit MinuteClock(QObject *parent = nullptr);

    // The time shown: the chosen instant, or the live UTC time.
    QDateTime now() const { return chosen.isValid() ? chosen : source(); }
    // The live UTC time, whatever is shown.
    QDateTime liveNow() const { return source(); }
    // "14:05 UTC".
    QString utcTime() const;
    bool live() const { return !chosen.isValid(); }
    QString badge() const;
    QString shownText() const;

    // Shows a chosen UTC instant, to the minute (seconds are dropped).
    Q_INVOKABLE void showTime(const QDateTime &utc);
    // Reads "YYYY-MM-DD HH:MM" (or with a "T") as a UTC instant and shows it; false, and
    // nothing changed, when the text is not one.
    Q_INVOKABLE bool showText(const QString &text);
    // Moves the shown time to the next (or, below zero, the previous) multiple of
    // |minutes| of the UTC day, so that steps of 15 minutes from 12:07 land on 12:15, and of
    // an hour on 13:00. From Now it steps from the live minute.
    Q_INVOKABLE void step(int minutes);
    // The same time of day, days later (or earlier).
    Q_INVOKABLE void stepDays(int days);
    // Back to the live time.
    Q_INVOKABLE void showNow();

    // "2026-12-12 18:00" as a UTC instant; invalid when it does not read as one.
    static QDateTime readInstant(const QString &text);

    // Where the live time comes from; the real UTC clock unless a test sets another.
    void setSource(std::function<QDateTime()> utcNow);
    // Starts the ticks: one each time the minute turns, from the next turn on.
    void start();
    bool isActive() const { return timer.isActive(); }
    // What the timer does at the turn of a minute; tests call it under a fixed clock. It moves
    // nothing while a chosen time is shown.
    void tick();

signals:
    // The shown minute changed: at a live turn of the minute, or to a chosen time.
    void minuteChanged();
    void liveChanged();

private:
    void scheduleNextTick();

    std::function<QDateTime()> source = &QDateTime::currentDateTimeUtc;
    QDateTime chosen; // invalid while live
    QTimer timer;
};
