#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>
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
    // Whether local time is shown beside UTC: a setting of the user's, off unless turned on.
    // Its signal also tells that every local text may have changed (another minute shown,
    // another zone), so that a binding that asks localWindow() follows it.
    Q_PROPERTY(bool showLocal READ showLocal WRITE setShowLocal NOTIFY localChanged)
    // "15:05 local", or "Sun 01:05 local" on another local date; empty while not shown.
    Q_PROPERTY(QString localTime READ localTime NOTIFY localChanged)
    // The chosen time in local time for the badge, "Sat 12 Dec, 19:00 local"; empty while live
    // or while local time is not shown.
    Q_PROPERTY(QString localBadge READ localBadge NOTIFY localChanged)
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

    bool showLocal() const { return m_showLocal; }
    // Stores the choice.
    void setShowLocal(bool show);
    QString localTime() const;
    QString localBadge() const;
    // A window of the schedule's in minutes of the UTC day (an end at or below the start is
    // the next day's, 1440 is 24:00), 13:00 to 15:00, in local time: "14:00–16:00 local". The
    // occurrence meant is the one the instant is in or that comes next after it, the shown
    // time when none is given. Empty while local time is not shown, or for a whole day.
    Q_INVOKABLE QString localWindow(int startMinute, int endMinute,
                                    const QDateTime &inside = QDateTime()) const;
    // The same for the occurrence that a day's page shows at minute of the UTC day daysAhead
    // of the shown one.
    Q_INVOKABLE QString localWindowOnDay(int startMinute, int endMinute, int daysAhead,
                                         int minute) const;
    // When such a window ends in local time, "16:00 local".
    Q_INVOKABLE QString localEnd(int startMinute, int endMinute) const;
    // A UTC instant in local time, "14:00 local" or "Sun 01:00 local".
    Q_INVOKABLE QString localAt(const QDateTime &utc) const;
    // The zone local time is shown in; the system's unless a test sets another.
    void setLocalZone(const QTimeZone &zone);
    QTimeZone localZone() const { return zone; }

    // The settings key of showLocal.
    static const QString showLocalKey;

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
    void localChanged();

private:
    void scheduleNextTick();

    std::function<QDateTime()> source = &QDateTime::currentDateTimeUtc;
    QDateTime chosen; // invalid while live
    QTimeZone zone = QTimeZone::systemTimeZone();
    bool m_showLocal = false;
    QTimer timer;
};
