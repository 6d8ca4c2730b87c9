/*
 * Turns the per-day transmission windows from ScheduleReader::readDays into calendar events and
 * writes them as iCalendar text. events() walks the days in order and joins a part that starts at
 * midnight to the same line's event that ended there. It then keeps the events that overlap the
 * window and sorts them by start. write() sends every content line through foldLine, escapes the
 * texts with escapeText and gives each event a repeatable UID.
 */
#include "calendarexport.h"

#include "schedulereader.h"
#include "stationtexts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int minutesPerDay = 24 * 60;
constexpr int maximumOctets = 75;

// For example 20261024T210000Z, whatever the instant's time zone.
QByteArray utcStamp(const QDateTime &instant) {
    return instant.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

QByteArray property(const char *name, const QString &text) {
    return QByteArray(name) + ':' + CalendarExport::escapeText(text).toUtf8();
}

// The Site line appears only when there is a site; the line breaks become a backslash and n in the
// file.
QString description(const StationRecord &record) {
    QStringList lines;
    lines << QCoreApplication::translate("CalendarExport", "Language: %1").arg(record.language);
    lines << QCoreApplication::translate("CalendarExport", "Target: %1").arg(record.targetArea);
    const QString site = StationTexts::transmitterSite(record);
    if (!site.isEmpty())
        lines << QCoreApplication::translate("CalendarExport", "Site: %1").arg(site);
    lines << QCoreApplication::translate("CalendarExport", "Country: %1").arg(record.homeCountry);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QList<CalendarEvent> CalendarExport::events(const QList<QList<DayTransmission>> &days,
                                            const QDate &firstDay, const QDateTime &from,
                                            const QDateTime &until) {
    QList<CalendarEvent> all;
    // The events that end at the midnight before the day in hand, by the line they come from.
    QList<int> open;
    for (int index = 0; index < days.size(); ++index) {
        const QDateTime midnight(firstDay.addDays(index), QTime(0, 0), Qt::UTC);
        QList<int> endingAtMidnight;
        for (const DayTransmission &part : days.at(index)) {
            const QDateTime start = midnight.addSecs(part.startMinute * 60);
            const QDateTime end = midnight.addSecs(part.endMinute * 60);
            int carried = -1;
            // Only a part starting at minute 0 can carry on an event, and only one from the same
            // schedule line that ended exactly at this midnight: a line's 22:00 to 24:00 on one
            // day and 00:00 to 02:00 on the next make one event from 22:00 to 02:00.
            if (part.startMinute == 0) {
                for (int candidate : open) {
                    if (all.at(candidate).record.sourceOffset == part.record.sourceOffset &&
                        all.at(candidate).end == start) {
                        carried = candidate;
                        break;
                    }
                }
            }
            if (carried >= 0) {
                all[carried].end = end;
            } else {
                all.append(CalendarEvent{part.record, start, end});
                carried = all.size() - 1;
            }
            // A carried event that runs to midnight again stays open, so a window over several
            // whole days remains one event.
            if (part.endMinute == minutesPerDay)
                endingAtMidnight.append(carried);
        }
        // Only the previous day's events can be carried on.
        open = endingAtMidnight;
    }
    QList<CalendarEvent> shown;
    // The bounds are strict: an event ending exactly at from, or starting exactly at until, is
    // left out.
    std::copy_if(
        all.cbegin(), all.cend(), std::back_inserter(shown),
        [&](const CalendarEvent &event) { return event.end > from && event.start < until; });
    // The sort is stable, so equal starts keep their day order and then the order of the day's
    // parts.
    std::stable_sort(
        shown.begin(), shown.end(),
        [](const CalendarEvent &a, const CalendarEvent &b) { return a.start < b.start; });
    return shown;
}

QList<CalendarEvent> CalendarExport::readWeek(ScheduleReader &reader, const QString &path,
                                              const QString &station, const QDateTime &from) {
    const QDateTime start = from.toUTC();
    // From the day before, for what is on the air at from since then, to the day after the
    // last, for the end of what begins on the last day.
    const QDate firstDay = start.date().addDays(-1);
    // Reads from the day before through the day after the last, which is 10 days when daysAhead is
    // 7.
    const auto days = reader.readDays(path, station, firstDay, daysAhead + 3);
    if (reader.errorCode() < 0)
        return {};
    return events(days, firstDay, start, start.addDays(daysAhead));
}

QByteArray CalendarExport::write(const QList<CalendarEvent> &events, const QDateTime &stamp) {
    QByteArray out;
    const auto line = [&out](const QByteArray &content) { out += foldLine(content); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Vostrel//Kelvara//EN");
    line("CALSCALE:GREGORIAN");
    for (const CalendarEvent &event : events) {
        line("BEGIN:VEVENT");
        line("UID:" + uid(event));
        line("DTSTAMP:" + utcStamp(stamp));
        line("DTSTART:" + utcStamp(event.start));
        line("DTEND:" + utcStamp(event.end));
        line(property("SUMMARY", summary(event.record)));
        line(property("DESCRIPTION", description(event.record)));
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

QString CalendarExport::summary(const StationRecord &record) {
    return QCoreApplication::translate("CalendarExport", "%1 kHz %2 (%3)")
        .arg(record.frequency, record.name, record.language);
}

// For example, a,b;c gets a backslash before the comma and the semicolon. CRLF, a lone CR and a
// lone LF each become one backslash-n, and tabs and other control characters are dropped.
QString CalendarExport::escapeText(const QString &text) {
    QString escaped;
    escaped.reserve(text.size());
    for (int at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(','))
            escaped += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == '\n')
            continue; // the \n that follows makes the one break
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            continue; // no other control character is allowed in a TEXT value
        else
            escaped += c;
    }
    return escaped;
}

// A 160-octet line becomes pieces of 75, 74 and 11 octets, the last two each after CRLF and a
// space; a line of 75 octets or fewer only gains CRLF.
QByteArray CalendarExport::foldLine(const QByteArray &line) {
    QByteArray out;
    int at = 0;
    // The first piece holds 75 octets, each further one a leading space and 74.
    int room = maximumOctets;
    while (line.size() - at > room) {
        int cut = at + room;
        // Never between the octets of one UTF-8 character.
        while (cut > at && (static_cast<unsigned char>(line.at(cut)) & 0xC0) == 0x80)
            --cut;
        out += line.mid(at, cut - at) + "\r\n ";
        at = cut;
        room = maximumOctets - 1;
    }
    out += line.mid(at) + "\r\n";
    return out;
}

// Built from the start stamp, the frequency and the first 16 hex digits of the name's SHA-1, so
// those three alone decide it.
QByteArray CalendarExport::uid(const CalendarEvent &event) {
    const QByteArray name =
        QCryptographicHash::hash(event.record.name.toUtf8(), QCryptographicHash::Sha1).toHex();
    return utcStamp(event.start) + '-' + event.record.frequency.toUtf8() + '-' + name.left(16) +
           "@kelvara.vostrel.cz";
}
