/*
 * Builds small schedule texts out of a full season's text for tests. dataLines turns the season
 * into field lists. ruleVariety walks those lists and writes a line of the one fixed station each
 * time a column the rules read shows a value not met before. stationLines copies the whole lines
 * of chosen stations. Both start with the shared header, and describe flattens a record into one
 * text for comparing.
 */
#include "schedulefixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace ScheduleFixture {

const QByteArray header = "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;"
                          "Remarks:135;P:35;Start:60;Stop:60;\r\n";

namespace {

// One fixture line whose columns the rules read all hold plain defaults: empty days, persistence
// and dates, the whole day, one frequency. line() writes the fixed station, language and target
// columns between them, so a line differs from a default one only in the field set.
struct Columns {
    QByteArray frequency = "9420";
    QByteArray window = "0000-2400";
    QByteArray days;
    QByteArray persistence;
    QByteArray firstDate;
    QByteArray lastDate;

    QByteArray line() const {
        return frequency + ';' + window + ';' + days + ";G;Example Radio;E;Eu;;" + persistence +
               ';' + firstDate + ';' + lastDate + "\r\n";
    }
};

// Splits at '\n' and chops a trailing '\r', so either line ending serves. The first line is
// dropped as the header unread. Lines of fewer than 11 fields are skipped, among them the empty
// piece after a final newline.
QList<QList<QByteArray>> dataLines(const QByteArray &season) {
    QList<QList<QByteArray>> lines;
    QList<QByteArray> all = season.split('\n');
    all.removeFirst();
    for (QByteArray line : all) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QList<QByteArray> fields = line.split(';');
        if (fields.size() >= 11)
            lines << fields;
    }
    return lines;
}

// The line over the whole day and across midnight.
QByteArray bothWays(Columns columns) {
    QByteArray lines = columns.line();
    // The second line runs 2300-0100 and so crosses midnight.
    columns.window = "2300-0100";
    return lines + columns.line();
}

} // namespace

QByteArray ruleVariety(const QByteArray &season) {
    static const QRegularExpression note(QStringLiteral("\\[[^\\]]*\\]"));
    static const QRegularExpression wholeNumber(QStringLiteral("^\\d+$"));
    QSet<QByteArray> seen;
    // Whether the value is new for its column.
    auto fresh = [&seen](const char *column, const QByteArray &value) {
        // The key joins column and value, so the same text met in two columns counts as new in
        // each.
        const QByteArray key = QByteArray(column) + ':' + value;
        if (seen.contains(key))
            return false;
        seen.insert(key);
        return true;
    };
    QByteArray fixture = header;
    for (const QList<QByteArray> &fields : dataLines(season)) {
        Columns columns;
        const QList<QByteArray> pieces = fields[1].split('-');
        // Taken before the condition: with || the start's call would be skipped whenever the end
        // is new, and the start would stay unrecorded.
        const bool newStart = fresh("start", pieces.first());
        if (fresh("end", pieces.last()) || newStart) {
            columns.window = fields[1];
            fixture += columns.line();
            // Reset so that the next line carries only its own value.
            columns = Columns();
        }
        if (fresh("days", fields[2])) {
            columns.days = fields[2];
            fixture += bothWays(columns);
            columns = Columns();
        }
        if (fresh("persistence", fields[8])) {
            columns.persistence = fields[8];
            fixture += bothWays(columns);
            columns = Columns();
        }
        // Each bracketed note becomes "[]", so date pairs of one shape share a key and only the
        // first pair of each shape is written.
        const QString dates =
            QString::fromLatin1(fields[9] + ';' + fields[10]).replace(note, QStringLiteral("[]"));
        if (fresh("dates", dates.toLatin1())) {
            columns.firstDate = fields[9];
            columns.lastDate = fields[10];
            fixture += bothWays(columns);
            columns = Columns();
        }
        const QString frequency = QString::fromLatin1(fields[0]);
        // A whole number keys on its hundreds: 9420 and 9475 both give 94, so only the first is
        // written. Any other text keys on itself.
        if (fresh("frequency", wholeNumber.match(frequency).hasMatch()
                                   ? QByteArray::number(frequency.toInt() / 100)
                                   : fields[0])) {
            columns.frequency = fields[0];
            fixture += columns.line();
        }
    }
    return fixture;
}

QByteArray stationLines(const QByteArray &season, const QList<QByteArray> &stations) {
    QByteArray lines = header;
    for (const QList<QByteArray> &fields : dataLines(season)) {
        if (stations.contains(fields[4].trimmed()))
            lines += fields.join(';') + "\r\n";
    }
    return lines;
}

// Dates, days, times and site are left out, so records differing only there describe alike.
QString describe(const StationRecord &r) {
    return QStringList{r.name,         r.frequency,   r.band,
                       r.time,         r.language,    r.country,
                       r.targetArea,   r.homeCountry, r.relayCountryCode,
                       r.relayCountry, r.siteCode}
        .join('|');
}

} // namespace ScheduleFixture
