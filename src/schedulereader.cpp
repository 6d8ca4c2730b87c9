/*
 * Selects the schedule lines that are on the air at a given UTC instant. The file is memory-mapped
 * when possible, or otherwise read whole. Each line after the header is cut at ';' into its first
 * eleven fields as raw byte ranges. Lines are dropped by date range, inactive mark, station name,
 * daily time window, weekdays and band, and only kept lines have their texts decoded into a
 * StationRecord. Records are prepended, so they come out in reverse file order. A summary toast
 * can follow.
 */
#include "schedulereader.h"

#include "app.h"
#include "bandtable.h"
#include "languagetable.h"
#include "schedulerules.h"
#include "targetareatable.h"
#include "toastmessage.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTextCodec>

#include <cstring>

namespace {

// Lines with fewer fields are skipped, and anything past the eleventh field is never looked at.
constexpr int minimumFields = 11;

struct Field {
    const uchar *data;
    int size;
};

// All-ASCII bytes decode the same in Latin-1 and Windows-1252, so decode can skip the codec for
// them.
bool isAscii(const char *bytes, int size)
{
    for (int i = 0; i < size; ++i) {
        if (uchar(bytes[i]) >= 0x80)
            return false;
    }
    return true;
}

Field trimmed(Field field)
{
    // Trims by moving the pointer and the size, without copying; a field of blanks alone ends with
    // size 0.
    while (field.size > 0 && ScheduleRules::isSpace(field.data[0])) {
        ++field.data;
        --field.size;
    }
    while (field.size > 0 && ScheduleRules::isSpace(field.data[field.size - 1]))
        --field.size;
    return field;
}

// "1400" reads 14:00. Pieces shorter than two characters are padded with blanks before the
// colon, as inserting past the end of a text does.
QString timeText(Field piece)
{
    QString text = QString::fromLatin1(reinterpret_cast<const char *>(piece.data), piece.size);
    if (text.size() < 2)
        text = text.leftJustified(2, QLatin1Char(' '));
    text.insert(2, QLatin1Char(':'));
    return text;
}

} // namespace

// Non-ASCII bytes of the file are decoded as Windows-1252.
ScheduleReader::ScheduleReader()
    : languages(new LanguageTable)
    , codec(QTextCodec::codecForName("Windows-1252"))
{
}

ScheduleReader::~ScheduleReader() { delete languages; }

QString ScheduleReader::decode(const char *bytes, int size) const
{
    if (isAscii(bytes, size))
        return QString::fromLatin1(bytes, size);
    return codec->toUnicode(bytes, size);
}

bool ScheduleReader::open(const QString &path)
{
    // The error state is reset first, so errorCode and errorText describe only this call.
    m_errorCode = 0;
    m_errorText.clear();
    // Checked separately so that the message can carry the path.
    if (!QFile::exists(path)) {
        m_errorCode = -1;
        m_errorText = QStringLiteral("The database file does not exist! ") + path;
        return false;
    }
    // A file left open by an earlier call is closed before the name changes.
    if (file.isOpen())
        file.close();
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorCode = -1;
        m_errorText = file.errorString();
        return false;
    }
    return true;
}

QList<StationRecord> ScheduleReader::readOnAir(const QString &path, const QString &stationName,
                                               bool showToast)
{
    return readOnAir(path, stationName, showToast, QDateTime::currentDateTimeUtc());
}

QList<StationRecord> ScheduleReader::readOnAir(const QString &path, const QString &stationName,
                                               bool showToast, const QDateTime &utcNow)
{
    // Converted to UTC so an instant given in local time is still compared against the schedule's
    // UTC times.
    const QDateTime now = utcNow.toUTC();
    const QString clockText = now.toString(QStringLiteral("HH:mm"));
    qDebug() << "Start parsing on the air. Current UTC time:" << clockText;
    QElapsedTimer timer;
    timer.start();

    QList<StationRecord> records;
    if (!open(path))
        return records;

    // The same HHmm form as the schedule: 14:05 becomes 1405.
    const int nowHHmm = now.time().hour() * 100 + now.time().minute();
    const QDate today = now.date();

    // The file is scanned in place; only the fields of kept lines are ever decoded.
    QByteArray content;
    const uchar *data = nullptr;
    qint64 size = file.size();
    // An empty file is never mapped. If mapping fails, content holds the bytes and has to outlive
    // data until the loop ends.
    if (size > 0)
        data = file.map(0, size);
    const bool mapped = data != nullptr;
    if (!mapped) {
        content = file.readAll();
        size = content.size();
        data = reinterpret_cast<const uchar *>(content.constData());
    }

    const uchar *end = data + size;
    const uchar *line = size > 0 ? static_cast<const uchar *>(std::memchr(data, '\n', size_t(size)))
                                 : nullptr;
    // With no newline at all, the whole file counts as header and no line is scanned.
    line = line ? line + 1 : end; // the header line is never data

    Field fields[minimumFields];
    while (line < end) {
        const uchar *newline = static_cast<const uchar *>(std::memchr(line, '\n', size_t(end - line)));
        const uchar *lineEnd = newline ? newline : end;
        const uchar *next = newline ? newline + 1 : end;
        // A carriage return is stripped only when a newline follows, so a last line without one
        // keeps its '\r'.
        if (newline && lineEnd > line && lineEnd[-1] == '\r')
            --lineEnd;

        int fieldCount = 0;
        const uchar *fieldStart = line;
        while (fieldCount < minimumFields) {
            const uchar *separator = static_cast<const uchar *>(
                std::memchr(fieldStart, ';', size_t(lineEnd - fieldStart)));
            const uchar *fieldEnd = separator ? separator : lineEnd;
            fields[fieldCount++] = Field{fieldStart, int(fieldEnd - fieldStart)};
            if (!separator)
                break;
            fieldStart = separator + 1;
        }
        // Kept so that a time error can show the whole line.
        const uchar *thisLine = line;
        line = next;
        if (fieldCount < minimumFields)
            continue;

        ScheduleRules::DateRange dateRange;
        // A line whose date columns cannot be read is dropped before any other test.
        if (!ScheduleRules::readDateRange(fields[9].data, fields[9].size, fields[10].data,
                                          fields[10].size, &dateRange))
            continue;
        if (ScheduleRules::isInactiveMark(fields[8].data, fields[8].size))
            continue;
        if (!stationName.isEmpty()) {
            // The trimmed, decoded station column must equal stationName exactly, including case.
            const Field station = trimmed(fields[4]);
            if (decode(reinterpret_cast<const char *>(station.data), station.size) != stationName)
                continue;
        }

        // For "2300-0100" the first dash ends the start piece and the last dash begins the end
        // piece. Without a dash both pieces are the whole field, so start equals finish.
        const Field window = fields[1];
        const uchar *firstDash =
            static_cast<const uchar *>(std::memchr(window.data, '-', size_t(window.size)));
        Field startPiece = window;
        Field endPiece = window;
        if (firstDash) {
            startPiece.size = int(firstDash - window.data);
            const uchar *lastDash = window.data + window.size - 1;
            // This walk always stops, because firstDash lies inside the field.
            while (*lastDash != '-')
                --lastDash;
            endPiece = Field{lastDash + 1, int(window.data + window.size - lastDash - 1)};
        }
        int start = 0;
        int finish = 0;
        if (!ScheduleRules::readWholeNumber(startPiece.data, startPiece.size, &start) ||
            !ScheduleRules::readWholeNumber(endPiece.data, endPiece.size, &finish)) {
            const QString wholeLine =
                decode(reinterpret_cast<const char *>(thisLine), int(lineEnd - thisLine));
            qWarning() << "Error parse time!" << wholeLine.split(QLatin1Char(';'));
            continue;
        }
        bool afterMidnight = false;
        if (!ScheduleRules::windowHolds(start, finish, nowHHmm, &afterMidnight))
            continue;
        // When windowHolds sets afterMidnight, weekdays and dates are judged for the day before.
        const QDate broadcastDay = afterMidnight ? today.addDays(-1) : today;
        if (!ScheduleRules::daysAllow(fields[2].data, fields[2].size, broadcastDay) ||
            !ScheduleRules::dateRangeAllows(dateRange, broadcastDay))
            continue;

        StationRecord record;
        const char *languageCode = reinterpret_cast<const char *>(fields[5].data);
        // ASCII codes go to the table as a Latin-1 view; others are decoded first.
        record.language = isAscii(languageCode, fields[5].size)
                              ? languages->name(QLatin1String(languageCode, fields[5].size))
                              : languages->name(decode(languageCode, fields[5].size));
        const Field area = trimmed(fields[6]);
        // No CodeWarnings is passed, so each unknown target code is logged at once, line by line.
        record.targetArea =
            targetAreaName(decode(reinterpret_cast<const char *>(area.data), area.size), true);
        record.band = bandLabel(ScheduleRules::readFrequency(fields[0].data, fields[0].size));
        // Language and target look-ups have already run by now, so a line dropped here for lying
        // outside every band may still have logged warnings.
        if (record.band.isEmpty())
            continue;
        record.name = decode(reinterpret_cast<const char *>(fields[4].data), fields[4].size);
        record.frequency = decode(reinterpret_cast<const char *>(fields[0].data), fields[0].size);
        record.time = timeText(trimmed(startPiece)) + QStringLiteral(" - ") +
                      timeText(trimmed(endPiece));
        record.country = decode(reinterpret_cast<const char *>(fields[3].data), fields[3].size);
        // Prepending reverses the file's order.
        records.prepend(std::move(record));
    }
    if (mapped)
        file.unmap(const_cast<uchar *>(data));
    file.close();

    qDebug() << "Parsing complete, ms:" << timer.elapsed();
    if (!showToast)
        return records;

    // elapsed is read again, so the toast's time also covers the work after the debug line.
    const QString summary = QStringLiteral("Current time: ") + clockText +
                            QStringLiteral(" UTC\nStations: ") + QString::number(records.size()) +
                            QStringLiteral("\nScan time: ") + QString::number(timer.elapsed()) +
                            QStringLiteral(" ms");
    App::instance()->toastMessage()->showMessage(summary);
    return records;
}
