#include "schedulereader.h"

#include "bandtable.h"
#include "codewarnings.h"
#include "countrytable.h"
#include "languagetable.h"
#include "schedulecheck.h"
#include "schedulerules.h"
#include "targetareatable.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

// One field of a line, where it lies in the file.
struct LineField {
    const uchar *data;
    int size;

    const char *chars() const { return reinterpret_cast<const char *>(data); }
    QLatin1String latin1() const { return QLatin1String(chars(), size); }
};

namespace {

using Field = LineField;

constexpr int minimumFields = 11;
// Far more than any real field: a longer one would only cost the window its layout time.
constexpr int maximumFieldBytes = 256;
// More than a season's lines: the records of an earlier file are dropped at some point.
constexpr int maximumMadeRecords = 32768;

bool isAscii(const char *bytes, int size) {
    for (int i = 0; i < size; ++i) {
        if (uchar(bytes[i]) >= 0x80)
            return false;
    }
    return true;
}

Field trimmed(Field field) {
    while (field.size > 0 && ScheduleRules::isSpace(field.data[0])) {
        ++field.data;
        --field.size;
    }
    while (field.size > 0 && ScheduleRules::isSpace(field.data[field.size - 1]))
        --field.size;
    return field;
}

// HHmm as "HH:mm", the hours zero-padded to two digits at least: 930 reads 09:30.
void appendClock(QChar *&out, int hhmm) {
    int hours = hhmm / 100;
    const int minutes = hhmm % 100;
    char digits[12];
    int count = 0;
    do {
        digits[count++] = char('0' + hours % 10);
        hours /= 10;
    } while (hours > 0);
    if (count == 1)
        *out++ = QLatin1Char('0');
    while (count > 0)
        *out++ = QLatin1Char(digits[--count]);
    *out++ = QLatin1Char(':');
    *out++ = QLatin1Char(char('0' + minutes / 10));
    *out++ = QLatin1Char(char('0' + minutes % 10));
}

QString timeText(int start, int end) {
    QString text(32, Qt::Uninitialized);
    QChar *const begin = text.data();
    QChar *out = begin;
    appendClock(out, start);
    *out++ = QLatin1Char(' ');
    *out++ = QLatin1Char('-');
    *out++ = QLatin1Char(' ');
    appendClock(out, end);
    text.resize(int(out - begin));
    return text;
}

bool isDigit(uchar c) {
    return uchar(c - '0') < 10;
}

bool areFourDigits(const uchar *bytes) {
    quint32 word;
    std::memcpy(&word, bytes, sizeof word);
    // A byte below "0" borrows, one above "9" carries into its top bit.
    return (((word - 0x30303030U) | (word + 0x46464646U) | word) & 0x80808080U) == 0;
}

// The frequency's value; whole numbers, by far the most common, without the general reader.
double frequencyOf(Field field) {
    if (field.size > 0 && field.size <= 9) {
        int value = 0;
        int i = 0;
        for (; i < field.size && isDigit(field.data[i]); ++i)
            value = value * 10 + (field.data[i] - '0');
        if (i == field.size)
            return value;
    }
    return ScheduleRules::readFrequency(field.data, field.size);
}

// The top bit of every byte of the eight at bytes that is ";", and no other bit.
quint64 semicolonMarks(const uchar *bytes) {
    constexpr quint64 lows = 0x7F7F7F7F7F7F7F7FULL;
    quint64 word;
    std::memcpy(&word, bytes, sizeof word);
    const quint64 match = word ^ 0x3B3B3B3B3B3B3B3BULL; // a ";" becomes zero
    return ~(((match & lows) + lows) | match | lows);
}

// The next ";" in [from, to), or to. Eight bytes at a time: fields are short, lines many.
const uchar *nextSemicolon(const uchar *from, const uchar *to) {
    for (; to - from >= 8; from += 8) {
        if (const quint64 marks = semicolonMarks(from))
            return from + (__builtin_ctzll(marks) >> 3);
    }
    while (from < to && *from != ';')
        ++from;
    return from;
}

// The line that starts at line, without its LF or CR LF; line moves on to the next one.
// Lines too long for a schedule are passed over, never read, and counted in skipped.
Field takeLine(const uchar *&line, const uchar *end, int *skipped) {
    for (;;) {
        const uchar *newline =
            static_cast<const uchar *>(std::memchr(line, '\n', size_t(end - line)));
        const uchar *start = line;
        const uchar *finish = newline ? newline : end;
        line = newline ? newline + 1 : end;
        if (newline && finish > start && finish[-1] == '\r')
            --finish;
        if (finish - start <= ScheduleCheck::maximumLineBytes)
            return Field{start, int(finish - start)};
        ++*skipped;
    }
}

// One warning a scan, however many lines: the lines themselves could fill the log.
void warnOfLongLines(int skipped) {
    if (skipped > 0)
        qWarning() << "Skipped lines longer than" << ScheduleCheck::maximumLineBytes
                   << "bytes:" << skipped;
}

Field clippedField(const uchar *start, const uchar *finish) {
    return Field{start, qMin(int(finish - start), maximumFieldBytes)};
}

// Empty, blank, or one bracketed note such as "[0923]": no date at all.
bool holdsNoDate(Field field) {
    field = trimmed(field);
    if (field.size == 0)
        return true;
    if (field.data[0] != '[' || field.data[field.size - 1] != ']')
        return false;
    for (int i = 1; i < field.size - 1; ++i) {
        if (field.data[i] == '[' || field.data[i] == ']')
            return false;
    }
    return true;
}

// Cuts the line into its first eleven fields; the result is the number of fields, at most
// eleven (the rest are never read).
int cutFields(const uchar *begin, const uchar *finish, Field *fields) {
    int count = 0;
    const uchar *start = begin;
    const uchar *word = begin;
    // Every ";" of a word at once: its bytes' top bits, walked from the lowest.
    for (; finish - word >= 8; word += 8) {
        for (quint64 marks = semicolonMarks(word); marks; marks &= marks - 1) {
            const uchar *separator = word + (__builtin_ctzll(marks) >> 3);
            fields[count++] = clippedField(start, separator);
            start = separator + 1;
            if (count == minimumFields)
                return count;
        }
    }
    for (; word < finish; ++word) {
        if (*word == ';') {
            fields[count++] = clippedField(start, word);
            start = word + 1;
            if (count == minimumFields)
                return count;
        }
    }
    fields[count++] = clippedField(start, finish);
    return count;
}

// The daily window of the second field, w its first byte: whether it reads as two whole
// numbers.
bool readWindow(const uchar *w, const uchar *lineEnd, int *start, int *finish) {
    if (lineEnd - w >= 10 && w[9] == ';' && w[4] == '-' && areFourDigits(w) &&
        areFourDigits(w + 5)) {
        // The usual HHmm-HHmm, read at once.
        *start = (w[0] - '0') * 1000 + (w[1] - '0') * 100 + (w[2] - '0') * 10 + (w[3] - '0');
        *finish = (w[5] - '0') * 1000 + (w[6] - '0') * 100 + (w[7] - '0') * 10 + (w[8] - '0');
        return true;
    }
    const Field window{w, int(nextSemicolon(w, lineEnd) - w)};
    Field startPiece = window;
    Field endPiece = window;
    if (const uchar *firstDash =
            static_cast<const uchar *>(std::memchr(window.data, '-', size_t(window.size)))) {
        startPiece.size = int(firstDash - window.data);
        const uchar *lastDash = window.data + window.size - 1;
        while (*lastDash != '-')
            --lastDash;
        endPiece = Field{lastDash + 1, int(window.data + window.size - lastDash - 1)};
    }
    return ScheduleRules::readWholeNumber(startPiece.data, startPiece.size, start) &&
           ScheduleRules::readWholeNumber(endPiece.data, endPiece.size, finish);
}

// An open file's bytes, mapped where the system can, read otherwise; unmapped and the file
// closed when it goes.
class FileBytes {
public:
    explicit FileBytes(QFile &file)
        : file(file) {
        size = file.size();
        if (size > 0)
            data = file.map(0, size);
        mapped = data != nullptr;
        if (!mapped) {
            content = file.readAll();
            size = content.size();
            data = reinterpret_cast<const uchar *>(content.constData());
        }
    }
    ~FileBytes() {
        if (mapped)
            file.unmap(const_cast<uchar *>(data));
        file.close();
    }
    FileBytes(const FileBytes &) = delete;
    FileBytes &operator=(const FileBytes &) = delete;

    const uchar *data = nullptr;
    qint64 size = 0;
    // The first line after the header, which is never data.
    const uchar *firstLine() const {
        const uchar *line =
            size > 0 ? static_cast<const uchar *>(std::memchr(data, '\n', size_t(size))) : nullptr;
        return line ? line + 1 : data + size;
    }

private:
    QFile &file;
    QByteArray content;
    bool mapped = false;
};

} // namespace

ScheduleReader::ScheduleReader()
    : languages(std::make_unique<LanguageTable>())
    , codec(QTextCodec::codecForName("Windows-1252")) {}

ScheduleReader::~ScheduleReader() = default;

QString ScheduleReader::decode(const char *bytes, int size) const {
    if (isAscii(bytes, size) || !codec)
        return QString::fromLatin1(bytes, size);
    return codec->toUnicode(bytes, size);
}

bool ScheduleReader::isCandidate(const LineField *fields, int count, const QString &stationName,
                                 ScheduleRules::DateRange *dates) const {
    *dates = ScheduleRules::DateRange();
    if (count < minimumFields)
        return false;
    if (!(holdsNoDate(fields[9]) && holdsNoDate(fields[10])) &&
        !ScheduleRules::readDateRange(fields[9].data, fields[9].size, fields[10].data,
                                      fields[10].size, dates))
        return false;
    // Mostly a lone digit: only "8" of those marks an inactive entry.
    if (fields[8].size == 1
            ? fields[8].data[0] == '8'
            : fields[8].size != 0 && ScheduleRules::isInactiveMark(fields[8].data, fields[8].size))
        return false;
    if (!stationName.isEmpty()) {
        const Field station = trimmed(fields[4]);
        if (decode(station.chars(), station.size) != stationName)
            return false;
    }
    return true;
}

void ScheduleReader::fillRecord(StationRecord &record, const LineField *fields, int band,
                                double frequency, int start, int finish) {
    const Field name = trimmed(fields[4]);
    record.name = decode(name.chars(), name.size);
    record.frequency = decode(fields[0].chars(), fields[0].size);
    record.band = bandLabelAt(band);
    record.time = timeText(start, finish);
    record.country = decode(fields[3].chars(), fields[3].size);
    const Field countryCode = trimmed(fields[3]);
    record.homeCountry =
        isAscii(countryCode.chars(), countryCode.size)
            ? homeCountryName(countryCode.latin1(), &warnings)
            : homeCountryName(decode(countryCode.chars(), countryCode.size), &warnings);
    const Field remark = trimmed(fields[7]);
    record.transmitterSite = isAscii(remark.chars(), remark.size)
                                 ? transmitterSite(remark.latin1(), &warnings)
                                 : transmitterSite(decode(remark.chars(), remark.size), &warnings);
    const QString remarkText = decode(remark.chars(), remark.size);
    if (remarkText.startsWith(QLatin1Char('/'))) {
        const int dash = remarkText.indexOf(QLatin1Char('-'));
        record.relayCountryCode = dash < 0 ? remarkText.mid(1) : remarkText.mid(1, dash - 1);
        const QString *relayName = countryName(QStringView(record.relayCountryCode));
        record.relayCountry = relayName ? *relayName : record.relayCountryCode;
        if (dash >= 0)
            record.siteCode = remarkText.mid(dash + 1);
    } else {
        record.siteCode = remarkText;
    }
    record.bandIndex = band;
    record.frequencyKhz = frequency;
    record.startTime = start;
    record.endTime = finish;
}

void ScheduleReader::lookUpCodes(const LineField *fields, QString *language, QString *targetArea) {
    const Field languageCode = fields[5];
    *language = isAscii(languageCode.chars(), languageCode.size)
                    ? languages->name(languageCode.latin1(), &warnings)
                    : languages->name(decode(languageCode.chars(), languageCode.size), &warnings);
    const Field areaCode = trimmed(fields[6]);
    *targetArea = isAscii(areaCode.chars(), areaCode.size)
                      ? targetAreaName(areaCode.latin1(), true, &warnings)
                      : targetAreaName(decode(areaCode.chars(), areaCode.size), true, &warnings);
}

bool ScheduleReader::open(const QString &path) {
    m_errorCode = 0;
    m_errorText.clear();
    if (!QFile::exists(path)) {
        m_errorCode = -1;
        m_errorText = QStringLiteral("The database file does not exist! ") + path;
        return false;
    }
    // Opening a FIFO blocks until a writer comes, and a device or a folder is no schedule.
    if (!QFileInfo(path).isFile()) {
        m_errorCode = -1;
        m_errorText = QStringLiteral("The database file is not a regular file! ") + path;
        return false;
    }
    if (file.isOpen())
        file.close();
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorCode = -1;
        m_errorText = QStringLiteral("The database file cannot be read! ") + path +
                      QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

OnAirScan ScheduleReader::readOnAir(const QString &path, const QString &stationName) {
    return readOnAir(path, stationName, QDateTime::currentDateTimeUtc());
}

OnAirScan ScheduleReader::readOnAir(const QString &path, const QString &stationName,
                                    const QDateTime &utcNow, bool withOtherBands) {
    const QDateTime now = utcNow.toUTC();
    OnAirScan scan;
    scan.clock = now.toString(QStringLiteral("HH:mm"));
    qDebug() << "Start parsing on the air. Current UTC time:" << scan.clock;
    QElapsedTimer timer;
    timer.start();

    if (!open(path))
        return scan;
    QList<StationRecord> &records = scan.records;

    const int nowHHmm = now.time().hour() * 100 + now.time().minute();
    const ScheduleRules::CalendarDay today(now.date());
    const ScheduleRules::CalendarDay yesterday(now.date().addDays(-1));

    // The file is scanned in place; only the fields of kept lines are ever decoded.
    FileBytes bytes(file);
    const uchar *const data = bytes.data;
    const uchar *const end = data + bytes.size;
    const uchar *line = bytes.firstLine();

    Field fields[minimumFields];
    ScheduleRules::DateRange dateRange;
    auto isCandidate = [&](const uchar *begin, const uchar *finish) {
        return this->isCandidate(fields, cutFields(begin, finish, fields), stationName, &dateRange);
    };

    // Keeps the record of a line whose look-ups warned of nothing; one whose band is -1 was
    // left out for its band before the rest was read.
    StationRecord outsideTheBands;
    outsideTheBands.bandIndex = -1;
    auto remember = [this, &fields, &dateRange](qint64 key, const uchar *bytes, int lineSize,
                                                const StationRecord &record) {
        if (madeRecords.size() >= maximumMadeRecords)
            madeRecords.clear();
        madeRecords.insert(key,
                           MadeRecord{QByteArray(reinterpret_cast<const char *>(bytes), lineSize),
                                      record, dateRange, int(fields[2].data - bytes),
                                      fields[2].size, int(fields[8].data - bytes), fields[8].size});
    };
    // The checks that depend on the day, on what an earlier scan found of the line.
    auto runsOn = [](const MadeRecord &made, const uchar *bytes,
                     const ScheduleRules::CalendarDay &day) {
        return (made.daysSize == 0 ||
                ScheduleRules::daysAllow(bytes + made.daysAt, made.daysSize, day)) &&
               ScheduleRules::dateRangeAllows(made.dates, day) &&
               (made.persistenceSize == 0 ||
                ScheduleRules::persistenceAllows(bytes + made.persistenceAt, made.persistenceSize,
                                                 day));
    };

    int longLines = 0;
    while (line < end) {
        const Field current = takeLine(line, end, &longLines);
        const uchar *thisLine = current.data;
        const uchar *lineEnd = current.data + current.size;

        // The time window is tested first, on the raw bytes: it rejects most lines. Whatever
        // the order, a line is reported or kept exactly as the checks in their order decide.
        const uchar *windowStart = nextSemicolon(thisLine, lineEnd);
        if (windowStart == lineEnd)
            continue; // a single field
        ++windowStart;
        int start = 0;
        int finish = 0;
        const bool timeRead = readWindow(windowStart, lineEnd, &start, &finish);
        if (!timeRead) {
            if (isCandidate(thisLine, lineEnd)) {
                const QString wholeLine =
                    decode(reinterpret_cast<const char *>(thisLine), int(lineEnd - thisLine));
                qWarning() << "Error parse time!" << wholeLine.split(QLatin1Char(';'));
            }
            continue;
        }
        bool afterMidnight = false;
        if (!ScheduleRules::windowHolds(start, finish, nowHHmm, &afterMidnight))
            continue;
        const ScheduleRules::CalendarDay &broadcastDay = afterMidnight ? yesterday : today;

        // A record depends on its line alone: a line seen by an earlier scan gives it again,
        // with what that scan found of its days. Found by where it stood; its bytes tell
        // whether it is still the same line.
        const int lineSize = int(lineEnd - thisLine);
        const qint64 lineKey = thisLine - data;
        const auto made = madeRecords.constFind(lineKey);
        if (made != madeRecords.cend() && made->line.size() == lineSize &&
            std::memcmp(made->line.constData(), thisLine, size_t(lineSize)) == 0) {
            // A line outside the bands may have been seen only as far as its band.
            const int band = made->record.bandIndex;
            if (!withOtherBands && (band < 0 || band == otherBandIndex()))
                continue;
            if (band >= 0) {
                if ((!stationName.isEmpty() && made->record.name != stationName) ||
                    !runsOn(*made, thisLine, broadcastDay))
                    continue;
                records.append(made->record);
                records.last().sourceOffset = lineKey;
                continue;
            }
        }

        if (!isCandidate(thisLine, lineEnd))
            continue;
        if ((fields[2].size != 0 &&
             !ScheduleRules::daysAllow(fields[2].data, fields[2].size, broadcastDay)) ||
            !ScheduleRules::dateRangeAllows(dateRange, broadcastDay) ||
            (fields[8].size != 0 &&
             !ScheduleRules::persistenceAllows(fields[8].data, fields[8].size, broadcastDay)))
            continue;

        // The look-ups come before the band test: their warnings are due for every line
        // that got this far.
        const int warned = warnings.noted();
        QString language;
        QString targetArea;
        lookUpCodes(fields, &language, &targetArea);
        const double frequency = frequencyOf(fields[0]);
        int band = bandIndex(frequency);
        if (band < 0) {
            if (!withOtherBands || !(frequency > 0)) {
                if (warnings.noted() == warned)
                    remember(lineKey, thisLine, lineSize, outsideTheBands);
                continue;
            }
            band = otherBandIndex();
        }
        // Filled in place: the list copies what it is given, and copies cost atomic counts.
        records.append(StationRecord());
        StationRecord &record = records.last();
        fillRecord(record, fields, band, frequency, start, finish);
        record.language = std::move(language);
        record.targetArea = std::move(targetArea);
        record.sourceOffset = lineKey;
        // A line with an unknown code is read afresh each time, so that every scan warns.
        if (warnings.noted() == warned)
            remember(lineKey, thisLine, lineSize, record);
    }
    std::sort(records.begin(), records.end(), listedBefore);
    warnings.flush();
    warnOfLongLines(longLines);

    scan.milliseconds = timer.elapsed();
    qDebug() << "Parsing complete, ms:" << scan.milliseconds;
    return scan;
}

QList<DayTransmission> ScheduleReader::readDay(const QString &path, const QString &stationName,
                                               const QDate &utcDay, bool withOtherBands) {
    QList<DayTransmission> day;
    if (!open(path))
        return day;
    const ScheduleRules::CalendarDay today(utcDay);
    const ScheduleRules::CalendarDay dayBefore(utcDay.addDays(-1));

    FileBytes bytes(file);
    const uchar *const end = bytes.data + bytes.size;
    Field fields[minimumFields];
    ScheduleRules::DateRange dates;
    auto runsOn = [&fields, &dates](const ScheduleRules::CalendarDay &calendarDay) {
        return (fields[2].size == 0 ||
                ScheduleRules::daysAllow(fields[2].data, fields[2].size, calendarDay)) &&
               ScheduleRules::dateRangeAllows(dates, calendarDay) &&
               (fields[8].size == 0 ||
                ScheduleRules::persistenceAllows(fields[8].data, fields[8].size, calendarDay));
    };

    int longLines = 0;
    for (const uchar *line = bytes.firstLine(); line < end;) {
        const Field current = takeLine(line, end, &longLines);
        const uchar *thisLine = current.data;
        const uchar *lineEnd = current.data + current.size;

        // A line whose window does not read is never on the air; the list's scans warn of it.
        const uchar *windowStart = nextSemicolon(thisLine, lineEnd);
        int start = 0;
        int finish = 0;
        if (windowStart == lineEnd || !readWindow(windowStart + 1, lineEnd, &start, &finish))
            continue;
        ScheduleRules::DayPart own;
        ScheduleRules::DayPart fromDayBefore;
        ScheduleRules::windowOnDay(start, finish, &own, &fromDayBefore);
        if (!isCandidate(fields, cutFields(thisLine, lineEnd, fields), stationName, &dates))
            continue;
        const bool ownRuns = !own.isEmpty() && runsOn(today);
        const bool carriedRuns = !fromDayBefore.isEmpty() && runsOn(dayBefore);
        if (!ownRuns && !carriedRuns)
            continue;

        QString language;
        QString targetArea;
        lookUpCodes(fields, &language, &targetArea);
        const double frequency = frequencyOf(fields[0]);
        int band = bandIndex(frequency);
        if (band < 0) {
            if (!withOtherBands || !(frequency > 0))
                continue;
            band = otherBandIndex();
        }
        DayTransmission transmission;
        fillRecord(transmission.record, fields, band, frequency, start, finish);
        transmission.record.language = std::move(language);
        transmission.record.targetArea = std::move(targetArea);
        transmission.record.sourceOffset = thisLine - bytes.data;
        if (carriedRuns) {
            transmission.startMinute = fromDayBefore.first;
            transmission.endMinute = fromDayBefore.last;
            day.append(transmission);
        }
        if (ownRuns) {
            transmission.startMinute = own.first;
            transmission.endMinute = own.last;
            day.append(transmission);
        }
    }
    std::sort(day.begin(), day.end(), [](const DayTransmission &a, const DayTransmission &b) {
        if (a.record.bandIndex != b.record.bandIndex ||
            a.record.frequencyKhz != b.record.frequencyKhz)
            return listedBefore(a.record, b.record);
        if (a.startMinute != b.startMinute)
            return a.startMinute < b.startMinute;
        return a.record.sourceOffset < b.record.sourceOffset;
    });
    warnings.flush();
    warnOfLongLines(longLines);
    return day;
}
