/*
 * Turns the schedule's UTC minutes into the listener's local clock times. minuteOf anchors a
 * minute to an instant of a UTC day, endOf moves an end that is not after the start to the next
 * day, and at formats an instant, adding the weekday when the local date differs. window and
 * windowEnd are built from these; dayOfWindow works the other way, from an instant back to the UTC
 * day a window begins on.
 */
#include "localtimetext.h"

#include <QLocale>

namespace {

QDateTime minuteOf(const QDate &utcDay, int minute) {
    // Minutes of 1440 or more run into the next day: 1440 is 00:00 of the day after.
    return QDateTime(utcDay, QTime(0, 0), Qt::UTC).addSecs(qint64(minute) * 60);
}

// The end instant: at or below the start it is the next day's.
QDateTime endOf(const QDate &utcDay, int startMinute, int endMinute) {
    // 23:00 to 01:00 (1380, 60) ends at minute 1500, 01:00 of the next day; an end equal to the
    // start gives a whole 24 hours.
    return minuteOf(utcDay, endMinute > startMinute ? endMinute : endMinute + 1440);
}

QString weekday(const QDate &date) {
    return QLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat);
}

} // namespace

QString LocalTimeText::at(const QDateTime &utc, const QTimeZone &zone) {
    const QDateTime local = utc.toTimeZone(zone);
    const QString time = local.toString(QStringLiteral("HH:mm"));
    if (local.date() == utc.toUTC().date())
        return time;
    return weekday(local.date()) + QLatin1Char(' ') + time;
}

QString LocalTimeText::window(const QDate &utcDay, int startMinute, int endMinute,
                              const QTimeZone &zone) {
    if (startMinute == 0 && endMinute == 1440)
        return QString();
    const QDateTime start = minuteOf(utcDay, startMinute);
    const QString end =
        endOf(utcDay, startMinute, endMinute).toTimeZone(zone).toString(QStringLiteral("HH:mm"));
    return at(start, zone) + QChar(0x2013) + end;
}

QString LocalTimeText::windowEnd(const QDate &utcDay, int startMinute, int endMinute,
                                 const QTimeZone &zone) {
    return at(endOf(utcDay, startMinute, endMinute), zone);
}

// For 22:00 to 02:00 (1320, 120), an instant at 01:00 UTC (minute 60) gives the day before and one
// at 23:00 gives its own day. For 10:00 to 12:00, an instant at 13:00 (minute 780, not below 720)
// gives the next day, and one at 11:00 its own day.
QDate LocalTimeText::dayOfWindow(const QDateTime &instant, int startMinute, int endMinute) {
    const QDateTime utc = instant.toUTC();
    const int minute = utc.time().hour() * 60 + utc.time().minute();
    if (endMinute <= startMinute)
        return minute < endMinute ? utc.date().addDays(-1) : utc.date();
    return minute < endMinute ? utc.date() : utc.date().addDays(1);
}
