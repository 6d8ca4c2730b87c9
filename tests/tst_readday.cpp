// A station's transmissions on UTC days: each line's minutes on a day, split at its edges,
// with the days, dates and season of the day each part belongs to; minute for minute what the
// on-the-air scan says; and where the next transmissions begin.
#include "schedulefixture.h"
#include "schedulereader.h"
#include "testsupport.h"

#include <QTemporaryDir>

namespace {

using ScheduleFixture::header;

// A line of the Example Radio with the given columns; rest is "P;start;stop".
QByteArray line(const QByteArray &frequency, const QByteArray &window, const QByteArray &days,
                const QByteArray &rest = ";;") {
    // Columns after the days are fixed; the default rest leaves the last three columns empty, and
    // each row ends with a semicolon and CRLF.
    return frequency + ';' + window + ';' + days + ";GRC;Example Radio;GR;Eu;;" + rest + ";\r\n";
}

// "frequency start-end" per part, minutes of the day, in the order given.
QStringList parts(const QList<DayTransmission> &day) {
    // Kept in the order readDay returned the parts, so each comparison checks the order as well as
    // the content.
    QStringList texts;
    for (const DayTransmission &t : day)
        texts << QStringLiteral("%1 %2-%3")
                     .arg(t.record.frequency)
                     .arg(t.startMinute)
                     .arg(t.endMinute);
    return texts;
}

QString season() {
    // The real season file, read again by each test that needs it rather than held in a member.
    return TestSupport::dataPath("sked-a26.csv");
}

} // namespace

// Tests of readDay, readDays, startsAfter and the frequency range, checked against fixed
// expectations, against each other and against readOnAir.
class TestReadDay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void partsOfTheDay_data();
    void partsOfTheDay();
    void onlyTheStationInTheListsOrder();
    void otherBandsOnlyWhenAsked();
    void missingFileGivesNothing();
    void severalDaysFromOneReading_data();
    void severalDaysFromOneReading();
    void agreesWithTheOnAirScanMinuteForMinute_data();
    void agreesWithTheOnAirScanMinuteForMinute();
    void startsAfter_data();
    void startsAfter();
    void frequencyRangeKeepsOnlyItsLines_data();
    void frequencyRangeKeepsOnlyItsLines();

private:
    // Only used to build the path of a file that is never written, for the missing-file case.
    QTemporaryDir folder;
    // The Example Radio lines built from the real season by ScheduleFixture::ruleVariety; filled
    // once in initTestCase and shared by the severalDays and on-air rows.
    QByteArray variety;
};

void TestReadDay::initTestCase() {
    QVERIFY(folder.isValid());
    // Built once here because two data-driven tests use it for every row.
    variety = ScheduleFixture::ruleVariety(TestSupport::readFile(season()));
}

void TestReadDay::partsOfTheDay_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("expected");
    // 2026-06-13 is a Saturday, so the next two dates are Sunday and Monday.
    const QDate saturday(2026, 6, 13);
    const QDate sunday(2026, 6, 14);
    const QDate monday(2026, 6, 15);

    // 0800 is 8 × 60 = 480 and 1000 is 600; the end minute is not part of the transmission, as the
    // on-air comparison's start <= minute < end shows.
    QTest::newRow("a window") << line("9420", "0800-1000", "") << saturday
                              << QStringList{"9420 480-600"};
    QTest::newRow("the whole day")
        << line("9420", "0000-2400", "") << saturday << QStringList{"9420 0-1440"};
    // A window with no end is one minute long: 12 × 60 = 720 up to 721.
    QTest::newRow("one minute") << line("9420", "1200", "") << saturday
                                << QStringList{"9420 720-721"};
    // A daily line gives two parts on one day: the previous day's broadcast from 0 to 60 and
    // today's from 1380 to the day's end at 1440, listed by start.
    QTest::newRow("across midnight, split at both edges")
        << line("9420", "2300-0100", "") << saturday << QStringList{"9420 0-60", "9420 1380-1440"};
    // An end of 0000 is read as the day's end, so no part appears after midnight.
    QTest::newRow("ending at midnight")
        << line("9420", "2300-0000", "") << saturday << QStringList{"9420 1380-1440"};
    QTest::newRow("weekdays only, on a Saturday")
        << line("9420", "0800-0900", "Mo-Fr") << saturday << QStringList();
    QTest::newRow("weekdays only, on a Monday")
        << line("9420", "0800-0900", "Mo-Fr") << monday << QStringList{"9420 480-540"};
    // After midnight the Saturday broadcast goes on into Sunday morning.
    QTest::newRow("Saturdays across midnight, on Saturday")
        << line("9420", "2300-0100", "Sa") << saturday << QStringList{"9420 1380-1440"};
    QTest::newRow("Saturdays across midnight, on Sunday")
        << line("9420", "2300-0100", "Sa") << sunday << QStringList{"9420 0-60"};
    // The dates begin on 14 June, the Sunday, so the Saturday has nothing.
    QTest::newRow("dates from the next day")
        << line("9420", "0800-0900", "", ";1406;3010") << saturday << QStringList();
    QTest::newRow("dates from that day")
        << line("9420", "0800-0900", "", ";1406;3010") << sunday << QStringList{"9420 480-540"};
    // The dates end on 13 June, yet Sunday's 0-60 part belongs to Saturday's broadcast and is
    // still shown.
    QTest::newRow("across midnight, the dates of the day before")
        << line("9420", "2300-0100", "", ";0101;1306") << sunday << QStringList{"9420 0-60"};
    // The winter begins on 25 October: the night before is the summer's to its end.
    QTest::newRow("summer only, across midnight into the winter")
        << line("9420", "2300-0100", "", "5;;") << QDate(2026, 10, 25) << QStringList{"9420 0-60"};
    QTest::newRow("inactive") << line("9420", "0800-0900", "", "8;;") << saturday << QStringList();
    // The bad window yields no part, and the checks below require no error code and no warning for
    // it.
    QTest::newRow("unreadable window")
        << line("9420", "08x0-0900", "") << saturday << QStringList();
}

void TestReadDay::partsOfTheDay() {
    QFETCH(QByteArray, lines);
    QFETCH(QDate, day);
    QFETCH(QStringList, expected);
    ScheduleReader reader;
    // An unreadable window is the list's to warn of, not the day's.
    TestSupport::MessageRecorder recorder;
    // readDay takes the whole list's bytes, the station name and the UTC day.
    QCOMPARE(parts(reader.readDay(header + lines, "Example Radio", day)), expected);
    QCOMPARE(reader.errorCode(), 0);
    QVERIFY(recorder.lines(QtWarningMsg).isEmpty());
    // A second reading of the same bytes gives the records the first one made.
    QCOMPARE(parts(reader.readDay(header + lines, "Example Radio", day)), expected);
}

// Another Radio's line shares a frequency with Example Radio's lines, but a reading for one
// station must leave it out.
void TestReadDay::onlyTheStationInTheListsOrder() {
    const QByteArray schedule = header + line("9420", "1800-1900", "") +
                                line("15500", "1000-1100", "") + line("9420", "0600-0700", "") +
                                "9420;0000-2400;;GRC;Another Radio;GR;Eu;/CYP-a;;;\r\n" +
                                line("1350", "2000-2100", "");
    ScheduleReader reader;
    const QList<DayTransmission> day =
        reader.readDay(schedule, "Example Radio", QDate(2026, 6, 13));
    // The list's order (by band, high frequencies first), then by start.
    QCOMPARE(parts(day),
             QStringList({"15500 600-660", "9420 360-420", "9420 1080-1140", "1350 1200-1260"}));
    const StationRecord &first = day.first().record;
    QCOMPARE(first.name, "Example Radio");
    // The band and the "HH:mm - HH:mm" time are derived from the frequency and the window, not
    // copied from a column.
    QCOMPARE(first.band, "19 m");
    QCOMPARE(first.time, "10:00 - 11:00");
    QCOMPARE(first.language, "Greek");
    QCOMPARE(first.targetArea, "Europe (often including North Africa/Middle East)");
    const QList<DayTransmission> another =
        reader.readDay(schedule, "Another Radio", QDate(2026, 6, 13));
    QCOMPARE(another.size(), 1);
    // The /CYP-a column is split into the transmitter's site and the last field shown here.
    QCOMPARE(ScheduleFixture::describe(another.first().record),
             "Another Radio|9420|31 m|00:00 - 24:00|Greek|GRC|Europe (often including North "
             "Africa/Middle East)|Greece|CYP|Cyprus|a");
}

// 4625 kHz lies outside the bands the plain reading keeps; with the last argument true it is added
// after the banded lines, with band "Other".
void TestReadDay::otherBandsOnlyWhenAsked() {
    const QByteArray schedule =
        header + line("9420", "0800-0900", "") + line("4625", "0000-2400", "");
    ScheduleReader reader;
    QCOMPARE(parts(reader.readDay(schedule, "Example Radio", QDate(2026, 6, 13))),
             QStringList{"9420 480-540"});
    const QList<DayTransmission> all =
        reader.readDay(schedule, "Example Radio", QDate(2026, 6, 13), true);
    QCOMPARE(parts(all), QStringList({"9420 480-540", "4625 0-1440"}));
    QCOMPARE(all.last().record.band, "Other");
}

// readDay here gets a path as a QString rather than bytes, and the missing file sets errorCode to
// -1 with the path in the text.
void TestReadDay::missingFileGivesNothing() {
    ScheduleReader reader;
    const QString absent = folder.filePath("absent.csv");
    QVERIFY(reader.readDay(absent, "Example Radio", QDate(2026, 6, 13)).isEmpty());
    QCOMPARE(reader.errorCode(), -1);
    QCOMPARE(reader.errorText(), "The database file does not exist! " + absent);
    // One empty list for each day asked for.
    const auto days = reader.readDays(absent, "Example Radio", QDate(2026, 6, 13), 2);
    QCOMPARE(days.size(), 2);
    QVERIFY(days.at(0).isEmpty() && days.at(1).isEmpty());
}

void TestReadDay::severalDaysFromOneReading_data() {
    QTest::addColumn<QDate>("firstDay");
    QTest::addColumn<int>("dayCount");
    QTest::addColumn<bool>("withOtherBands");

    QTest::newRow("a weekend") << QDate(2026, 6, 13) << 2 << false;
    QTest::newRow("into the winter, other bands") << QDate(2026, 10, 23) << 4 << true;
    QTest::newRow("the turn of the year") << QDate(2026, 12, 31) << 2 << false;
    // With no days, readDays must return an empty list and the loop below does not run.
    QTest::newRow("no day") << QDate(2026, 6, 13) << 0 << false;
}

void TestReadDay::severalDaysFromOneReading() {
    QFETCH(QDate, firstDay);
    QFETCH(int, dayCount);
    QFETCH(bool, withOtherBands);

    // Reused after the byte reading for the file reading below, so any state it keeps between
    // readings is exercised too.
    ScheduleReader reader;
    const TestSupport::MessageRecorder quiet;
    const auto days = reader.readDays(variety, "Example Radio", firstDay, dayCount, withOtherBands);
    QCOMPARE(days.size(), dayCount);
    for (int i = 0; i < dayCount; ++i) {
        // A fresh reader per day, so each single-day result owes nothing to an earlier reading.
        ScheduleReader single;
        const auto day =
            single.readDay(variety, "Example Radio", firstDay.addDays(i), withOtherBands);
        // Each row's dates must have at least one Example Radio transmission in the variety lines,
        // or the comparison would prove nothing.
        QVERIFY(!day.isEmpty());
        QCOMPARE(parts(days.at(i)), parts(day));
        for (int k = 0; k < day.size(); ++k)
            QVERIFY(days.at(i).at(k).record == day.at(k).record);
    }
    // A file is read as its bytes are.
    QTemporaryDir files;
    const QString path = files.filePath("eibi.csv");
    // The same bytes written to a file; reading by path must give the same parts as reading the
    // bytes.
    TestSupport::writeFile(path, variety);
    const auto fromFile =
        reader.readDays(path, "Example Radio", firstDay, dayCount, withOtherBands);
    QCOMPARE(fromFile.size(), dayCount);
    for (int i = 0; i < dayCount; ++i)
        QCOMPARE(parts(fromFile.at(i)), parts(days.at(i)));
}

void TestReadDay::agreesWithTheOnAirScanMinuteForMinute_data() {
    QTest::addColumn<QByteArray>("schedule");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("withOtherBands");

    // The real season's lines of a station, which are all that a station's scans read.
    const QByteArray real = TestSupport::readFile(season());
    // Keeps just the named station's lines from the real season, so each row scans a small list.
    auto of = [&real](const char *station) {
        return ScheduleFixture::stationLines(real, {QByteArray(station)});
    };
    QTest::newRow("BBC, a Saturday") << of("BBC") << "BBC" << QDate(2026, 6, 13) << false;
    // Weekday evenings that run past midnight, outside the bands: Friday's goes on into
    // Saturday, Saturday's does not into Sunday.
    QTest::newRow("Voice of America, a Saturday")
        << of("Voice of America") << "Voice of America" << QDate(2026, 6, 27) << true;
    QTest::newRow("WMLK Bethel, a Sunday")
        << of("WMLK Bethel, PA") << "WMLK Bethel, PA" << QDate(2026, 6, 14) << true;
    QTest::newRow("Voice of Korea, a Monday")
        << of("Voice of Korea") << "Voice of Korea" << QDate(2026, 6, 15) << false;
    // The season changes over on 25 October: the day before is still the summer's.
    QTest::newRow("Trans World Radio, the first winter day")
        << of("Trans World Radio") << "Trans World Radio" << QDate(2026, 10, 25) << true;
    QTest::newRow("E11 Polish Spy Numbers, with the other bands")
        << of("E11 Polish Spy Numbers") << "E11 Polish Spy Numbers" << QDate(2026, 6, 17) << true;
    // Every value of the season's rule columns, on the first winter day.
    QTest::newRow("every rule value, the first winter day")
        << variety << "Example Radio" << QDate(2026, 10, 25) << true;
}

void TestReadDay::agreesWithTheOnAirScanMinuteForMinute() {
    QFETCH(QByteArray, schedule);
    QFETCH(QString, station);
    QFETCH(QDate, day);
    QFETCH(bool, withOtherBands);
    ScheduleReader dayReader;
    const TestSupport::MessageRecorder quiet; // 1440 scans' log lines
    // Named parts, so inside this method it hides the helper function of the same name.
    const QList<DayTransmission> parts = dayReader.readDay(schedule, station, day, withOtherBands);
    QVERIFY(!parts.isEmpty());

    // A second reader, so readOnAir does not see anything readDay left in dayReader.
    ScheduleReader reader;
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const QDateTime instant(day, QTime(minute / 60, minute % 60), Qt::UTC);
        // Keyed by sourceOffset, so both sides are matched line by line without depending on the
        // order either returns them in.
        QMultiMap<qint64, QString> onAir;
        for (const StationRecord &record :
             reader.readOnAir(schedule, station, instant, withOtherBands).records)
            onAir.insert(record.sourceOffset, record.time + record.frequency + record.language);
        QMultiMap<qint64, QString> inParts;
        for (const DayTransmission &part : parts) {
            // A part covers its start minute but not its end minute.
            if (part.startMinute <= minute && minute < part.endMinute)
                inParts.insert(part.record.sourceOffset,
                               part.record.time + part.record.frequency + part.record.language);
        }
        // On a mismatch the message names the failing minute in ISO form.
        QVERIFY2(onAir == inParts, qPrintable(instant.toString(Qt::ISODate)));
    }
}

void TestReadDay::startsAfter_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("instant");
    // "ddd HH:mm frequency" per start.
    QTest::addColumn<QStringList>("expected");

    // 2026-06-13 is a Saturday.
    const QByteArray daily = line("1386", "1300-1400", "") + line("15500", "1300-1330", "");
    QTest::newRow("one minute, the list's order")
        << daily << "2026-06-13T12:00:00" << QStringList{"Sat 13:00 15500", "Sat 13:00 1386"};
    // The 13:00 start is in the present minute, so it counts as begun; the next is Sunday's, found
    // in the second day that readDays returns.
    QTest::newRow("begun in the present minute: the next day's, 24 hours on")
        << daily << "2026-06-13T13:00:40" << QStringList{"Sun 13:00 15500", "Sun 13:00 1386"};
    // Friday 13:00 to Saturday 13:00 is exactly 24 hours, which is still included.
    QTest::newRow("24 hours ahead") << line("1386", "1300-1400", "Sa") << "2026-06-12T13:00:00"
                                    << QStringList{"Sat 13:00 1386"};
    // At 12:59 the start is 24 hours and one minute away, beyond the reach of startsAfter.
    QTest::newRow("a minute more than 24 hours ahead")
        << line("1386", "1300-1400", "Sa") << "2026-06-12T12:59:00" << QStringList{};
    // The 0-60 part continues the previous evening's broadcast, so only the 23:00 part is a start.
    QTest::newRow("across midnight: the part after midnight begins nothing")
        << line("9420", "2300-0100", "") << "2026-06-13T12:00:00" << QStringList{"Sat 23:00 9420"};
    QTest::newRow("across midnight, on the air: the next evening's")
        << line("9420", "2300-0100", "") << "2026-06-13T23:30:00" << QStringList{"Sun 23:00 9420"};
    QTest::newRow("the whole day goes on into the next")
        << line("6000", "0000-2400", "") << "2026-06-13T12:00:00" << QStringList{};
    // The 0000 line is a line of its own, so its start counts even though the 2300-2400 line ends
    // there.
    QTest::newRow("another line at midnight begins")
        << line("1386", "2300-2400", "") + line("1386", "0000-0100", "") << "2026-06-13T12:00:00"
        << QStringList{"Sat 23:00 1386", "Sun 00:00 1386"};
    QTest::newRow("on its day only") << line("7300", "0800-0900", "Sa") << "2026-06-12T23:30:00"
                                     << QStringList{"Sat 08:00 7300"};
    // After 09:00 on Saturday the next Saturday start is a week away, beyond the two days read.
    QTest::newRow("not on the next day")
        << line("7300", "0800-0900", "Sa") << "2026-06-13T09:00:00" << QStringList{};
    QTest::newRow("nothing") << QByteArray() << "2026-06-13T12:00:00" << QStringList{};
}

void TestReadDay::startsAfter() {
    QFETCH(QByteArray, lines);
    QFETCH(QString, instant);
    QFETCH(QStringList, expected);

    QDateTime at = QDateTime::fromString(instant, Qt::ISODate);
    // The ISO string has no zone; the same wall-clock time is taken as UTC.
    at.setTimeSpec(Qt::UTC);
    ScheduleReader reader;
    // Two days from the instant's date, so that starts up to 24 hours ahead can be on the next
    // day.
    const auto days = reader.readDays(header + lines, "Example Radio", at.date(), 2);
    QStringList found;
    for (const TransmissionStart &start : ::startsAfter(days, at.date(), at)) {
        QCOMPARE(start.at.timeSpec(), Qt::UTC);
        // The start's clock time must equal the part's start minute, e.g. 13:00 gives 13 × 60 =
        // 780.
        QCOMPARE(start.at.time().hour() * 60 + start.at.time().minute(),
                 start.transmission.startMinute);
        // The C locale keeps "ddd" as English day names such as "Sat" on any system.
        found << QLocale::c().toString(start.at, "ddd HH:mm ") +
                     start.transmission.record.frequency;
    }
    QCOMPARE(found, expected);
}

void TestReadDay::frequencyRangeKeepsOnlyItsLines_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("anything"); // whether the range holds a transmission on the days
    // 2026-12-12 is a Saturday; the A26 season's date-limited lines on 1386 kHz end on 30 June,
    // and the season itself on 24 October.
    QTest::newRow("1386, a Saturday into a Sunday")
        << QDate(2026, 12, 12) << 1381.0 << 1391.0 << true;
    QTest::newRow("1386, dates ending") << QDate(2026, 6, 30) << 1381.0 << 1391.0 << true;
    QTest::newRow("1386, the season's end") << QDate(2026, 10, 24) << 1381.0 << 1391.0 << true;
    QTest::newRow("4181, We and Sa only") << QDate(2026, 10, 14) << 4176.0 << 4186.0 << true;
    QTest::newRow("3850, after midnight, dates") << QDate(2026, 3, 1) << 3845.0 << 3855.0 << true;
    QTest::newRow("lines on both edges") << QDate(2026, 12, 12) << 5040.0 << 5050.0 << true;
    // Low equal to high still keeps a line on that frequency, since both edges are included.
    QTest::newRow("one frequency") << QDate(2026, 12, 12) << 5045.0 << 5045.0 << true;
    QTest::newRow("below every line") << QDate(2026, 12, 12) << 1.0 << 2.0 << false;
    QTest::newRow("above every line") << QDate(2026, 12, 12) << 1e6 << 2e6 << false;
    // Low above high keeps no line.
    QTest::newRow("upside down") << QDate(2026, 12, 12) << 1391.0 << 1381.0 << false;
}

// A range keeps exactly the lines within it, edges included, on the first reading of the file
// and on those after it, which take a line's record from what the first made; cleared, every
// line again. The whole reading is the measure: it looks at every line.
void TestReadDay::frequencyRangeKeepsOnlyItsLines() {
    QFETCH(QDate, day);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, anything);
    const QByteArray real = TestSupport::readFile(season());
    // The whole reading of each day once, whatever the rows' ranges on it.
    static QHash<QDate, QList<QList<DayTransmission>>> wholeDays;
    if (!wholeDays.contains(day))
        wholeDays.insert(day, ScheduleReader().readDays(real, QString(), day, 2, true));
    const QList<QList<DayTransmission>> all = wholeDays.value(day);
    QList<QList<DayTransmission>> expected;
    for (const QList<DayTransmission> &parts : all) {
        QList<DayTransmission> kept;
        for (const DayTransmission &part : parts) {
            // Both edges are inclusive, matching what setFrequencyRange must keep.
            if (part.record.frequencyKhz >= low && part.record.frequencyKhz <= high)
                kept << part;
        }
        expected << kept;
    }
    // Checks the row's own claim, so a row whose range holds nothing cannot pass unnoticed as an
    // empty-equals-empty match.
    QCOMPARE(!expected.at(0).isEmpty() || !expected.at(1).isEmpty(), anything);
    auto describeDays = [](const QList<QList<DayTransmission>> &days) {
        QStringList texts;
        for (const QList<DayTransmission> &parts : days) {
            for (const DayTransmission &part : parts)
                texts << QString("%1 %2-%3 %4")
                             .arg(part.record.sourceOffset)
                             .arg(part.startMinute)
                             .arg(part.endMinute)
                             .arg(ScheduleFixture::describe(part.record));
            // Marks the end of each day, so a part moved to the other day changes the text.
            texts << "--";
        }
        return texts;
    };

    ScheduleReader reader;
    reader.setFrequencyRange(low, high);
    QCOMPARE(describeDays(reader.readDays(real, QString(), day, 2, true)), describeDays(expected));
    // The second reading takes line records from what the first made, and must give the same
    // result.
    QCOMPARE(describeDays(reader.readDays(real, QString(), day, 2, true)), describeDays(expected));
    // After clearing, the same reader must again give every line of the whole reading.
    reader.clearFrequencyRange();
    // Static for the same reason as wholeDays: the whole description is built once per date.
    static QHash<QDate, QStringList> wholeDescribed;
    if (!wholeDescribed.contains(day))
        wholeDescribed.insert(day, describeDays(all));
    QCOMPARE(describeDays(reader.readDays(real, QString(), day, 2, true)),
             wholeDescribed.value(day));
}

KELVARA_TEST_MAIN(TestReadDay)
#include "tst_readday.moc"
