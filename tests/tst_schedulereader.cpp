/*
 * Tests ScheduleReader, which reads a semicolon-separated schedule, a header line then one
 * transmission per line, from a path or bytes, giving the records on the air at a UTC instant
 * (readOnAir, optionally for one station and with frequencies outside the bands) or one day's
 * transmissions (readDay). Cases build small schedules with line() and read them through read(),
 * which fails on any reader error. SimpleReading restates the on-air rules independently to
 * compare counts over the bundled season. Later cases check error texts, warnings, and that a
 * reader reused across scans and changed files never returns stale records.
 */
#include "schedulefixture.h"
#include "schedulereader.h"
#include "testsupport.h"
#include "transmittersites.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ScheduleFixture::describe;
using ScheduleFixture::header;

// Parses the ISO text, then marks it UTC while keeping the wall-clock time, so the reader sees the
// clock as written.
QDateTime utc(const QString &text) {
    QDateTime instant = QDateTime::fromString(text, Qt::ISODate);
    instant.setTimeSpec(Qt::UTC);
    return instant;
}

// A line of the schedule with the given columns and the rest empty.
QByteArray line(const QByteArray &frequency, const QByteArray &window, const QByteArray &days = "",
                const QByteArray &station = "Example Radio", const QByteArray &extra = ";;;") {
    // Columns as the other cases also write them: frequency, window, days, country, station,
    // language, target area, then remark, persistence mark and two date columns; language GR and
    // target Eu read as Greek and Europe.
    return frequency + ';' + window + ';' + days + ";GRC;" + station + ";GR;Eu;" + extra + ";\r\n";
}

// The rules of what is on the air written again here, plainly and apart from the product's
// code, to count the real season's rows by.
namespace SimpleReading {

// Indexed by dayOfWeek() - 1, Monday first, as runsOn uses it.
const QStringList dayNames = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
const QStringList monthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Steps back from the month's last day until a Sunday (dayOfWeek 7): a March whose 31st is a
// Tuesday gives the 29th.
QDate lastSunday(int year, int month) {
    QDate day(year, month, QDate(year, month, 1).daysInMonth());
    while (day.dayOfWeek() != 7)
        day = day.addDays(-1);
    return day;
}

// Summer runs from the last Sunday of March inclusive to the last Sunday of October exclusive,
// judged by date alone.
bool isSummer(const QDate &day) {
    return day >= lastSunday(day.year(), 3) && day < lastSunday(day.year(), 10);
}

// Tries each form in turn: empty means every day, digits 1 to 7 name weekdays by number, then
// comma lists of names or ranges, a day of the year such as 25Dec, and the nth weekday such as
// 2.Sa; any other text is a remark and restricts nothing.
bool runsOn(const QString &days, const QDate &day) {
    const QString text = days.trimmed();
    const QString name = dayNames.at(day.dayOfWeek() - 1);
    if (text.isEmpty())
        return true;
    static const QRegularExpression digits("^[1-7]+$");
    if (digits.match(text).hasMatch())
        return text.contains(QString::number(day.dayOfWeek()));
    static const QString oneDay = "(?:Mo|Tu|We|Th|Fr|Sa|Su)";
    // Matches either a range "Xx-Yy" with both ends captured, or two-letter names run together.
    static const QRegularExpression item("^(" + oneDay + ")-(" + oneDay + ")$|^(?:" + oneDay +
                                         ")+$");
    const QStringList items = text.split(',');
    if (std::all_of(items.begin(), items.end(),
                    [&](const QString &i) { return item.match(i).hasMatch(); })) {
        for (const QString &i : items) {
            const auto range = item.match(i);
            if (!range.captured(1).isEmpty()) {
                // Walks from the first end forward modulo 7, so We-Mo visits We, Th, Fr, Sa, Su,
                // Mo; meeting today first means on, meeting the other end first ends this item.
                for (int d = dayNames.indexOf(range.captured(1));; d = (d + 1) % 7) {
                    if (dayNames.at(d) == name)
                        return true;
                    if (dayNames.at(d) == range.captured(2))
                        break;
                }
            } else {
                // Names written together are read two letters at a time: SaSu gives Sa, then Su.
                for (int c = 0; c < i.size(); c += 2) {
                    if (i.mid(c, 2) == name)
                        return true;
                }
            }
        }
        return false;
    }
    static const QRegularExpression dateOfMonth("^(\\d{1,2})([A-Z][a-z]{2})$");
    const auto date = dateOfMonth.match(text);
    // Only a day of 1 to 31 with a known month counts; 25Dec is on only on the 25th of the twelfth
    // month.
    if (date.hasMatch() && monthNames.contains(date.captured(2)) && date.captured(1).toInt() >= 1 &&
        date.captured(1).toInt() <= 31)
        return day.day() == date.captured(1).toInt() &&
               day.month() == monthNames.indexOf(date.captured(2)) + 1;
    static const QRegularExpression nthDay("^([1-5])\\.(\\w\\w)$");
    const auto nth = nthDay.match(text);
    if (nth.hasMatch() && dayNames.contains(nth.captured(2)))
        return nth.captured(2) == name && (day.day() - 1) / 7 + 1 == nth.captured(1).toInt();
    // Unrecognised text such as irr, alt or 1WeFr restricts nothing.
    return true;
}

// ddmm as month * 100 + day; 0 for empty, -1 for anything else.
int dateOf(QString text) {
    // A bracketed note is removed first, so a column holding only a note reads as empty and
    // returns 0.
    static const QRegularExpression note("\\[[^\\]]*\\]");
    static const QRegularExpression fourDigits("^\\d{4}$");
    text = text.remove(note).trimmed();
    if (text.isEmpty())
        return 0;
    if (!fourDigits.match(text).hasMatch())
        return -1;
    // Day comes first: 3112 gives day 31, month 12, returned as 1231 so dates compare as plain
    // numbers.
    const int day = text.left(2).toInt();
    const int month = text.mid(2).toInt();
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 ? month * 100 + day : -1;
}

// Bounds in kHz, both inclusive.
bool inBand(double khz) {
    const double bands[][2] = {{25670, 26100}, {21450, 21850}, {18900, 19020}, {17480, 17900},
                               {15100, 15830}, {13570, 13870}, {11600, 12100}, {9400, 9900},
                               {7200, 7450},   {5900, 6200},   {4750, 5060},   {3900, 4000},
                               {3200, 3400},   {2300, 2495},   {530, 1700},    {153, 279}};
    for (const auto &band : bands) {
        if (khz >= band[0] && khz <= band[1])
            return true;
    }
    return false;
}

int count(const QByteArray &file, const QDateTime &at, bool withOtherBands) {
    // The clock as HHmm, so 14:10 becomes 1410 and compares directly with the window's numbers.
    const int now = at.time().hour() * 100 + at.time().minute();
    int found = 0;
    QList<QByteArray> lines = file.split('\n');
    // The first line is always the header.
    lines.removeFirst();
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QStringList f = QString::fromLatin1(line).split(';');
        // Fewer than 11 fields is not an entry.
        if (f.size() < 11)
            continue;
        const int from = dateOf(f[9]);
        const int to = dateOf(f[10]);
        // An unreadable date column, or a mark of exactly 8 or 98 after trimming, drops the line.
        if (from < 0 || to < 0 || f[8].trimmed() == "8" || f[8].trimmed() == "98")
            continue;
        bool startRead = false;
        bool endRead = false;
        // Start is the piece before the first dash and end the piece after the last, so "1200"
        // alone gives 1200 for both and "1400-xx-1530" still reads as 1400 to 1530.
        const int start = f[1].section('-', 0, 0).trimmed().toInt(&startRead);
        const int end = f[1].section('-', -1).trimmed().toInt(&endRead);
        if (!startRead || !endRead)
            continue;
        QDate day = at.date();
        // start < end is a half-open window inside the day; equal values mean just that minute;
        // start > end crosses midnight and is on from start or before end, so 2300-0100 is on at
        // 2330 and at 0030.
        if (start < end    ? !(start <= now && now < end)
            : start == end ? now != start
                           : !(now >= start || now < end))
            continue;
        // After midnight the transmission began the day before, so days, dates and season are
        // judged on that day.
        if (start > end && now < end)
            day = day.addDays(-1);
        if (!runsOn(f[2], day))
            continue;
        if (from > 0 && to > 0) {
            const int date = day.month() * 100 + day.day();
            // A range whose start is after its end wraps the year: 0112 to 3101 gives 1201 to 131,
            // so 1212 and 120 are inside and 201 is not.
            if (from <= to ? (date < from || date > to) : (date < from && date > to))
                continue;
        }
        // Mark 4 lines are off in summer, mark 5 lines in winter.
        if ((f[8].trimmed() == "4" && isSummer(day)) || (f[8].trimmed() == "5" && !isSummer(day)))
            continue;
        bool numeric = false;
        const double khz = f[0].toDouble(&numeric);
        // These language codes mark utility stations, which count inside a band only when other
        // bands are wanted.
        const bool utility = QStringList{"-CW", "-HF", "-TS", "-TY"}.contains(f[5].trimmed());
        // With other bands any positive numeric frequency counts; "abc" or "" never does.
        if ((inBand(khz) && !utility) || (withOtherBands && numeric && khz > 0))
            ++found;
    }
    return found;
}

} // namespace SimpleReading

} // namespace

class TestScheduleReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void workedExample();
    void timeWindow_data();
    void timeWindow();
    void badTimeWindowIsReportedWithItsFields();
    void days_data();
    void days();
    void dateColumns_data();
    void dateColumns();
    void inactiveMark_data();
    void inactiveMark();
    void frequency_data();
    void frequency();
    void stationFilter_data();
    void stationFilter();
    void accentedNameIsDecodedAsWindows1252();
    void emptyCodesReadEmpty();
    void lookupWarningsComeBeforeTheBandTest();
    void eachUnknownCodeIsLoggedOncePerScan();
    void order_data();
    void order();
    void persistence_data();
    void persistence();
    void otherBands_data();
    void otherBands();
    void homeCountryAndSite_data();
    void homeCountryAndSite();
    void oddFiles_data();
    void oddFiles();
    void missingFile();
    void notARegularFile_data();
    void notARegularFile();
    void unreadableFileNamesItsPath();
    void logLinesAndSummary();
    void absurdLinesAreSkippedWithOneWarning();
    void longFieldIsClipped();
    void realSeason_data();
    void realSeason();
    void realLines_data();
    void realLines();
    void countsMatchASimpleReading_data();
    void countsMatchASimpleReading();
    void fewRowsReadUnknown_data();
    void fewRowsReadUnknown();
    void bytesAndFileReadAlike();
    void changedLinesAreReadAfresh();
    void anotherScheduleOfTheSameSizeIsReadAfresh_data();
    void anotherScheduleOfTheSameSizeIsReadAfresh();

private:
    // Reads bytes with a fresh reader and fails the current case if the reader reports an error.
    QList<StationRecord> read(const QByteArray &content, const QDateTime &instant,
                              const QString &station = QString());
    QTemporaryDir folder;
    QString path;
};

void TestScheduleReader::initTestCase() {
    QVERIFY(folder.isValid());
    // One file path, rewritten by each case that reads from disk.
    path = folder.filePath("eibi.csv");
}

QList<StationRecord> TestScheduleReader::read(const QByteArray &content, const QDateTime &instant,
                                              const QString &station) {
    ScheduleReader reader;
    const QList<StationRecord> records = reader.readOnAir(content, station, instant).records;
    // QCOMPARE returns from its function on failure, which needs a void function, so it runs
    // inside a lambda here.
    [&] { QCOMPARE(reader.errorCode(), 0); }();
    return records;
}

void TestScheduleReader::workedExample() {
    // 14:10 falls inside 1400-1530, so the one line is on the air.
    const auto records = read(header + "9420;1400-1530;;GRC;Example Radio;GR;Eu;;;;\r\n",
                              utc("2026-12-12T14:10:00"));
    QCOMPARE(records.size(), 1);
    const StationRecord &record = records.first();
    QCOMPARE(record.name, "Example Radio");
    QCOMPARE(record.frequency, "9420");
    // 9420 kHz lies in the 31 m band, and the language and target codes read as names.
    QCOMPARE(record.band, "31 m");
    QCOMPARE(record.time, "14:00 - 15:30");
    QCOMPARE(record.language, "Greek");
    QCOMPARE(record.country, "GRC");
    QCOMPARE(record.targetArea, "Europe (often including North Africa/Middle East)");
}

void TestScheduleReader::timeWindow_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<bool>("onAir");
    QTest::addColumn<QString>("timeText");

    QTest::newRow("start included")
        << QByteArray("1400-1530") << "14:00" << true << "14:00 - 15:30";
    QTest::newRow("last minute") << QByteArray("1400-1530") << "15:29" << true << "14:00 - 15:30";
    // The end minute is excluded while the start minute is included.
    QTest::newRow("end excluded") << QByteArray("1400-1530") << "15:30" << false << "";
    QTest::newRow("before start") << QByteArray("1400-1530") << "13:59" << false << "";
    QTest::newRow("after end") << QByteArray("1400-1530") << "15:31" << false << "";
    // 2400 as the end lets a window cover the whole day, shown as 24:00.
    QTest::newRow("whole day at 00:00")
        << QByteArray("0000-2400") << "00:00" << true << "00:00 - 24:00";
    QTest::newRow("whole day at 23:59")
        << QByteArray("0000-2400") << "23:59" << true << "00:00 - 24:00";
    // A window past midnight stays on from its start into the next morning.
    QTest::newRow("midnight: start")
        << QByteArray("2300-0100") << "23:00" << true << "23:00 - 01:00";
    QTest::newRow("midnight: before") << QByteArray("2300-0100") << "22:59" << false << "";
    QTest::newRow("midnight: 00:00")
        << QByteArray("2300-0100") << "00:00" << true << "23:00 - 01:00";
    QTest::newRow("midnight: last minute")
        << QByteArray("2300-0100") << "00:59" << true << "23:00 - 01:00";
    QTest::newRow("midnight: end excluded") << QByteArray("2300-0100") << "01:00" << false << "";
    // An end of 0000 or 2400 ends at midnight: on at 23:59, off at 00:00.
    QTest::newRow("ends at midnight: 23:59")
        << QByteArray("2300-0000") << "23:59" << true << "23:00 - 00:00";
    QTest::newRow("ends at midnight: 00:00") << QByteArray("2300-0000") << "00:00" << false << "";
    QTest::newRow("ends at 2400: 00:00") << QByteArray("2300-2400") << "00:00" << false << "";
    // A single time is on only for that minute and shown as start - start.
    QTest::newRow("single time") << QByteArray("1200") << "12:00" << true << "12:00 - 12:00";
    QTest::newRow("single time, next minute") << QByteArray("1200") << "12:01" << false << "";
    // Pieces under four digits are padded on the left: 930 is 09:30 and 0 is 00:00.
    QTest::newRow("short piece padded")
        << QByteArray("930-1000") << "09:45" << true << "09:30 - 10:00";
    QTest::newRow("midnight written short")
        << QByteArray("0-100") << "00:30" << true << "00:00 - 01:00";
    QTest::newRow("blanks around pieces")
        << QByteArray(" 1400 - 1530 ") << "14:30" << true << "14:00 - 15:30";
    // Only the first and the last dash-separated pieces are used.
    QTest::newRow("several dashes: first and last")
        << QByteArray("1400-xx-1530") << "14:30" << true << "14:00 - 15:30";
}

void TestScheduleReader::timeWindow() {
    QFETCH(QByteArray, window);
    QFETCH(QString, clock);
    QFETCH(bool, onAir);
    QFETCH(QString, timeText);

    // The date is the same in every row; only the clock moves.
    const auto records = read(header + line("9420", window), utc("2026-12-12T" + clock + ":00"));
    QCOMPARE(records.size(), onAir ? 1 : 0);
    if (onAir)
        QCOMPARE(records.first().time, timeText);
}

void TestScheduleReader::badTimeWindowIsReportedWithItsFields() {
    // The first window has a letter in its start; the second has no end.
    const QByteArray content = header + "9420;14x0-1530;;GRC;Example Radio;GR;Eu;;;;\r\n" +
                               "9500;1400-;;GRC;Other;GR;Eu;;;;\r\n";
    {
        TestSupport::MessageRecorder recorder;
        QVERIFY(read(content, utc("2026-12-12T14:10:00")).isEmpty());
        // Each bad line is warned of with all eleven of its fields quoted as written, in file
        // order.
        QCOMPARE(recorder.lines(QtWarningMsg),
                 QStringList({"Error parse time! (\"9420\", \"14x0-1530\", \"\", \"GRC\", "
                              "\"Example Radio\", \"GR\", \"Eu\", \"\", \"\", \"\", \"\")",
                              "Error parse time! (\"9500\", \"1400-\", \"\", \"GRC\", \"Other\", "
                              "\"GR\", \"Eu\", \"\", \"\", \"\", \"\")"}));
    }
    {
        // The station test comes first: a line of another station is passed over silently.
        TestSupport::MessageRecorder recorder;
        // With a station filter the other station's bad line is never parsed, so one warning
        // remains.
        QVERIFY(read(content, utc("2026-12-12T14:10:00"), "Other").isEmpty());
        QCOMPARE(recorder.lines(QtWarningMsg).size(), 1);
        QVERIFY(recorder.lines(QtWarningMsg).first().contains("\"Other\""));
    }
}

void TestScheduleReader::days_data() {
    QTest::addColumn<QByteArray>("days");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QString>("instant");
    QTest::addColumn<bool>("onAir");

    // 2026-12-12 is a Saturday, 2026-12-13 a Sunday, 2026-12-07 a Monday.
    const QByteArray allDay = "0000-2400";
    QTest::newRow("empty: every day") << QByteArray("") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("blank: every day") << QByteArray("  ") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("digits: Monday in 135")
        << QByteArray("135") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("digits: Saturday not in 135")
        << QByteArray("135") << allDay << "2026-12-12T10:00" << false;
    QTest::newRow("digits: Sunday is 7")
        << QByteArray("67") << allDay << "2026-12-13T10:00" << true;
    QTest::newRow("names together: SaSu")
        << QByteArray("SaSu") << allDay << "2026-12-12T10:00" << true;
    QTest::newRow("names together: SaSu on Monday")
        << QByteArray("SaSu") << allDay << "2026-12-07T10:00" << false;
    QTest::newRow("names listed: Mo,We on Monday")
        << QByteArray("Mo,We") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("names listed: Mo,We on Saturday")
        << QByteArray("Mo,We") << allDay << "2026-12-12T10:00" << false;
    QTest::newRow("range: Mo-Fr on Saturday")
        << QByteArray("Mo-Fr") << allDay << "2026-12-12T10:00" << false;
    QTest::newRow("range: Mo-Fr on Monday")
        << QByteArray("Mo-Fr") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("wrapping range: We-Mo on Sunday")
        << QByteArray("We-Mo") << allDay << "2026-12-13T10:00" << true;
    QTest::newRow("wrapping range: We-Mo on Monday")
        << QByteArray("We-Mo") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("wrapping range: We-Mo on Tuesday")
        << QByteArray("We-Mo") << allDay << "2026-12-08T10:00" << false;
    QTest::newRow("mixed: Mo-Fr,Su on Sunday")
        << QByteArray("Mo-Fr,Su") << allDay << "2026-12-13T10:00" << true;
    QTest::newRow("mixed: Mo-Fr,Su on Saturday")
        << QByteArray("Mo-Fr,Su") << allDay << "2026-12-12T10:00" << false;
    QTest::newRow("date: 25Dec on the day")
        << QByteArray("25Dec") << allDay << "2026-12-25T10:00" << true;
    QTest::newRow("date: 25Dec the day before")
        << QByteArray("25Dec") << allDay << "2026-12-24T10:00" << false;
    QTest::newRow("date: 9Mar") << QByteArray("9Mar") << allDay << "2026-03-09T10:00" << true;
    QTest::newRow("date: 9Mar in December")
        << QByteArray("9Mar") << allDay << "2026-12-09T10:00" << false;
    QTest::newRow("nth: 2.Sa on the second Saturday")
        << QByteArray("2.Sa") << allDay << "2026-12-12T10:00" << true;
    QTest::newRow("nth: 1.Sa on the second Saturday")
        << QByteArray("1.Sa") << allDay << "2026-12-12T10:00" << false;
    QTest::newRow("nth: 1.Tu on the first Tuesday")
        << QByteArray("1.Tu") << allDay << "2026-12-01T10:00" << true;
    QTest::newRow("remark: irr") << QByteArray("irr") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("remark: alt") << QByteArray("alt") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("remark: Ram") << QByteArray("Ram") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("remark: Test") << QByteArray("Test") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("remark: 1WeFr") << QByteArray("1WeFr") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("remark: LSB") << QByteArray("LSB") << allDay << "2026-12-07T10:00" << true;
    // The part after midnight belongs to the day on which the broadcast began.
    QTest::newRow("after midnight: Sa line on Sunday 00:30")
        << QByteArray("Sa") << QByteArray("2300-0100") << "2026-12-13T00:30" << true;
    QTest::newRow("after midnight: Sa line on Saturday 00:30")
        << QByteArray("Sa") << QByteArray("2300-0100") << "2026-12-12T00:30" << false;
    QTest::newRow("before midnight: Sa line on Saturday 23:30")
        << QByteArray("Sa") << QByteArray("2300-0100") << "2026-12-12T23:30" << true;
}

void TestScheduleReader::days() {
    QFETCH(QByteArray, days);
    QFETCH(QByteArray, window);
    QFETCH(QString, instant);
    QFETCH(bool, onAir);

    // The days text fills the third column of a line with the given window.
    QCOMPARE(read(header + line("9420", window, days), utc(instant + ":00")).size(), onAir ? 1 : 0);
}

void TestScheduleReader::dateColumns_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<QString>("instant");
    QTest::addColumn<bool>("onAir");

    QTest::newRow("both empty") << QByteArray("") << QByteArray("") << "2026-12-12T10:00" << true;
    QTest::newRow("blank") << QByteArray(" ") << QByteArray(" ") << "2026-12-12T10:00" << true;
    // A bracketed note alone, with no date, restricts nothing.
    QTest::newRow("last-heard note only")
        << QByteArray("") << QByteArray("[0923]") << "2026-12-12T10:00" << true;
    QTest::newRow("range: inside")
        << QByteArray("0112") << QByteArray("3112") << "2026-12-12T10:00" << true;
    QTest::newRow("range: first day")
        << QByteArray("1212") << QByteArray("3112") << "2026-12-12T10:00" << true;
    QTest::newRow("range: last day")
        << QByteArray("0112") << QByteArray("1212") << "2026-12-12T10:00" << true;
    QTest::newRow("range: after") << QByteArray("0107") << QByteArray("1112") << "2026-12-12T10:00"
                                  << false;
    QTest::newRow("range: before")
        << QByteArray("1312") << QByteArray("3112") << "2026-12-12T10:00" << false;
    // The note is stripped from 3110, leaving a range that ends before December.
    QTest::newRow("range with note")
        << QByteArray("0109") << QByteArray("3110[0924]") << "2026-12-12T10:00" << false;
    // A range whose end comes before its start wraps the year.
    QTest::newRow("wrapping range: December")
        << QByteArray("0112") << QByteArray("3101") << "2026-12-12T10:00" << true;
    QTest::newRow("wrapping range: January")
        << QByteArray("0112") << QByteArray("3101") << "2026-01-20T10:00" << true;
    QTest::newRow("wrapping range: February")
        << QByteArray("0112") << QByteArray("3101") << "2026-02-01T10:00" << false;
    // One date without the other does not restrict.
    QTest::newRow("start only: a note")
        << QByteArray("0107") << QByteArray("") << "2026-12-12T10:00" << true;
    QTest::newRow("end only: a note")
        << QByteArray("") << QByteArray("3105") << "2026-12-12T10:00" << true;
    // A date column that is not four digits, or words, keeps the line off the air entirely.
    QTest::newRow("unreadable end")
        << QByteArray("0107") << QByteArray("3107f") << "2026-07-15T10:00" << false;
    QTest::newRow("five digits") << QByteArray("0102") << QByteArray("28021") << "2026-02-15T10:00"
                                 << false;
    QTest::newRow("words") << QByteArray("soon") << QByteArray("") << "2026-12-12T10:00" << false;
    // The range is tested on the day the broadcast began (a 23:00 to 01:00 window at 00:30).
    QTest::newRow("after midnight: previous day in range")
        << QByteArray("0112") << QByteArray("1212") << "2026-12-13T00:30" << true;
}

void TestScheduleReader::dateColumns() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, last);
    QFETCH(QString, instant);
    QFETCH(bool, onAir);
    // 00:30 rows use a window past midnight, so the dates are checked on the day before.
    const QByteArray window = instant.endsWith("T00:30") ? "2300-0100" : "0000-2400";

    // Remark and mark stay empty; the two dates fill the last two columns.
    const QByteArray extra = ";;;" + first + ';' + last;
    const auto records =
        read(header + "9420;" + window + ";;GRC;Example Radio;GR;Eu" + extra + "\r\n",
             utc(instant + ":00"));
    QCOMPARE(records.size(), onAir ? 1 : 0);
}

void TestScheduleReader::inactiveMark_data() {
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<bool>("onAir");

    QTest::newRow("active 1") << QByteArray("1") << true;
    QTest::newRow("empty") << QByteArray("") << true;
    // 8 and 98 mean inactive only as whole values after trimming; 9 and 88 stay on.
    QTest::newRow("inactive 8") << QByteArray("8") << false;
    QTest::newRow("inactive 98 with blanks") << QByteArray(" 98 ") << false;
    QTest::newRow("9 is active") << QByteArray("9") << true;
    QTest::newRow("88 is active") << QByteArray("88") << true;
}

void TestScheduleReader::inactiveMark() {
    QFETCH(QByteArray, mark);
    QFETCH(bool, onAir);

    // The mark fills column 8 of an otherwise all-day line.
    const auto records =
        read(header + "9420;0000-2400;;GRC;Example Radio;GR;Eu;;" + mark + ";;\r\n",
             utc("2026-12-12T10:00:00"));
    QCOMPARE(records.size(), onAir ? 1 : 0);
}

void TestScheduleReader::frequency_data() {
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<QString>("band");

    QTest::newRow("whole") << QByteArray("9420") << "31 m";
    QTest::newRow("fraction") << QByteArray("6010.1") << "49 m";
    // The band's upper bound is inclusive, so 26100.5 just past it is dropped.
    QTest::newRow("fraction past the band") << QByteArray("26100.5") << "";
    // A frequency that is not a positive number has no band and gives no record.
    QTest::newRow("not a number") << QByteArray("abc") << "";
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("out of every band") << QByteArray("16.3") << "";
}

void TestScheduleReader::frequency() {
    QFETCH(QByteArray, frequency);
    QFETCH(QString, band);

    const auto records = read(header + line(frequency, "0000-2400"), utc("2026-12-12T10:00:00"));
    QCOMPARE(records.size(), band.isEmpty() ? 0 : 1);
    if (!band.isEmpty()) {
        QCOMPARE(records.first().band, band);
        // The frequency text is kept as written, fraction included.
        QCOMPARE(records.first().frequency, QString::fromLatin1(frequency));
    }
}

void TestScheduleReader::stationFilter_data() {
    QTest::addColumn<QString>("station");
    QTest::addColumn<QStringList>("frequencies");

    // Without a filter, rows come highest frequency first.
    QTest::newRow("no filter") << "" << QStringList{"9600", "9500", "9420"};
    // The padded name in the second line matches after trimming, while the filter itself is not
    // trimmed and matches only in its exact case.
    QTest::newRow("exact name") << "Example Radio" << QStringList{"9500", "9420"};
    QTest::newRow("other letter case") << "example radio" << QStringList();
    QTest::newRow("a blank is a name") << " " << QStringList();
    QTest::newRow("name with blanks is not trimmed") << " Example Radio" << QStringList();
    QTest::newRow("absent name") << "Nobody" << QStringList();
}

void TestScheduleReader::stationFilter() {
    QFETCH(QString, station);
    QFETCH(QStringList, frequencies);

    const QByteArray content = header + line("9420", "0000-2400") +
                               line("9500", "0000-2400", "", "  Example Radio ") +
                               line("9600", "0000-2400", "", "Other Radio");
    QStringList found;
    for (const StationRecord &record : read(content, utc("2026-12-12T10:00:00"), station))
        found << record.frequency;
    QCOMPARE(found, frequencies);
}

// 0x80 and 0x9c are control codes in Latin-1 but letters in Windows-1252, so the expected names
// hold only with that decoding.
void TestScheduleReader::accentedNameIsDecodedAsWindows1252() {
    const QByteArray content = header +
                               "690;0000-2400;;B;R\xe1"
                               "dio Clube do Par\xe1;P;B;be;1;;\r\n" +
                               "9420;0000-2400;;F;\x80 Radio \x9c;F;Eu;;;;\r\n";
    const auto records = read(content, utc("2026-12-12T10:00:00"));
    // The 9420 kHz line comes first because rows are ordered by frequency, not by file position.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(1).name, QString::fromUtf8("Rádio Clube do Pará"));
    // 690 kHz falls in the medium-wave band, labelled MW.
    QCOMPARE(records.at(1).band, "MW");
    QCOMPARE(records.at(1).language, "Portuguese");
    QCOMPARE(records.at(0).name, QString::fromUtf8("€ Radio œ"));
    // A station is chosen by its decoded name.
    const auto chosen =
        read(content, utc("2026-12-12T10:00:00"), QString::fromUtf8("Rádio Clube do Pará"));
    // The station filter compares against the decoded name.
    QCOMPARE(chosen.size(), 1);
}

void TestScheduleReader::emptyCodesReadEmpty() {
    TestSupport::MessageRecorder recorder;
    // The country, language and target columns are empty.
    const auto records =
        read(header + "9420;0000-2400;;;Navy;;;;;;\r\n", utc("2026-12-12T10:00:00"));
    QCOMPARE(records.size(), 1);
    const StationRecord &record = records.first();
    QCOMPARE(record.language, "");
    QCOMPARE(record.targetArea, "");
    QCOMPARE(record.homeCountry, "");
    QCOMPARE(record.relayCountryCode, "");
    QCOMPARE(record.relayCountry, "");
    QCOMPARE(record.siteCode, "");
    // Empty codes are looked up without any warning.
    QVERIFY(recorder.lines(QtWarningMsg).isEmpty());
}

void TestScheduleReader::lookupWarningsComeBeforeTheBandTest() {
    TestSupport::MessageRecorder recorder;
    // The 16.3 kHz line is inside its window at 10:00 but outside every band; the 9420 kHz line is
    // outside its window.
    const auto records = read(header + "16.3;0000-2400;;IND;Navy;XYZ;Qq;;;;\r\n" +
                                  "9420;0100-0200;;IND;Navy;XYZ;Qq;;;;\r\n",
                              utc("2026-12-12T10:00:00"));
    QVERIFY(records.isEmpty());
    // Only the line inside its window is looked up; the band drops it afterwards.
    QCOMPARE(recorder.lines(QtWarningMsg),
             QStringList({"************** Unknown language code \"XYZ\" lines: 1",
                          "Unknown target area \"Qq\" lines: 1"}));
}

void TestScheduleReader::eachUnknownCodeIsLoggedOncePerScan() {
    // Records come highest frequency first, so at(0) is the 9450 kHz line, at(1) 9440 and at(2)
    // 9430.
    const QByteArray content = header + "9420;0000-2400;;IND;Navy;XYZ;Qq;;;;\r\n" +
                               "9430;0000-2400;;IND;Navy;E;Qq;/QQQ;;;\r\n" +
                               "9440;0000-2400;;IND;Navy;XYZ;SQq;;;;\r\n" +
                               "9450;0000-2400;;IND;Navy;E,ABC;Eu;;;;\r\n";
    // In the order first met: the language before the target area, as on one line.
    const QStringList expected = {"************** Unknown language code \"XYZ\" lines: 2",
                                  "Unknown target area \"Qq\" lines: 3",
                                  "Unknown country code \"QQQ\" lines: 1",
                                  "Unknown transmitter site \"QQQ\" lines: 1",
                                  "Unknown target area \"SQq\" lines: 1",
                                  "************** Unknown language code \"ABC\" lines: 1"};
    // One reader for both scans, so anything kept from the first scan would show in the second.
    ScheduleReader reader;
    for (int scan = 0; scan < 2; ++scan) {
        // Every scan tells again, also of lines an earlier scan has read.
        TestSupport::MessageRecorder recorder;
        const auto records =
            reader.readOnAir(content, QString(), utc("2026-12-12T10:00:00")).records;
        QCOMPARE(records.size(), 4);
        QCOMPARE(recorder.lines(QtWarningMsg), expected);
        // An unknown code in a list reads as Unknown beside the known ones; an unknown relay keeps
        // its code as both code and country name.
        QCOMPARE(records.at(0).language, "English, Unknown");
        QCOMPARE(records.at(1).targetArea, "Unknown");
        QCOMPARE(records.at(2).relayCountryCode, "QQQ");
        QCOMPARE(records.at(2).relayCountry, "QQQ");
    }
    // The day's scan tells as the list's does.
    TestSupport::MessageRecorder recorder;
    // readDay with the station filter and a date finds the same four lines and warns in the same
    // way.
    QCOMPARE(reader.readDay(content, "Navy", QDate(2026, 12, 12)).size(), 4);
    QCOMPARE(recorder.lines(QtWarningMsg), expected);
}

void TestScheduleReader::order_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("expected");

    // Bands go from the highest down, so the medium-wave 1386 kHz line comes last.
    QTest::newRow("bands from 11 m down")
        << line("6000", "0000-2400") + line("9420", "0000-2400") + line("15100", "0000-2400") +
               line("1386", "0000-2400") + line("25700", "0000-2400")
        << QStringList{"25700 00:00 Example Radio", "15100 00:00 Example Radio",
                       "9420 00:00 Example Radio", "6000 00:00 Example Radio",
                       "1386 00:00 Example Radio"};
    // Within a band the higher frequency comes first, compared as numbers, so 11774.7 falls below
    // 11775.
    QTest::newRow("numeric frequency, highest first")
        << line("11775", "0000-2400") + line("11774.7", "0000-2400") + line("11780", "0000-2400")
        << QStringList{"11780 00:00 Example Radio", "11775 00:00 Example Radio",
                       "11774.7 00:00 Example Radio"};
    // At 10:30 all three windows are on, including 2300-1200, which began the day before; they
    // then order by start time.
    QTest::newRow("then start time")
        << line("9420", "1000-1100") + line("9420", "0000-2400") + line("9420", "2300-1200")
        << QStringList{"9420 00:00 Example Radio", "9420 10:00 Example Radio",
                       "9420 23:00 Example Radio"};
    // Equal frequency and start keep the file's order, not alphabetical order of the names.
    QTest::newRow("then the file's order")
        << line("9420", "1000-1100", "", "Second") + line("9420", "1000-1100", "", "First")
        << QStringList{"9420 10:00 Second", "9420 10:00 First"};
}

void TestScheduleReader::order() {
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, expected);

    const auto records = read(header + lines, utc("2026-12-12T10:30:00"));
    QStringList found;
    for (const StationRecord &r : records)
        found << r.frequency + ' ' + r.time.left(5) + ' ' + r.name;
    QCOMPARE(found, expected);
    // The model's in-place rebuild walks the rows by the same order.
    for (int i = 1; i < records.size(); ++i) {
        QVERIFY(listedBefore(records.at(i - 1), records.at(i)));
        QVERIFY(!listedBefore(records.at(i), records.at(i - 1)));
    }
}

void TestScheduleReader::persistence_data() {
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QString>("instant");
    QTest::addColumn<bool>("onAir");

    // Summer (A) from the last Sunday of March, 2026-03-29; winter (B) from the last Sunday
    // of October, 2026-10-25.
    QTest::newRow("4 on a winter day")
        << QByteArray("4") << QByteArray("0000-2400") << "2026-12-12T10:00" << true;
    QTest::newRow("4 on a summer day")
        << QByteArray("4") << QByteArray("0000-2400") << "2026-06-13T10:00" << false;
    QTest::newRow("5 on a summer day")
        << QByteArray("5") << QByteArray("0000-2400") << "2026-06-13T10:00" << true;
    QTest::newRow("5 on a winter day")
        << QByteArray("5") << QByteArray("0000-2400") << "2026-12-12T10:00" << false;
    QTest::newRow("5 on the summer's first day")
        << QByteArray("5") << QByteArray("0000-2400") << "2026-03-29T00:00" << true;
    // At 23:59 before the switch it is still winter, so mark 4 is on.
    QTest::newRow("4 on the winter's last day")
        << QByteArray("4") << QByteArray("0000-2400") << "2026-03-28T23:59" << true;
    // The first day of winter turns mark 5 off from 00:00.
    QTest::newRow("5 on the winter's first day")
        << QByteArray("5") << QByteArray("0000-2400") << "2026-10-25T00:00" << false;
    QTest::newRow("1 in either") << QByteArray("1") << QByteArray("0000-2400") << "2026-12-12T10:00"
                                 << true;
    QTest::newRow("blanks around 5")
        << QByteArray(" 5 ") << QByteArray("0000-2400") << "2026-12-12T10:00" << false;
    // The part after midnight belongs to the day the transmission began on.
    QTest::newRow("5 after midnight into the winter")
        << QByteArray("5") << QByteArray("2300-0100") << "2026-10-25T00:30" << true;
    QTest::newRow("4 after midnight into the winter")
        << QByteArray("4") << QByteArray("2300-0100") << "2026-10-25T00:30" << false;
    // The same window at 00:30 on the first summer day began in winter, so mark 4 is on.
    QTest::newRow("4 after midnight into the summer")
        << QByteArray("4") << QByteArray("2300-0100") << "2026-03-29T00:30" << true;
}

void TestScheduleReader::persistence() {
    QFETCH(QByteArray, mark);
    QFETCH(QByteArray, window);
    QFETCH(QString, instant);
    QFETCH(bool, onAir);

    // Only the window and the mark vary, in a line with a relay remark in column 7.
    const auto records =
        read(header + "1386;" + window + ";;POL;Polskie Radio;PO;BLR;/LTU-v;" + mark + ";;\r\n",
             utc(instant + ":00"));
    QCOMPARE(records.size(), onAir ? 1 : 0);
}

void TestScheduleReader::otherBands_data() {
    QTest::addColumn<bool>("withOtherBands");
    QTest::addColumn<QStringList>("expected");

    // By default only in-band frequencies appear; with other bands the rest follow the last band,
    // highest first, and "abc" and "" never appear.
    QTest::newRow("left out by default") << false << QStringList{"49 m 6000", "LW 153"};
    QTest::newRow("after LW, highest first")
        << true << QStringList{"49 m 6000",  "LW 153",    "Other 26101", "Other 5860",
                               "Other 5070", "Other 152", "Other 16.3"};
}

void TestScheduleReader::otherBands() {
    QFETCH(bool, withOtherBands);
    QFETCH(QStringList, expected);

    QByteArray content = header;
    for (const char *frequency : {"16.3", "152", "153", "5070", "5860", "6000", "26101", "abc", ""})
        content += line(frequency, "0000-2400");
    ScheduleReader reader;
    // The same reader both ways: what one scan saw must not leak into the next.
    for (bool first : {!withOtherBands, withOtherBands}) {
        QStringList found;
        for (const StationRecord &record :
             reader.readOnAir(content, QString(), utc("2026-12-12T10:00:00"), first).records)
            found << record.band + ' ' + record.frequency;
        // Only the second scan is compared.
        if (first == withOtherBands)
            QCOMPARE(found, expected);
    }
}

void TestScheduleReader::homeCountryAndSite_data() {
    QTest::addColumn<QByteArray>("country");
    QTest::addColumn<QByteArray>("remark");
    QTest::addColumn<QString>("homeCountry");
    // Relay code, relay country and site, joined by "|".
    QTest::addColumn<QString>("site");
    // The site the codes name in the list, as a row says it; empty when none.
    QTest::addColumn<QString>("siteName");
    QTest::addColumn<QStringList>("warnings");

    // "/LTU-v" splits into relay code, that code's country and the site letter after the dash.
    QTest::newRow("relay with site") << QByteArray("POL") << QByteArray("/LTU-v") << "Poland"
                                     << "LTU|Lithuania|v"
                                     << "Viesintos, Lithuania" << QStringList();
    QTest::newRow("relay country alone")
        << QByteArray("G") << QByteArray("/UZB") << "United Kingdom"
        << "UZB|Uzbekistan|"
        << "Tashkent, Uzbekistan" << QStringList();
    QTest::newRow("site code alone") << QByteArray("CHN") << QByteArray("n") << "China"
                                     << "||n"
                                     << "Nanning (Guangxi) \"954\", China" << QStringList();
    // Cyprus has several sites and no default: the country alone, and nothing unknown.
    QTest::newRow("blanks around") << QByteArray(" B ") << QByteArray(" /CYP ") << "Brazil"
                                   << "CYP|Cyprus|"
                                   << "" << QStringList();
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << ""
                           << "||"
                           << "" << QStringList();
    // Unknown codes stand for themselves, and each is warned of once.
    QTest::newRow("unknown country") << QByteArray("QQQ") << QByteArray("/QQR-x") << "QQQ"
                                     << "QQR|QQR|x"
                                     << ""
                                     << QStringList{"Unknown country code \"QQQ\" lines: 1",
                                                    "Unknown country code \"QQR\" lines: 1",
                                                    "Unknown transmitter site \"QQR-x\" lines: 1"};
    // Everything after the first dash is the site code, so "m-2" stays whole and is unknown.
    QTest::newRow("site after the second dash")
        << QByteArray("D") << QByteArray("/AUT-m-2") << "Germany"
        << "AUT|Austria|m-2"
        << "" << QStringList{"Unknown transmitter site \"AUT-m-2\" lines: 1"};
    // "/AUT-" gives no site: Austria's default.
    QTest::newRow("dash without site") << QByteArray("D") << QByteArray("/AUT-") << "Germany"
                                       << "AUT|Austria|"
                                       << "Moosbrunn, Austria" << QStringList();
    // Without a country after it, "/" is no relay: the remark stays the site, as written.
    QTest::newRow("slash alone stays")
        << QByteArray("D") << QByteArray("/") << "Germany"
        << "||/"
        << "" << QStringList{"Unknown transmitter site \"D-/\" lines: 1"};
    QTest::newRow("slash and site stay")
        << QByteArray("D") << QByteArray("/-x") << "Germany"
        << "||/-x"
        << "" << QStringList{"Unknown transmitter site \"D-/-x\" lines: 1"};
    // The remark is decoded like the name, so the site code keeps its accent.
    QTest::newRow("accented site")
        << QByteArray("F") << QByteArray("/F-Iss\xe9") << "France"
        << QString::fromUtf8("F|France|Issé") << ""
        << QStringList{QString::fromUtf8("Unknown transmitter site \"F-Issé\" lines: 1")};
}

void TestScheduleReader::homeCountryAndSite() {
    QFETCH(QByteArray, country);
    QFETCH(QByteArray, remark);
    QFETCH(QString, homeCountry);
    QFETCH(QString, site);
    QFETCH(QString, siteName);
    QFETCH(QStringList, warnings);

    TestSupport::MessageRecorder recorder;
    // Country in column 3, remark in column 7, mark 1 in column 8.
    const auto records =
        read(header + "9420;0000-2400;;" + country + ";Example Radio;GR;Eu;" + remark + ";1;;\r\n",
             utc("2026-12-12T10:00:00"));
    QCOMPARE(records.size(), 1);
    const StationRecord &record = records.first();
    QCOMPARE(record.homeCountry, homeCountry);
    QCOMPARE(record.relayCountryCode + '|' + record.relayCountry + '|' + record.siteCode, site);
    // A record with no site object shows an empty site name.
    QCOMPARE(record.site ? record.site->text() : QString(), siteName);
    // The country field stays as written, blanks included, while the home country is looked up
    // after trimming.
    QCOMPARE(record.country, QString::fromLatin1(country));
    QCOMPARE(recorder.lines(QtWarningMsg), warnings);
}

void TestScheduleReader::oddFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("frequencies");

    const QByteArray good = "9420;0000-2400;;GRC;Example Radio;GR;Eu;;;;";
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("header only") << header << QStringList();
    QTest::newRow("header only without newline") << header.left(header.size() - 2) << QStringList();
    // The first line is always taken as the header, even when it looks like data.
    QTest::newRow("data-like first line is the header") << good + "\r\n" << QStringList();
    QTest::newRow("no final newline") << header + good << QStringList{"9420"};
    // LF line ends are read too; the header's content does not matter.
    QTest::newRow("LF line ends") << QByteArray("h\n") + good + "\n" +
                                         "9500;0000-2400;;G;R;E;Eu;;;;\n"
                                  << QStringList{"9500", "9420"};
    // A CR not followed by LF is part of the line, so the two lines read as one that gives no
    // record.
    QTest::newRow("lone CR stays inside the line")
        << header + good + "\r9500;0000-2400;;G;R;E;Eu;;;;\r\n"
        << QStringList();
    // Ten fields is too few; a twelfth field is read and ignored.
    QTest::newRow("ten fields") << header + "9420;0000-2400;;GRC;Example Radio;GR;Eu;;;\r\n"
                                << QStringList();
    QTest::newRow("twelve fields") << header + good + ";extra\r\n" << QStringList{"9420"};
    // The length 31 is passed because the literal holds a NUL that would end it as a C string;
    // that line gives no record.
    QTest::newRow("NUL byte in a line") << header +
                                               QByteArray("94\0"
                                                          "20;0000-2400;;G;R;E;Eu;;;;\r\n",
                                                          31) +
                                               good
                                        << QStringList{"9420"};
    // Quotes have no meaning: the semicolon inside them splits the name.
    QTest::newRow("quoted semicolon still cuts")
        << header + "9420;0000-2400;;GRC;\"Radio;Example\";GR;Eu;;;;\r\n"
        << QStringList{"9420"};
    // The oversized line is skipped and reading goes on with the next.
    QTest::newRow("1 MB line") << header + QByteArray(1 << 20, 'x') + "\r\n" + good
                               << QStringList{"9420"};
    QTest::newRow("1 MB of semicolons")
        << header + QByteArray(1 << 20, ';') + "\r\n" + good << QStringList{"9420"};
    QByteArray binary;
    // A fixed byte pattern, the same on every run.
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 7919) % 256));
    QTest::newRow("binary") << binary << QStringList();
}

void TestScheduleReader::oddFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, frequencies);

    TestSupport::MessageRecorder recorder;
    QStringList found;
    for (const StationRecord &record : read(content, utc("2026-12-12T10:00:00")))
        found << record.frequency;
    QCOMPARE(found, frequencies);
}

void TestScheduleReader::notARegularFile_data() {
    QTest::addColumn<QString>("kind");

    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
}

void TestScheduleReader::notARegularFile() {
    QFETCH(QString, kind);

    // A FIFO with no writer would block the open, and the start-up with it.
    QString odd = folder.filePath("odd-" + kind);
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir(folder.path()).mkpath("odd-folder/inside"));
    else
        odd = "/dev/zero";
    ScheduleReader reader;
    // Such a path gives no rows, error -1 and a text naming the path.
    QVERIFY(reader.readOnAir(odd, QString(), utc("2026-12-12T10:00:00")).records.isEmpty());
    QCOMPARE(reader.errorCode(), -1);
    QCOMPARE(reader.errorText(), "The database file is not a regular file! " + odd);
}

void TestScheduleReader::missingFile() {
    const QString missing = folder.filePath("nothing/eibi.csv");
    TestSupport::MessageRecorder recorder;
    ScheduleReader reader;
    QVERIFY(reader.readOnAir(missing, QString(), utc("2026-12-12T10:00:00")).records.isEmpty());
    QCOMPARE(reader.errorCode(), -1);
    QCOMPARE(reader.errorText(), "The database file does not exist! " + missing);
    // A missing file logs the start line but not the completion line.
    QCOMPARE(recorder.lines(QtDebugMsg),
             QStringList{"Start parsing on the air. Current UTC time: \"10:00\""});

    // A later good read clears the error, from a file or from bytes.
    TestSupport::writeFile(path, header);
    reader.readOnAir(path, QString(), utc("2026-12-12T10:00:00"));
    QCOMPARE(reader.errorCode(), 0);
    QVERIFY(reader.errorText().isEmpty());
    reader.readOnAir(missing, QString(), utc("2026-12-12T10:00:00"));
    QCOMPARE(reader.errorCode(), -1);
    // A readDay from bytes clears an error as well.
    reader.readDay(header, QString(), QDate(2026, 12, 12));
    QCOMPARE(reader.errorCode(), 0);
    QVERIFY(reader.errorText().isEmpty());
}

void TestScheduleReader::unreadableFileNamesItsPath() {
    // No descriptor left makes the open fail whoever runs the test, the superuser too.
    TestSupport::writeFile(path, header + line("9420", "0000-2400"));
    ScheduleReader reader;
    rlimit previous;
    getrlimit(RLIMIT_NOFILE, &previous);
    // dup returns the lowest free descriptor; closing it again leaves that number as the lowest
    // free one.
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    rlimit limited = previous;
    // With the soft limit at that number, every descriptor the open could get is at or above the
    // limit, so the open fails.
    limited.rlim_cur = rlim_t(lowestFree);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &limited), 0);
    const bool empty =
        reader.readOnAir(path, QString(), utc("2026-12-12T10:00:00")).records.isEmpty();
    // Restored before any check, since a failing QVERIFY returns at once and would leave the limit
    // lowered.
    setrlimit(RLIMIT_NOFILE, &previous);
    QVERIFY(empty);
    QCOMPARE(reader.errorCode(), -1);
    // The system's error text follows the path.
    QCOMPARE(reader.errorText(),
             "The database file cannot be read! " + path + ": Too many open files");
}

void TestScheduleReader::logLinesAndSummary() {
    TestSupport::writeFile(path, header + line("9420", "0000-2400") + line("9500", "0000-2400"));
    TestSupport::MessageRecorder recorder;
    ScheduleReader reader;
    const OnAirScan scan = reader.readOnAir(path, QString(), utc("2026-12-12T09:05:00"));
    QCOMPARE(scan.records.size(), 2);
    // clock is the instant as HH:mm.
    QCOMPARE(scan.clock, "09:05");

    const QStringList lines = recorder.lines(QtDebugMsg);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), "Start parsing on the air. Current UTC time: \"09:05\"");
    // The second debug line reports the scan's own milliseconds.
    QCOMPARE(lines.at(1), "Parsing complete, ms: " + QString::number(scan.milliseconds));

    // An empty schedule is a scan of no rows, not a failure.
    TestSupport::writeFile(path, header);
    // A header-only file is a scan of no rows and no error.
    QVERIFY(reader.readOnAir(path, QString(), utc("2026-12-12T09:05:00")).records.isEmpty());
    QCOMPARE(reader.errorCode(), 0);

    // Bytes are read as a file is, with the same lines.
    recorder.clear();
    // Cleared before, so only the bytes scan's lines are compared.
    const OnAirScan fromBytes =
        reader.readOnAir(header + line("9420", "0000-2400"), QString(), utc("2026-12-12T09:05:00"));
    QCOMPARE(fromBytes.records.size(), 1);
    QCOMPARE(recorder.lines(QtDebugMsg),
             QStringList({"Start parsing on the air. Current UTC time: \"09:05\"",
                          "Parsing complete, ms: " + QString::number(fromBytes.milliseconds)}));
}

void TestScheduleReader::absurdLinesAreSkippedWithOneWarning() {
    // A station name of 1 MiB, and a line of nothing but semicolons, among good lines.
    const QByteArray semicolons(3 * 1024 * 1024, ';');
    TestSupport::writeFile(path, header + line("9420", "0000-2400") +
                                     line("9500", "0000-2400", "", QByteArray(1 << 20, 'N')) +
                                     semicolons + "\r\n" + line("9600", "0000-2400"));
    // Both kinds of scan skip the same lines and sum them in a single warning.
    for (bool day : {false, true}) {
        TestSupport::MessageRecorder recorder;
        ScheduleReader reader;
        QStringList frequencies;
        if (day) {
            for (const DayTransmission &t : reader.readDay(path, QString(), QDate(2026, 12, 12)))
                frequencies << t.record.frequency;
        } else {
            for (const StationRecord &r :
                 reader.readOnAir(path, QString(), utc("2026-12-12T10:00:00")).records)
                frequencies << r.frequency;
        }
        // The two good lines, highest frequency first.
        QCOMPARE(frequencies, QStringList({"9600", "9420"}));
        QCOMPARE(recorder.lines(QtWarningMsg),
                 QStringList{"Skipped lines longer than 4096 bytes: 2"});
    }
}

void TestScheduleReader::longFieldIsClipped() {
    // Under the line bound, but far past any real name: clipped, and found by its clipped form.
    const QByteArray name = "Radio " + QByteArray(3000, 'N');
    // The name is clipped to its first 256 bytes.
    const QString clipped = QString::fromLatin1(name.left(256));
    const auto records =
        read(header + line("9420", "0000-2400", "", name), utc("2026-12-12T10:00:00"));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().name, clipped);
    // Filtering by the clipped form finds the row.
    QCOMPARE(read(header + line("9420", "0000-2400", "", name), utc("2026-12-12T10:00:00"), clipped)
                 .size(),
             1);
}

void TestScheduleReader::realSeason_data() {
    QTest::addColumn<QString>("instant");
    QTest::addColumn<QString>("station");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Records as name|frequency|band|time|language|country|target area|home country|relay
    // code|relay country|site.
    const QString bbcEnglish =
        "BBC|639|MW|14:00 - 14:30|English|G|Middle East|United Kingdom|CYP|Cyprus|";
    const QString bbcArabic =
        "BBC|639|MW|14:00 - 14:30|Arabic|G|Middle East|United Kingdom|CYP|Cyprus|";
    // A window from 21:30 to 15:00 the next day crosses midnight.
    const QString pastMidnight =
        "CNR1 Jammer/Firedrake|21550|13 m|21:30 - 15:00|Mandarin|CHN|China|China|||d";
    const QString accented = QString::fromUtf8(
        "Rádio Inconfidência|15190|19 m|00:00 - 24:00|Portuguese|B|Brazil|Brazil|||c");
    // A line that runs on Saturdays only, present on the Saturday and absent on the Monday.
    const QString saturdayOnly = "Trans World Radio|1467|MW|14:00 - 14:15|Kangri|IND|South "
                                 "Asia|India|KGZ|Kyrgyzstan|";

    // Inside the 60 m band since it reaches 5060 kHz; a teletype station in it is no broadcast.
    const QString rebelde = "Radio Rebelde|5025|60 m|00:00 - 24:00|Spanish/Castellano|CUB|"
                            "Caribbean, Gulf of Mexico, Florida Waters|Cuba|||q";
    const QString teletypeIn60m =
        "NSS US Navy|4985|60 m|00:00 - 24:00|Teletype|USA|North America|United States|||a";

    QTest::newRow("Saturday afternoon")
        << "2026-06-13T14:10"
        << "" << 469 << QStringList{bbcEnglish, pastMidnight, accented, saturdayOnly, rebelde}
        << QStringList{bbcArabic, teletypeIn60m};
    QTest::newRow("Monday afternoon") << "2026-06-15T14:10"
                                      << "" << 465 << QStringList{bbcArabic, pastMidnight, accented}
                                      << QStringList{bbcEnglish, saturdayOnly};
    // The station filter keeps 8 rows at that instant.
    QTest::newRow("Saturday, BBC only")
        << "2026-06-13T14:10"
        << "BBC" << 8 << QStringList{bbcEnglish} << QStringList{accented};
    // After midnight the reading day is the day before.
    QTest::newRow("July, after midnight") << "2026-07-04T00:30"
                                          << "" << 422 << QStringList{accented} << QStringList();
    QTest::newRow("December, after midnight") << "2026-12-12T00:30"
                                              << "" << 416 << QStringList() << QStringList();
}

void TestScheduleReader::realSeason() {
    QFETCH(QString, instant);
    QFETCH(QString, station);
    QFETCH(int, count);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    ScheduleReader reader;
    TestSupport::MessageRecorder recorder;
    // Read from the bundled file by path.
    const auto records =
        reader.readOnAir(TestSupport::dataPath("sked-a26.csv"), station, utc(instant + ":00"))
            .records;
    QCOMPARE(reader.errorCode(), 0);
    QCOMPARE(records.size(), count);
    QStringList all;
    for (const StationRecord &r : records)
        all << describe(r);
    // QVERIFY2 prints the record that was missing or present when the check fails.
    for (const QString &record : present)
        QVERIFY2(all.contains(record), qPrintable(record));
    for (const QString &record : absent)
        QVERIFY2(!all.contains(record), qPrintable(record));
}

void TestScheduleReader::realLines_data() {
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QString>("instant");
    QTest::addColumn<bool>("withOtherBands");
    QTest::addColumn<QStringList>("expected");

    // Lines as the bundled season has them; where it has no example of a case, one of its
    // lines changed only in the way named.
    const QByteArrayList polish = {"1386;1530-1600;;POL;Polskie Radio;PO;BLR;/LTU-v;5;;",
                                   "1386;1530-1600;;POL;Polskie Radio;D;EEu;/LTU-v;4;;"};
    const QString polishRecord = "Polskie Radio|1386|MW|15:30 - 16:00|Polish|POL|Belarus|Poland|"
                                 "LTU|Lithuania|v";
    const QString germanRecord = "Polskie Radio|1386|MW|15:30 - 16:00|German|POL|East Europe "
                                 "(often including North Africa/Middle East)|Poland|"
                                 "LTU|Lithuania|v";
    QTest::newRow("Polskie Radio pair: summer")
        << polish << "2026-06-13T15:45" << false << QStringList{polishRecord};
    QTest::newRow("Polskie Radio pair: winter")
        << polish << "2026-12-12T15:45" << false << QStringList{germanRecord};

    const QByteArrayList bbc = {"639;1430-1500;;G;BBC;E;ME;/CYP;1;;",
                                "639;1500-1530;;G;BBC;A;ME;/CYP;1;;"};
    // At 15:00 the 1430-1500 line has ended and the 1500-1530 one has begun.
    QTest::newRow("boundary minute: the earlier one has ended")
        << bbc << "2026-06-13T15:00" << false
        << QStringList{"BBC|639|MW|15:00 - 15:30|Arabic|G|Middle East|United Kingdom|CYP|Cyprus|"};
    QTest::newRow("boundary minute: the minute before")
        << bbc << "2026-06-13T14:59" << false
        << QStringList{"BBC|639|MW|14:30 - 15:00|English|G|Middle East|United Kingdom|CYP|Cyprus|"};

    // A target area code that is a country code reads as that country's name.
    QTest::newRow("country as the target")
        << QByteArrayList{"11775;1000-1100;;CHN;China National Radio 6;HK;CHN;n;1;;"}
        << "2026-06-13T10:30" << false
        << QStringList{"China National Radio 6|11775|25 m|10:00 - 11:00|Hakka|CHN|China|China|||n"};
    // A list of language codes reads as their names joined by ", ".
    QTest::newRow("code list")
        << QByteArrayList{"531;0450-1330;;ALG;R.Algiers Int.;A,F;NAf;fk;1;;"} << "2026-06-13T10:30"
        << false
        << QStringList{"R.Algiers Int.|531|MW|04:50 - 13:30|Arabic, French|ALG|North "
                       "Africa|Algeria|||fk"};
    // 2514 kHz lies outside the bands, so it appears only with other bands, labelled Other.
    QTest::newRow("code list outside the bands")
        << QByteArrayList{"2514;0000-2400;;CAN;VCS Halifax Radio;E,F;ENA;sm;1;;"}
        << "2026-06-13T10:30" << true
        << QStringList{"VCS Halifax Radio|2514|Other|00:00 - 24:00|English, French|CAN|Eastern "
                       "North America|Canada|||sm"};

    // Utility stations are no broadcasts, also inside a band; the 60 m band reaches 5060 kHz.
    const QByteArray rebelde = "5025;0000-2400;irr;CUB;Radio Rebelde;S;Car;q;1;;[0726]";
    const QByteArray wwv = "5000;0000-2400;;USA;WWV Colorado (m.ann.);-TS;USA;fb;1;;[0526]";
    const QByteArray navy = "4985;0000-2400;;USA;NSS US Navy;-TY;NAm;a;1;;[0823]";
    const QString rebeldeRecord =
        "Radio Rebelde|5025|60 m|00:00 - 24:00|Spanish/Castellano|CUB|Caribbean, Gulf of Mexico, "
        "Florida Waters|Cuba|||q";
    const QString wwvRecord =
        "WWV Colorado (m.ann.)|5000|Other|00:00 - 24:00|Time|USA|United States|United States|||fb";
    const QString navyRecord =
        "NSS US Navy|4985|Other|00:00 - 24:00|Teletype|USA|North America|United States|||a";
    // 5025 kHz falls inside the 60 m band.
    QTest::newRow("5025 kHz broadcaster in 60 m")
        << QByteArrayList{rebelde} << "2026-06-13T10:30" << false << QStringList{rebeldeRecord};
    // The -TY and -TS lines also fall inside the band, but their utility codes keep them out by
    // default.
    QTest::newRow("time signal and teletype left out")
        << QByteArrayList{navy, wwv, rebelde} << "2026-06-13T10:30" << false
        << QStringList{rebeldeRecord};
    // With other bands they follow the band rows, highest first: 5000 before 4985.
    QTest::newRow("time signal and teletype under Other")
        << QByteArrayList{navy, wwv, rebelde} << "2026-06-13T10:30" << true
        << QStringList{rebeldeRecord, wwvRecord, navyRecord};
    // The station name is trimmed.
    QTest::newRow("padded name (blanks added)")
        << QByteArrayList{"639;1430-1500;;G;  BBC ;E;ME;/CYP;1;;"} << "2026-06-13T14:45" << false
        << QStringList{"BBC|639|MW|14:30 - 15:00|English|G|Middle East|United Kingdom|CYP|Cyprus|"};
    // The short time is padded, and We-Mo includes the Saturday.
    QTest::newRow("short time (leading zero dropped)")
        << QByteArrayList{"7385;930-1000;We-Mo;CHN;Xizang RTV;TB;CHN;t;1;;"} << "2026-06-13T09:45"
        << false << QStringList{"Xizang RTV|7385|41 m|09:30 - 10:00|Tibetan|CHN|China|China|||t"};
}

void TestScheduleReader::realLines() {
    QFETCH(QByteArrayList, lines);
    QFETCH(QString, instant);
    QFETCH(bool, withOtherBands);
    QFETCH(QStringList, expected);

    // Lines joined with CRLF and ended with one.
    const QByteArray content = header + lines.join("\r\n") + "\r\n";
    ScheduleReader reader;
    TestSupport::MessageRecorder recorder;
    QStringList found;
    for (const StationRecord &r :
         reader.readOnAir(content, QString(), utc(instant + ":00"), withOtherBands).records)
        found << describe(r);
    QCOMPARE(found, expected);
    QVERIFY(recorder.lines(QtWarningMsg).isEmpty());
    // A row's arrow asks for its own name, and finds its row.
    const QString name = expected.first().section('|', 0, 0);
    QCOMPARE(reader.readOnAir(content, name, utc(instant + ":00"), withOtherBands).records.size(),
             1);
}

void TestScheduleReader::countsMatchASimpleReading_data() {
    QTest::addColumn<QString>("instant");
    QTest::addColumn<bool>("withOtherBands");

    // Instants around the season changes, midnight, a minute boundary and the new year, each read
    // with and without other bands.
    for (const char *instant : {"2026-06-13T14:10", "2026-06-06T11:31", "2026-06-13T15:00",
                                "2026-06-15T00:30", "2026-03-29T00:30", "2026-10-25T00:30",
                                "2026-10-24T23:59", "2026-12-12T12:07", "2027-01-01T00:00"}) {
        QTest::newRow(instant) << QString(instant) << false;
        QTest::newRow(qPrintable(QString(instant) + ", other bands")) << QString(instant) << true;
    }
}

void TestScheduleReader::countsMatchASimpleReading() {
    QFETCH(QString, instant);
    QFETCH(bool, withOtherBands);

    // Every value the season has in a column the rules read, in a few thousand lines.
    static const QByteArray variety =
        ScheduleFixture::ruleVariety(TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")));
    const QDateTime at = utc(instant + ":00");
    ScheduleReader reader;
    TestSupport::MessageRecorder recorder;
    const int count = reader.readOnAir(variety, QString(), at, withOtherBands).records.size();
    // The reader and the independent reading must agree exactly.
    QCOMPARE(count, SimpleReading::count(variety, at, withOtherBands));
    // Over 100 rows, so agreement is not two empty results.
    QVERIFY(count > 100);
}

// The same instants and settings as countsMatchASimpleReading.
void TestScheduleReader::fewRowsReadUnknown_data() {
    countsMatchASimpleReading_data();
}

void TestScheduleReader::fewRowsReadUnknown() {
    QFETCH(QString, instant);
    QFETCH(bool, withOtherBands);

    ScheduleReader reader;
    TestSupport::MessageRecorder recorder;
    const auto records = reader
                             .readOnAir(TestSupport::dataPath("sked-a26.csv"), QString(),
                                        utc(instant + ":00"), withOtherBands)
                             .records;
    int unknown = 0;
    for (const StationRecord &r : records) {
        if (describe(r).contains("Unknown"))
            ++unknown;
    }
    // Fewer than one row in a hundred may hold Unknown anywhere in its description: unknown * 100
    // < size.
    QVERIFY2(unknown * 100 < records.size(),
             qPrintable(QString("%1 of %2 rows").arg(unknown).arg(records.size())));
}

void TestScheduleReader::bytesAndFileReadAlike() {
    const QString season = TestSupport::dataPath("sked-a26.csv");
    const QByteArray bytes = TestSupport::readFile(season);
    const QDateTime at = utc("2026-06-13T14:10:00");
    TestSupport::MessageRecorder quiet;
    // Two readers, so neither can answer from what the other kept.
    ScheduleReader fromFile;
    ScheduleReader fromBytes;
    const auto fileRecords = fromFile.readOnAir(season, QString(), at, true).records;
    // 1586 rows at that instant with other bands included.
    QCOMPARE(fileRecords.size(), 1586);
    // Records from the file and from the bytes compare equal as whole lists.
    QVERIFY(fileRecords == fromBytes.readOnAir(bytes, QString(), at, true).records);
    const auto fileDay = fromFile.readDay(season, "BBC", at.date());
    const auto bytesDay = fromBytes.readDay(bytes, "BBC", at.date());
    QCOMPARE(fileDay.size(), bytesDay.size());
    QVERIFY(!fileDay.isEmpty());
    // Each day transmission matches in record, start minute and end minute.
    for (int i = 0; i < fileDay.size(); ++i) {
        QCOMPARE(describe(fileDay.at(i).record), describe(bytesDay.at(i).record));
        QCOMPARE(fileDay.at(i).startMinute, bytesDay.at(i).startMinute);
        QCOMPARE(fileDay.at(i).endMinute, bytesDay.at(i).endMinute);
    }
}

void TestScheduleReader::changedLinesAreReadAfresh() {
    // A reader keeps the records of the lines it has read, by where they stand; a line of
    // the same place and length but other bytes is another line.
    const QDateTime at = utc("2026-12-12T10:00:00");
    ScheduleReader reader;
    const QByteArray first = header + line("9420", "0000-2400", "", "Radio One");
    const QByteArray second = header + line("9420", "0000-2400", "", "Radio Two");
    // Both names have the same length, so the lines stand at the same place with the same size.
    QCOMPARE(reader.readOnAir(first, QString(), at).records.value(0).name, "Radio One");
    QCOMPARE(reader.readOnAir(second, QString(), at).records.value(0).name, "Radio Two");
    // Back on the first bytes, readDay reads the name that stands there.
    QCOMPARE(reader.readDay(first, QString(), at.date()).value(0).record.name, "Radio One");
}

void TestScheduleReader::anotherScheduleOfTheSameSizeIsReadAfresh_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("ranged"); // within 5 kHz of 9420 only
    QTest::addColumn<QStringList>("names");
    const QByteArray other = line("6000", "0000-2400", "", "Other Radio");
    // The before line is off at 10:30 and the after line on.
    QTest::newRow("another window")
        << header + line("9420", "0000-0100") + other << header + line("9420", "1000-1100") + other
        << false << QStringList{"Example Radio", "Other Radio"};
    QTest::newRow("another window, ranged")
        << header + line("9420", "0000-0100") + other << header + line("9420", "1000-1100") + other
        << true << QStringList{"Example Radio"};
    // 7300 kHz lies outside 9415 to 9425 kHz, 9421 kHz inside.
    QTest::newRow("another frequency, ranged")
        << header + line("7300", "1000-1100") + other << header + line("9421", "1000-1100") + other
        << true << QStringList{"Example Radio"};
    // The opposite: the line leaves the range.
    QTest::newRow("moved out of the range")
        << header + line("9421", "1000-1100") + other << header + line("7300", "1000-1100") + other
        << true << QStringList{};
    // Same total bytes, but the line break moved: AB and CDEF against ABCD and EF.
    QTest::newRow("lines cut elsewhere")
        << header + line("9420", "1000-1100", "", "AB") + line("9420", "1000-1100", "", "CDEF")
        << header + line("9420", "1000-1100", "", "ABCD") + line("9420", "1000-1100", "", "EF")
        << false << QStringList{"ABCD", "EF"};
}

// What a reader knows of a schedule's lines is known of those bytes alone: a file written
// again with as many bytes, read by the reader that read it before and by a new one, is read
// as the new file.
void TestScheduleReader::anotherScheduleOfTheSameSizeIsReadAfresh() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(bool, ranged);
    QFETCH(QStringList, names);
    // A precondition of each row: both schedules have the same size.
    QCOMPARE(after.size(), before.size());
    const QDateTime at = utc("2026-12-12T10:30:00");
    auto namesOf = [](const OnAirScan &scan) {
        QStringList found;
        for (const StationRecord &record : scan.records)
            found << record.name;
        return found;
    };
    ScheduleReader earlier;
    // Only 9415 to 9425 kHz is read.
    if (ranged)
        earlier.setFrequencyRange(9415, 9425);
    TestSupport::writeFile(path, before);
    // The first read must differ from the expected names, so the later reads cannot pass by
    // repeating it.
    QVERIFY(namesOf(earlier.readOnAir(path, QString(), at)) != names);

    TestSupport::writeFile(path, after);
    ScheduleReader later;
    if (ranged)
        later.setFrequencyRange(9415, 9425);
    // A new reader gets the new names.
    QCOMPARE(namesOf(later.readOnAir(path, QString(), at)), names);
    // The reader that read the old file gives the new names, from the rewritten file and from its
    // bytes alike.
    QCOMPARE(namesOf(earlier.readOnAir(path, QString(), at)), names);
    QCOMPARE(namesOf(earlier.readOnAir(after, QString(), at)), names);
}

KELVARA_TEST_MAIN(TestScheduleReader)
#include "tst_schedulereader.moc"
