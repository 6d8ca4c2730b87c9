/*
 * Reads a schedule one line at a time and keeps the lines on the air at utcNow, as records sorted
 * by listedBefore. Both overloads put a text stream over a file or over bytes and hand it to
 * readStream. readStream decodes Windows-1252, skips the first line and tests each line in turn:
 * the date columns parse, no inactive mark, the station name, the time window, then days, date
 * range and persistence for the chosen calendar day. Names are looked up with one CodeWarnings
 * collector for the whole read.
 */
#include "straightforwardreader.h"

#include "bandtable.h"
#include "codewarnings.h"
#include "countrytable.h"
#include "languagetable.h"
#include "schedulerules.h"
#include "targetareatable.h"
#include "transmittersites.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace {

// Takes the time as one hhmm number and pads both parts to two digits: 905 gives "09:05".
QString clockText(int hhmm) {
    return QStringLiteral("%1:%2")
        .arg(hhmm / 100, 2, 10, QLatin1Char('0'))
        .arg(hhmm % 100, 2, 10, QLatin1Char('0'));
}

QList<StationRecord> readStream(QTextStream &stream, const QDateTime &utcNow,
                                const LanguageTable &languages, const QString &stationName,
                                bool withOtherBands) {
    QList<StationRecord> records;
    // The same hhmm form as the window's numbers: 14:10 UTC gives 1410.
    const int now = utcNow.time().hour() * 100 + utcNow.time().minute();
    stream.setCodec("Windows-1252");
    qint64 offset = 0;
    // The first line is skipped but still counted, plus one for the newline readLine drops.
    if (!stream.atEnd())
        offset += stream.readLine().size() + 1;
    // ScheduleRules takes a field as a pointer to its UTF-16 units and a length.
    auto codes = [](const QString &text) { return reinterpret_cast<const ushort *>(text.utf16()); };
    CodeWarnings warnings;
    while (!stream.atEnd()) {
        // The offsets only order the records; any increasing number serves.
        const QString line = stream.readLine();
        const qint64 lineOffset = offset;
        offset += line.size() + 1;
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.size() < 11)
            continue;
        ScheduleRules::DateRange range;
        // A line whose date columns fail to parse is dropped before any other test.
        if (!ScheduleRules::readDateRange(codes(fields[9]), fields[9].size(), codes(fields[10]),
                                          fields[10].size(), &range))
            continue;
        if (ScheduleRules::isInactiveMark(codes(fields[8]), fields[8].size()))
            continue;
        if (!stationName.isEmpty() && fields[4].trimmed() != stationName)
            continue;
        // A window without '-' gives one piece, which is read as both start and end.
        const QStringList pieces = fields[1].split(QLatin1Char('-'));
        bool startOk = false;
        bool endOk = false;
        const int start = pieces.first().trimmed().toInt(&startOk);
        const int end = pieces.last().trimmed().toInt(&endOk);
        if (!startOk || !endOk)
            continue;
        bool afterMidnight = false;
        if (!ScheduleRules::windowHolds(start, end, now, &afterMidnight))
            continue;
        // When windowHolds sets afterMidnight, the days, date range and persistence are tested
        // against the previous UTC date instead of today's.
        const ScheduleRules::CalendarDay day(afterMidnight ? utcNow.date().addDays(-1)
                                                           : utcNow.date());
        if (!ScheduleRules::daysAllow(codes(fields[2]), fields[2].size(), day) ||
            !ScheduleRules::dateRangeAllows(range, day) ||
            !ScheduleRules::persistenceAllows(codes(fields[8]), fields[8].size(), day))
            continue;
        StationRecord record;
        record.language = languages.name(fields[5], &warnings);
        record.targetArea = targetAreaName(fields[6].trimmed(), true, &warnings);
        bool numeric = false;
        const double frequency = fields[0].toDouble(&numeric);
        // These language codes force band -1, so such lines, like those outside every band, are
        // kept only as the other band.
        const bool utility = QStringList{"-CW", "-HF", "-TS", "-TY"}.contains(fields[5].trimmed());
        record.bandIndex = utility ? -1 : bandIndex(numeric ? frequency : 0);
        if (record.bandIndex < 0) {
            // The other band takes only a numeric frequency above zero, and only when
            // withOtherBands is set.
            if (!withOtherBands || !numeric || frequency <= 0)
                continue;
            record.bandIndex = otherBandIndex();
        }
        record.band = bandLabelAt(record.bandIndex);
        record.name = fields[4].trimmed();
        record.frequency = fields[0];
        record.time = clockText(start) + " - " + clockText(end);
        record.country = fields[3];
        record.homeCountry = countryNameOrCode(QStringView(fields[3].trimmed()), &warnings);
        const QString remark = fields[7].trimmed();
        // A remark "/ABC-DE" gives relay code "ABC" and site code "DE". A remark without a leading
        // '/', or with nothing before the first '-', is kept whole as the site code.
        const QString relay = remark.startsWith('/') ? remark.mid(1).section('-', 0, 0) : "";
        if (relay.isEmpty()) {
            record.siteCode = remark;
        } else {
            record.relayCountryCode = relay;
            record.relayCountry = countryNameOrCode(QStringView(relay), &warnings);
            record.siteCode = remark.mid(1).section('-', 1);
        }
        // The site is resolved from the trimmed home country together with the relay and site
        // codes found above.
        record.site = TransmitterSites::resolve(
            QStringView(fields[3]).trimmed(), record.relayCountryCode, record.siteCode, &warnings);
        record.days = fields[2].trimmed();
        // Dates are stored only for a restricted range; otherwise they keep their defaults.
        if (range.restricted) {
            record.firstDate = range.first;
            record.lastDate = range.last;
        }
        record.frequencyKhz = frequency;
        record.startTime = start;
        record.endTime = end;
        record.sourceOffset = lineOffset;
        records.append(record);
    }
    // Warnings are flushed once, after every line is read and the records sorted.
    std::sort(records.begin(), records.end(), listedBefore);
    warnings.flush();
    return records;
}

} // namespace

QList<StationRecord> straightforwardRead(const QString &path, const QDateTime &utcNow,
                                         const LanguageTable &languages, const QString &stationName,
                                         bool withOtherBands) {
    QFile file(path);
    // A file that cannot be opened gives an empty list, just as a schedule with nothing on the air
    // does.
    if (!file.open(QIODevice::ReadOnly))
        return QList<StationRecord>();
    QTextStream stream(&file);
    return readStream(stream, utcNow, languages, stationName, withOtherBands);
}

QList<StationRecord> straightforwardRead(const QByteArray &schedule, const QDateTime &utcNow,
                                         const LanguageTable &languages, const QString &stationName,
                                         bool withOtherBands) {
    QTextStream stream(schedule);
    return readStream(stream, utcNow, languages, stationName, withOtherBands);
}
