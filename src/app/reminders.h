#pragma once

#include "daytransmission.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class DesktopNotifier;
class FavouritesModel;
class RigControl;
class ScheduleReader;

// Reminds the user, a chosen number of minutes ahead, of each start of a starred station and
// of the single transmissions they asked for: as a desktop notification, or, without a
// notification service, as a notice in the window. It follows the real clock, never a time
// chosen in the header, and reminds of each start once: a reminder given is kept with the
// settings until its start has passed, so neither the next minute nor a restart repeats it.
class Reminders : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        int minutesBefore READ minutesBefore WRITE setMinutesBefore NOTIFY minutesBeforeChanged)
    // The single transmissions asked for, as keys; a binding on it follows the bells.
    Q_PROPERTY(QStringList transmissions READ transmissions NOTIFY transmissionsChanged)
public:
    static constexpr int defaultMinutesBefore = 5;
    static constexpr int longestMinutesBefore = 120;

    Reminders(FavouritesModel *favourites, RigControl *receiver, QObject *parent = nullptr);
    ~Reminders() override;

    int minutesBefore() const { return m_minutesBefore; }
    void setMinutesBefore(int minutes);
    QStringList transmissions() const { return singles; }

    // The starts that are due for a reminder at now: those that begin after now and at most
    // minutesBefore minutes later. A transmission on the air is not among starts at all.
    static QList<TransmissionStart> due(const QList<TransmissionStart> &starts,
                                        const QDateTime &now, int minutesBefore);
    // What tells one start of one line from every other:
    // "2026-06-13T23:00:00Z|9420|23:00 - 01:00|Example Radio".
    static QString key(const TransmissionStart &start);
    // "Example Radio at 23:00 UTC" and "9420 kHz · Greek · to Europe".
    static QString summary(const TransmissionStart &start);
    static QString body(const TransmissionStart &start);
    // The text of one station's starts at one time: a line for each frequency, at most
    // longestBody lines.
    static QString bodyOf(const QList<TransmissionStart> &group);
    static constexpr int longestBody = 4;

    // Asks for (or, asked already, drops) a reminder of the next start of a station's line,
    // known by its frequency and its time as the schedule gives it; false when the line does
    // not begin within a day.
    Q_INVOKABLE bool toggleTransmission(const QString &station, double frequencyKhz,
                                        const QString &time);
    // Whether the line's next start has a reminder of its own; the last argument only ties a
    // binding to transmissionsChanged: hasTransmission(name, kHz, time, transmissions).
    Q_INVOKABLE bool hasTransmission(const QString &station, double frequencyKhz,
                                     const QString &time, const QStringList & = {}) const;

    // Where the real UTC time comes from; tests fix it.
    void setClock(std::function<QDateTime()> utcNow) { clock = std::move(utcNow); }
    // Where the notifications go; the session bus's service unless a test hands another.
    void setNotifier(DesktopNotifier *notifier);
    // Looks at each turn of the minute from now on.
    void start();
    bool isActive() const { return timer.isActive(); }
    // Gives the reminders due now; the timer calls it at each minute, tests under a fixed
    // clock.
    Q_INVOKABLE void check();

signals:
    void minutesBeforeChanged();
    void transmissionsChanged();
    // The reminders that had no notification service, as one text for the window.
    void notice(QString text);

private:
    void scheduleNextCheck();
    // The starts of the station's lines in the day from now.
    QList<TransmissionStart> startsOf(const QString &station, const QDateTime &now);
    void send(const QList<TransmissionStart> &starts);
    void onActionInvoked(uint id, const QString &key);
    // Drops what refers to starts that have passed, and stores the rest.
    void forgetPassed(const QDateTime &now);
    // The next start of the line within a day, or an invalid start.
    TransmissionStart nextStart(const QString &station, double frequencyKhz, const QString &time);

    QPointer<FavouritesModel> favourites;
    QPointer<RigControl> receiver;
    QPointer<DesktopNotifier> notifier;
    std::unique_ptr<ScheduleReader> reader;
    std::function<QDateTime()> clock = &QDateTime::currentDateTimeUtc;
    int m_minutesBefore;
    QStringList singles;
    QStringList given;
    // The frequency each notification shown would tune to.
    QHash<uint, double> tuneOf;
    // The missing service is logged once, until it is back.
    bool missingTold = false;
    QTimer timer;
};
