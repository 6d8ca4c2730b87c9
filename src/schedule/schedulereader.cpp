#include "schedulereader.h"

#include "bandtable.h"
#include "codewarnings.h"
#include "countrytable.h"
#include "languagetable.h"
#include "schedulecheck.h"
#include "schedulerules.h"
#include "targetareatable.h"
#include "transmittersites.h"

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

bool areFourDigits(const uchar *bytes) {
    quint32 word;
    std::memcpy(&word, bytes, sizeof word);
    // A byte below "0" borrows, one above "9" carries into its top bit.
    return (((word - 0x30303030U) | (word + 0x46464646U) | word) & 0x80808080U) == 0;
}

double frequencyOf(Field field) {
    return ScheduleIndex::frequencyOf(field.data, field.size);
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

private:
    QFile &file;
    QByteArray content;
    bool mapped = false;
};

// dayCount days with nothing on them yet.
QList<QList<DayTransmission>> emptyDays(int dayCount) {
    QList<QList<DayTransmission>> days;
    for (int day = 0; day < dayCount; ++day)
        days.append(QList<DayTransmission>());
    return days;
}

const uchar *bytesOf(const QByteArray &schedule) {
    return reinterpret_cast<const uchar *>(schedule.constData());
}

// What the on-the-air list asks of a line: that its window holds the instant, on the day its
// broadcast began (the day before, for the part after midnight).
class OnAirSelection {
public:
    static constexpr bool warnsOfBadWindows = true;
    static constexpr bool remembers = true;

    OnAirSelection(const QDateTime &now, QList<StationRecord> &records)
        : nowHHmm(now.time().hour() * 100 + now.time().minute())
        , today(now.date())
        , yesterday(now.date().addDays(-1))
        , records(records) {}

    bool coversWindow(int start, int finish) {
        bool afterMidnight = false;
        if (!ScheduleRules::windowHolds(start, finish, nowHHmm, &afterMidnight))
            return false;
        broadcastDay = afterMidnight ? &yesterday : &today;
        return true;
    }
    // runsOn tells whether the line runs on a given CalendarDay.
    template <typename RunsOn> bool runs(const RunsOn &runsOn) const {
        return runsOn(*broadcastDay);
    }
    // A row from the record given, to be finished in place: the list copies what it is given,
    // and copies cost atomic counts.
    StationRecord &add(const StationRecord &from) {
        records.append(from);
        return records.last();
    }
    void added() {}
    void finish() { std::sort(records.begin(), records.end(), listedBefore); }

private:
    const int nowHHmm;
    const ScheduleRules::CalendarDay today;
    const ScheduleRules::CalendarDay yesterday;
    const ScheduleRules::CalendarDay *broadcastDay = &today;
    QList<StationRecord> &records;
};

// What a station's days ask of a line: each part of its window on each of the days, where
// the part after midnight runs by the day before's days, dates and season.
class DaysSelection {
public:
    static constexpr bool warnsOfBadWindows = false;
    static constexpr bool remembers = true;

    DaysSelection(const QDate &firstDay, int dayCount)
        : days(emptyDays(dayCount)) {
        // One more at the front: the day before the first, whose broadcasts run into it.
        for (int i = -1; i < dayCount; ++i)
            calendar.push_back(ScheduleRules::CalendarDay(firstDay.addDays(i)));
        runsOnDay.resize(calendar.size());
    }

    bool coversWindow(int start, int finish) {
        ScheduleRules::windowOnDay(start, finish, &own, &fromDayBefore);
        return !own.isEmpty() || !fromDayBefore.isEmpty();
    }
    template <typename RunsOn> bool runs(const RunsOn &runsOn) {
        for (size_t i = 0; i < calendar.size(); ++i)
            runsOnDay[i] = runsOn(calendar[i]);
        for (size_t day = 0; day + 1 < calendar.size(); ++day) {
            if ((!fromDayBefore.isEmpty() && runsOnDay[day]) ||
                (!own.isEmpty() && runsOnDay[day + 1]))
                return true;
        }
        return false;
    }
    StationRecord &add(const StationRecord &from) {
        record = from;
        return record;
    }
    void added() {
        for (int day = 0; day < days.size(); ++day) {
            if (!fromDayBefore.isEmpty() && runsOnDay[size_t(day)])
                days[day].append(DayTransmission{record, fromDayBefore.first, fromDayBefore.last});
            if (!own.isEmpty() && runsOnDay[size_t(day) + 1])
                days[day].append(DayTransmission{record, own.first, own.last});
        }
    }
    void finish() {
        for (QList<DayTransmission> &day : days)
            std::sort(day.begin(), day.end(), inDayOrder);
    }

    QList<QList<DayTransmission>> days;

private:
    // The list's order, and a frequency's parts by their start.
    static bool inDayOrder(const DayTransmission &a, const DayTransmission &b) {
        if (a.record.bandIndex != b.record.bandIndex ||
            a.record.frequencyKhz != b.record.frequencyKhz)
            return listedBefore(a.record, b.record);
        if (a.startMinute != b.startMinute)
            return a.startMinute < b.startMinute;
        return a.record.sourceOffset < b.record.sourceOffset;
    }

    std::vector<ScheduleRules::CalendarDay> calendar;
    std::vector<char> runsOnDay; // by the calendar's days
    ScheduleRules::DayPart own;
    ScheduleRules::DayPart fromDayBefore;
    StationRecord record;
};

// What a search through the whole schedule asks of a line: nothing of its window or days.
class EveryLineSelection {
public:
    static constexpr bool warnsOfBadWindows = false;
    // Read once per schedule, its records are those of lines that most selections never want.
    static constexpr bool remembers = false;

    explicit EveryLineSelection(QList<StationRecord> &records)
        : records(records) {}

    bool coversWindow(int, int) { return true; }
    template <typename RunsOn> bool runs(const RunsOn &) const { return true; }
    StationRecord &add(const StationRecord &from) {
        records.append(from);
        return records.last();
    }
    void added() {}
    // In the file's order, which the index's is.
    void finish() {}

private:
    QList<StationRecord> &records;
};

// The table is the same for every reader and never changes: made once, for the first reader,
// instead of once per reader (a window makes several at start).
std::shared_ptr<const LanguageTable> sharedLanguages() {
    static const auto table = std::make_shared<const LanguageTable>();
    return table;
}

} // namespace

ScheduleReader::ScheduleReader()
    : languages(sharedLanguages())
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
        // Every byte decodes to one UTF-16 unit: most names differ in length already, and a
        // plain ASCII one needs no decoding.
        const Field station = trimmed(fields[4]);
        if (station.size != stationName.size())
            return false;
        if (isAscii(station.chars(), station.size)
                ? stationName != station.latin1()
                : decode(station.chars(), station.size) != stationName)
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
            ? countryNameOrCode(countryCode.latin1(), &warnings)
            : countryNameOrCode(decode(countryCode.chars(), countryCode.size), &warnings);

    // "/ABC-x": relayed from country ABC, its site x. Without a country code the remark is
    // a site as written, "/" and all.
    const Field remark = trimmed(fields[7]);
    Field relay{remark.data, 0};
    Field site = remark;
    if (remark.size > 1 && remark.data[0] == '/') {
        const uchar *const remarkEnd = remark.data + remark.size;
        const uchar *dash =
            static_cast<const uchar *>(std::memchr(remark.data + 1, '-', size_t(remark.size - 1)));
        relay = Field{remark.data + 1, int((dash ? dash : remarkEnd) - remark.data - 1)};
        if (relay.size > 0)
            site = dash ? Field{dash + 1, int(remarkEnd - dash - 1)} : Field{remarkEnd, 0};
        else
            relay = Field{remark.data, 0};
    }
    record.relayCountryCode = decode(relay.chars(), relay.size);
    record.relayCountry = isAscii(relay.chars(), relay.size)
                              ? countryNameOrCode(relay.latin1(), &warnings)
                              : countryNameOrCode(QStringView(record.relayCountryCode), &warnings);
    record.siteCode = decode(site.chars(), site.size);
    record.site = TransmitterSites::resolve(QStringView(record.country).trimmed(),
                                            record.relayCountryCode, record.siteCode, &warnings);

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

void ScheduleReader::clearError() {
    m_errorCode = 0;
    m_errorText.clear();
}

bool ScheduleReader::open(const QString &path) {
    clearError();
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

template <typename Selection>
void ScheduleReader::scan(const uchar *data, qint64 size, const QString &stationName,
                          bool withOtherBands, Selection &selection, int firstLine, int lineCount) {
    Field fields[minimumFields];
    LineDays lineDays;
    const uchar *thisLine = nullptr;
    auto runsByTheLine = [&lineDays, &thisLine](const ScheduleRules::CalendarDay &day) {
        return runsOn(lineDays, thisLine, day);
    };
    auto isCandidate = [&](const uchar *begin, const uchar *finish) {
        if (!this->isCandidate(fields, cutFields(begin, finish, fields), stationName,
                               &lineDays.dates))
            return false;
        lineDays.daysAt = int(fields[2].data - begin);
        lineDays.daysSize = fields[2].size;
        lineDays.persistenceAt = int(fields[8].data - begin);
        lineDays.persistenceSize = fields[8].size;
        return true;
    };

    // Keeps the record of a line whose look-ups warned of nothing; one whose band is -1 was
    // left out for its band before the rest was read.
    StationRecord outsideTheBands;
    outsideTheBands.bandIndex = -1;
    auto remember = [this, &lineDays](qint64 key, const uchar *bytes, int lineSize,
                                      const StationRecord &record) {
        if (!Selection::remembers)
            return;
        if (madeRecords.size() >= maximumMadeRecords)
            madeRecords.clear();
        madeRecords.insert(key,
                           MadeRecord{QByteArray(reinterpret_cast<const char *>(bytes), lineSize),
                                      record, lineDays});
    };

    // Each line as the index has it: where it lies, its window read once per schedule.
    const auto take = [&](const ScheduleIndex::Line &indexed) {
        thisLine = data + indexed.offset;
        const uchar *lineEnd = thisLine + indexed.size;

        // The time window is tested first: it rejects most lines. Whatever the order, a line
        // is reported or kept exactly as the checks in their order decide.
        const int start = indexed.start;
        const int finish = indexed.finish;
        if (!indexed.windowRead) {
            if (Selection::warnsOfBadWindows && isCandidate(thisLine, lineEnd)) {
                const QString wholeLine =
                    decode(reinterpret_cast<const char *>(thisLine), int(lineEnd - thisLine));
                qWarning() << "Error parse time!" << wholeLine.split(QLatin1Char(';'));
            }
            return;
        }
        if (!selection.coversWindow(start, finish))
            return;

        // A record depends on its line alone: a line seen by an earlier scan gives it again,
        // with what that scan found of its days. Found by where it stood; its bytes tell
        // whether it is still the same line.
        const int lineSize = indexed.size;
        const qint64 lineKey = indexed.offset;
        const auto made = madeRecords.constFind(lineKey);
        if (made != madeRecords.cend() && made->line.size() == lineSize &&
            std::memcmp(made->line.constData(), thisLine, size_t(lineSize)) == 0) {
            // A line outside the bands may have been seen only as far as its band.
            const int band = made->record.bandIndex;
            if (!withOtherBands && (band < 0 || band == otherBandIndex()))
                return;
            if (band >= 0) {
                const LineDays &madeDays = made->days;
                if ((!stationName.isEmpty() && made->record.name != stationName) ||
                    !inFrequencyRange(made->record.frequencyKhz) ||
                    !selection.runs(
                        [&madeDays, line = thisLine](const ScheduleRules::CalendarDay &day) {
                            return runsOn(madeDays, line, day);
                        }))
                    return;
                StationRecord &record = selection.add(made->record);
                record.sourceOffset = lineKey;
                selection.added();
                return;
            }
        }

        if (!isCandidate(thisLine, lineEnd) || !selection.runs(runsByTheLine))
            return;

        // The look-ups come before the band test: their warnings are due for every line
        // that got this far.
        const int warned = warnings.noted();
        QString language;
        QString targetArea;
        lookUpCodes(fields, &language, &targetArea);
        const double frequency = frequencyOf(fields[0]);
        // A utility station is no broadcast, whichever band its frequency lies in.
        int band = ScheduleRules::isUtilityMode(fields[5].data, fields[5].size)
                       ? -1
                       : bandIndex(frequency);
        if (band < 0) {
            if (!withOtherBands || !(frequency > 0)) {
                if (warnings.noted() == warned)
                    remember(lineKey, thisLine, lineSize, outsideTheBands);
                return;
            }
            band = otherBandIndex();
        }
        // Not remembered: a later scan that wants it makes it then.
        if (!inFrequencyRange(frequency))
            return;
        StationRecord &record = selection.add(StationRecord());
        fillRecord(record, fields, band, frequency, start, finish);
        const Field days = trimmed(fields[2]);
        record.days = decode(days.chars(), days.size);
        if (lineDays.dates.restricted) {
            record.firstDate = lineDays.dates.first;
            record.lastDate = lineDays.dates.last;
        }
        record.language = std::move(language);
        record.targetArea = std::move(targetArea);
        record.sourceOffset = lineKey;
        // A line with an unknown code is read afresh each time, so that every scan warns.
        if (warnings.noted() == warned)
            remember(lineKey, thisLine, lineSize, record);
        selection.added();
    };

    const ScheduleIndex &indexed = indexOf(data, size);
    bool reachesEnd = true;
    if (keepingToLines) {
        const std::vector<ScheduleIndex::Line> &lines = indexed.lines();
        auto from = lines.cbegin();
        for (const qint64 offset : keptLines) {
            from = std::lower_bound(from, lines.cend(), offset,
                                    [](const ScheduleIndex::Line &line, qint64 wanted) {
                                        return line.offset < wanted;
                                    });
            if (from == lines.cend())
                break;
            if (from->offset == offset)
                take(*from);
        }
    } else if (hasFrequencyRange) {
        // Only the frequency's lines: the unknown codes of the others are the list's to tell.
        const auto within = indexed.linesWithin(lowestKhz, highestKhz);
        for (const int *at = within.first; at != within.second; ++at)
            take(indexed.lines()[size_t(*at)]);
    } else {
        const std::vector<ScheduleIndex::Line> &lines = indexed.lines();
        const size_t from = std::min(size_t(qMax(firstLine, 0)), lines.size());
        const size_t to =
            lineCount < 0 ? lines.size() : std::min(lines.size(), from + size_t(lineCount));
        for (size_t line = from; line < to; ++line)
            take(lines[line]);
        // A part short of the end leaves the long lines to the part that reaches it.
        reachesEnd = to == lines.size();
    }
    selection.finish();
    warnings.flush();
    if (reachesEnd)
        warnOfLongLines(indexed.longLines());
}

namespace {

// Every line's place, window and frequency, read as a scan reads them.
std::shared_ptr<const ScheduleIndex> makeIndex(const uchar *data, qint64 size) {
    auto index = std::make_shared<ScheduleIndex>(data, size);
    const uchar *const end = data + size;
    // The first line is the header, never data.
    const uchar *line =
        size > 0 ? static_cast<const uchar *>(std::memchr(data, '\n', size_t(size))) : nullptr;
    line = line ? line + 1 : end;
    int longLines = 0;
    while (line < end) {
        const Field current = takeLine(line, end, &longLines);
        const uchar *lineEnd = current.data + current.size;
        const uchar *firstSeparator = nextSemicolon(current.data, lineEnd);
        if (firstSeparator == lineEnd)
            continue; // a single field
        ScheduleIndex::Line entry;
        entry.offset = current.data - data;
        entry.size = current.size;
        entry.windowRead = readWindow(firstSeparator + 1, lineEnd, &entry.start, &entry.finish);
        entry.frequencyBytes = qint16(clippedField(current.data, firstSeparator).size);
        index->add(entry);
    }
    index->setLongLines(longLines);
    return index;
}

} // namespace

const ScheduleIndex &ScheduleReader::indexOf(const uchar *data, qint64 size) {
    if (!index || !index->holds(data, size)) {
        index = ScheduleIndex::lastOf(data, size);
        if (!index) {
            index = makeIndex(data, size);
            ScheduleIndex::keep(index);
        }
    }
    return *index;
}

void ScheduleReader::setFrequencyRange(double lowKhz, double highKhz) {
    hasFrequencyRange = true;
    lowestKhz = lowKhz;
    highestKhz = highKhz;
}

OnAirScan ScheduleReader::startOnAir(const QDateTime &utcNow, QElapsedTimer *timer) {
    OnAirScan scan;
    scan.clock = utcNow.toUTC().toString(QStringLiteral("HH:mm"));
    qDebug() << "Start parsing on the air. Current UTC time:" << scan.clock;
    timer->start();
    return scan;
}

void ScheduleReader::selectOnAir(const uchar *data, qint64 size, const QString &stationName,
                                 const QDateTime &utcNow, bool withOtherBands,
                                 const QElapsedTimer &timer, OnAirScan *scan) {
    OnAirSelection selection(utcNow.toUTC(), scan->records);
    this->scan(data, size, stationName, withOtherBands, selection);
    scan->milliseconds = timer.elapsed();
    qDebug() << "Parsing complete, ms:" << scan->milliseconds;
}

OnAirScan ScheduleReader::readOnAir(const QString &path, const QString &stationName) {
    return readOnAir(path, stationName, QDateTime::currentDateTimeUtc());
}

OnAirScan ScheduleReader::readOnAir(const QString &path, const QString &stationName,
                                    const QDateTime &utcNow, bool withOtherBands) {
    QElapsedTimer timer;
    OnAirScan scan = startOnAir(utcNow, &timer);
    if (!open(path))
        return scan;
    // The file is scanned in place; only the fields of kept lines are ever decoded.
    const FileBytes bytes(file);
    selectOnAir(bytes.data, bytes.size, stationName, utcNow, withOtherBands, timer, &scan);
    return scan;
}

OnAirScan ScheduleReader::readOnAir(const QByteArray &schedule, const QString &stationName,
                                    const QDateTime &utcNow, bool withOtherBands) {
    QElapsedTimer timer;
    OnAirScan scan = startOnAir(utcNow, &timer);
    clearError();
    selectOnAir(bytesOf(schedule), schedule.size(), stationName, utcNow, withOtherBands, timer,
                &scan);
    return scan;
}

QList<QList<DayTransmission>> ScheduleReader::selectDays(const uchar *data, qint64 size,
                                                         const QString &stationName,
                                                         const QDate &firstDay, int dayCount,
                                                         bool withOtherBands) {
    DaysSelection selection(firstDay, qMax(dayCount, 0));
    scan(data, size, stationName, withOtherBands, selection);
    return selection.days;
}

QList<QList<DayTransmission>> ScheduleReader::readDays(const QString &path,
                                                       const QString &stationName,
                                                       const QDate &firstDay, int dayCount,
                                                       bool withOtherBands) {
    if (!open(path))
        return emptyDays(dayCount);
    const FileBytes bytes(file);
    return selectDays(bytes.data, bytes.size, stationName, firstDay, dayCount, withOtherBands);
}

QList<QList<DayTransmission>> ScheduleReader::readDays(const QByteArray &schedule,
                                                       const QString &stationName,
                                                       const QDate &firstDay, int dayCount,
                                                       bool withOtherBands) {
    clearError();
    return selectDays(bytesOf(schedule), schedule.size(), stationName, firstDay, dayCount,
                      withOtherBands);
}

QList<DayTransmission> ScheduleReader::readDay(const QString &path, const QString &stationName,
                                               const QDate &utcDay, bool withOtherBands) {
    return readDays(path, stationName, utcDay, 1, withOtherBands).constFirst();
}

QList<DayTransmission> ScheduleReader::readDay(const QByteArray &schedule,
                                               const QString &stationName, const QDate &utcDay,
                                               bool withOtherBands) {
    return readDays(schedule, stationName, utcDay, 1, withOtherBands).constFirst();
}

void ScheduleReader::keepToLines(std::vector<qint64> sourceOffsets) {
    std::sort(sourceOffsets.begin(), sourceOffsets.end());
    keptLines = std::move(sourceOffsets);
    keepingToLines = true;
}

QList<StationRecord> ScheduleReader::readEveryLine(const QByteArray &schedule, int firstLine,
                                                   int lineCount) {
    QList<StationRecord> records;
    clearError();
    if (lineCount <= 0)
        return records;
    EveryLineSelection selection(records);
    scan(bytesOf(schedule), schedule.size(), QString(), true, selection, firstLine, lineCount);
    return records;
}

int ScheduleReader::lineCount(const QByteArray &schedule) {
    return int(indexOf(bytesOf(schedule), schedule.size()).lines().size());
}

bool ScheduleReader::runsOn(const LineDays &days, const uchar *line,
                            const ScheduleRules::CalendarDay &day) {
    return (days.daysSize == 0 ||
            ScheduleRules::daysAllow(line + days.daysAt, days.daysSize, day)) &&
           ScheduleRules::dateRangeAllows(days.dates, day) &&
           (days.persistenceSize == 0 ||
            ScheduleRules::persistenceAllows(line + days.persistenceAt, days.persistenceSize, day));
}
