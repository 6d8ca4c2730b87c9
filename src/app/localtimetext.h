#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

// The schedule's UTC times as they read on the listener's own clock. A local time carries its
// weekday when its local date is not its UTC date ("Sun 01:00"), so that an evening listener
// west of Greenwich sees at once that "00:00 UTC" is the evening before.
class LocalTimeText {
public:
    // "14:05", or "Sun 01:05" when the local date differs from the UTC one.
    static QString at(const QDateTime &utc, const QTimeZone &zone);
    // A window of minutes from 00:00 UTC of utcDay, as the schedule gives it: an end at or
    // below the start is on the next day, 1440 is 24:00. "14:00–16:00", with the start's
    // weekday when the start's local date differs from utcDay. Each end is converted at its
    // own instant, so a window across a change of daylight saving reads as the clock on the
    // wall does then. Empty for a whole day, which is a whole day anywhere.
    static QString window(const QDate &utcDay, int startMinute, int endMinute,
                          const QTimeZone &zone);
    // The end of such a window alone, "16:00" or "Sun 01:00", by the end's own UTC date.
    static QString windowEnd(const QDate &utcDay, int startMinute, int endMinute,
                             const QTimeZone &zone);
    // The UTC day on which the window's occurrence that instant is in, or that comes next,
    // begins: the instant's own day; the day before when the window runs across midnight and
    // the instant is in its morning part; the day after when it ended on the instant's day.
    static QDate dayOfWindow(const QDateTime &instant, int startMinute, int endMinute);
};
