// A station's page at fixed instants of a fixture schedule: its transmissions of the day in
// time order, what is on the air and what comes next, the next day's once nothing of today is
// left, and the minute followed without reading the schedule again.
#include "minuteclock.h"
#include "schedulefixture.h"
#include "schedulereader.h"
#include "stationpagemodel.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QSet>
#include <QSignalSpy>

namespace {

// The schedule of the tests: the season file's header and these lines.
QByteArray fixture() {
    // Each line gives the frequency in kHz, the span as HHMM-HHMM, the days it runs (empty for
    // every day), the country, the station and further fields that later cases read back as
    // language, target area and relay. Example Radio has six lines: one runs only Monday to
    // Friday, the 9420 kHz 2300-0100 line crosses midnight, and the last 15500 kHz line is
    // relayed.
    return ScheduleFixture::header + "1386;1200-1230;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "4625;1400-1500;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "6000;1200-1230;;CUB;Late Radio;S;Car;;;;\r\n"
                                     "7300;1000-1100;Mo;KOR;Monday Radio;K;As;;;;\r\n"
                                     "9420;2300-0100;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "9420;0600-0700;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "9500;0000-2400;;GRC;All Day Radio;GR;Eu;;;;\r\n"
                                     "15500;0800-0900;Mo-Fr;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "15500;1200-1300;;GRC;Example Radio;E;NAm;/MLI;;;\r\n";
}

// 2026-06-13 is a Saturday.
QDateTime utc(int day, int hour, int minute, int second = 0) {
    // Every instant is built in UTC, so the page's day and minute do not depend on the machine's
    // zone.
    return QDateTime(QDate(2026, 6, day), QTime(hour, minute, second), Qt::UTC);
}

// "start-end frequency mark" per row, marks "on", "next", "over" or "-".
QStringList rows(const StationPageModel &page) {
    // Minutes count from the start of the day, so 12:00 to 12:30 reads 720-750. The marks are
    // tested in the order on, next, over, so a row carrying more than one flag shows only the
    // first.
    QStringList texts;
    for (int row = 0; row < page.rowCount(); ++row) {
        const QModelIndex index = page.index(row);
        const QString mark = index.data(StationPageModel::OnAirRole).toBool()    ? "on"
                             : index.data(StationPageModel::UpNextRole).toBool() ? "next"
                             : index.data(StationPageModel::EndedRole).toBool()  ? "over"
                                                                                 : "-";
        texts << QStringLiteral("%1-%2 %3 %4")
                     .arg(index.data(StationPageModel::StartMinuteRole).toInt())
                     .arg(index.data(StationPageModel::EndMinuteRole).toInt())
                     .arg(index.data(StationPageModel::FrequencyRole).toString(), mark);
    }
    return texts;
}

} // namespace

class TestStationPageModel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void todaysTransmissionsInTimeOrder();
    void nextIsCalledOut_data();
    void nextIsCalledOut();
    void lastTransmissionEndsAtTheTurnOfTheMinute();
    void minuteMovesTheMarksWithoutReading();
    void dayTurnsAtMidnight();
    void anotherStationOrScheduleIsReadAgain();
    void missingScheduleIsSaid();
    void frequencyDayHoldsEveryStationNearIt();
    void frequencyDayIsWhatIsOnTheAirThere();
    void frequencyDayIsTheWholeReadingsNearIt_data();
    void frequencyDayIsTheWholeReadingsNearIt();

private:
    // A page of the station at the test's clock.
    void open(StationPageModel &page, const QString &station);

    // One clock shared by the test and every page it opens; tick() makes the pages catch up with
    // now.
    MinuteClock clock;
    // The instant the clock reports; tests set it before opening a page and before each tick.
    QDateTime now;
};

// Runs before every test: the fixture is written again because some tests remove or rewrite the
// schedule file, and the clock reads now through the lambda, so later changes to now are seen.
void TestStationPageModel::init() {
    TestSupport::writeFile(UpdateDatabase::databasePath(), fixture());
    clock.setSource([this] { return now; });
}

// Gives the page the shared clock, then the station; callers set now beforehand, since the day
// shown follows from it.
void TestStationPageModel::open(StationPageModel &page, const QString &station) {
    page.setClock(&clock);
    page.setStation(station);
}

void TestStationPageModel::todaysTransmissionsInTimeOrder() {
    // At 12:10 on the Saturday both 12:00 lines are on the air, 4625 kHz at 14:00 is next, the
    // earlier lines are over and the Monday-to-Friday line is absent.
    now = utc(13, 12, 10);
    StationPageModel page;
    open(page, "Example Radio");
    QCOMPARE(page.daysAhead(), 0);
    // 12 * 60 + 10 is 730, the minute the marks are judged against.
    QCOMPARE(page.nowMinute(), 12 * 60 + 10);
    QVERIFY(page.dateText().contains("2026"));
    // The weekday line is left out on a Saturday; the line across midnight is at both ends,
    // the part after midnight being Friday's; the one outside the bands is there too.
    QCOMPARE(rows(page), QStringList({"0-60 9420 over", "360-420 9420 over", "720-780 15500 on",
                                      "720-750 1386 on", "840-900 4625 next", "1380-1440 9420 -"}));
    // Each frequency appears once, though 9420 kHz has three rows.
    QCOMPARE(page.frequencies(), QStringList({"15500", "9420", "1386", "4625"}));
    QCOMPARE(page.nextText(), "Next: 14:00 on 4625 kHz");
    QCOMPARE(page.notice(), QString());

    // Row 2 is the relayed 15500 kHz line; FrequencyRowRole 0 points at its entry in
    // frequencies().
    const QModelIndex relayed = page.index(2);
    QCOMPARE(relayed.data(StationPageModel::FrequencyRowRole).toInt(), 0);
    QCOMPARE(relayed.data(StationPageModel::FrequencyKhzRole).toDouble(), 15500.0);
    QCOMPARE(relayed.data(StationPageModel::BandRole).toString(), "19 m");
    QCOMPARE(relayed.data(StationPageModel::TimeRole).toString(), "12:00 - 13:00");
    QCOMPARE(relayed.data(StationPageModel::LanguageRole).toString(), "English");
    QCOMPARE(relayed.data(StationPageModel::TargetAreaRole).toString(), "North America");
    QCOMPARE(relayed.data(StationPageModel::HomeCountryRole).toString(), "Greece");
    QCOMPARE(relayed.data(StationPageModel::RelayCountryRole).toString(), "Mali");
    QCOMPARE(page.index(3).data(StationPageModel::RelayCountryRole).toString(), QString());
    // Row 4, 4625 kHz, lies outside every band and is labelled Other.
    QCOMPARE(page.index(4).data(StationPageModel::BandRole).toString(), "Other");
    // Row 0 is the part after midnight, yet TimeRole gives the whole line's span, 23:00 - 01:00.
    QCOMPARE(page.index(0).data(StationPageModel::TimeRole).toString(), "23:00 - 01:00");
    QCOMPARE(page.roleNames().value(StationPageModel::UpNextRole), "upNext");
}

// Each case opens a station at one instant and checks the next text, how many days ahead the page
// shows, the notice and the frequency Tune uses.
void TestStationPageModel::nextIsCalledOut_data() {
    QTest::addColumn<QString>("station");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("daysAhead");
    QTest::addColumn<QString>("notice");
    // What the page's Tune tunes to: what is on the air, or else what begins next.
    QTest::addColumn<double>("tuneTo");

    // At 11:59 two lines begin at 12:00, so both frequencies share one next text and Tune takes
    // the first, 15500 kHz.
    QTest::newRow("two frequencies at once")
        << "Example Radio" << utc(13, 11, 59) << "Next: 12:00 on 15500, 1386 kHz" << 0 << ""
        << 15500.0;
    // At 14:30 the 4625 kHz line is still on the air, so Tune stays on it while the next text
    // names the 23:00 line.
    QTest::newRow("the last one of the day")
        << "Example Radio" << utc(13, 14, 30) << "Next: 23:00 on 9420 kHz" << 0 << "" << 4625.0;
    // On the air past midnight: what goes on after midnight is no new transmission.
    QTest::newRow("tomorrow, across midnight")
        << "Example Radio" << utc(13, 23, 30) << "Next: tomorrow, 06:00 on 9420 kHz" << 0 << ""
        << 9420.0;
    // On the Saturday a Monday-only station shows Monday's rows, two days ahead, with a notice
    // that today has none.
    QTest::newRow("days ahead") << "Monday Radio" << utc(13, 12, 0)
                                << "Next: Monday, 10:00 on 7300 kHz" << 2
                                << "No transmissions today (UTC)." << 7300.0;
    // On Monday at 11:00 the 10:00-11:00 line has just ended, since its end minute is not on the
    // air, so the next one is a week away.
    QTest::newRow("after this week's")
        << "Monday Radio" << utc(15, 11, 0) << "Next: Monday, 10:00 on 7300 kHz" << 7
        << "Off the air for the rest of today (UTC)." << 7300.0;
    // Never off the air: nothing is next, and nothing is missing.
    QTest::newRow("all day, every day")
        << "All Day Radio" << utc(13, 12, 0) << "" << 0 << "" << 9500.0;
    // A station with no line has nothing to tune to: Tune gives 0 and the notice covers the seven
    // days.
    QTest::newRow("not on the schedule")
        << "Nobody" << utc(13, 12, 0) << "" << 0
        << "No transmissions today or in the next seven days (UTC)." << 0.0;
}

void TestStationPageModel::nextIsCalledOut() {
    QFETCH(QString, station);
    QFETCH(QDateTime, instant);
    QFETCH(QString, next);
    QFETCH(int, daysAhead);
    QFETCH(QString, notice);
    QFETCH(double, tuneTo);
    now = instant;
    StationPageModel page;
    open(page, station);
    QCOMPARE(page.nextText(), next);
    QCOMPARE(page.daysAhead(), daysAhead);
    QCOMPARE(page.notice(), notice);
    QCOMPARE(page.tuneFrequency(), tuneTo);
    if (daysAhead > 0) {
        // Another day's transmissions: none on the air, none over, the first one next.
        QVERIFY(page.rowCount() > 0);
        // nowMinute is -1 when the day shown is not today, so no row is judged against the current
        // minute and none is on or over.
        QCOMPARE(page.nowMinute(), -1);
        QCOMPARE(rows(page).first(), "600-660 7300 next");
    }
}

void TestStationPageModel::lastTransmissionEndsAtTheTurnOfTheMinute() {
    // At 12:29:40 Late Radio's only line is at minute 749 of 720-750, still on; at 12:30:00 it is
    // over, the seconds being ignored.
    now = utc(13, 12, 29, 40);
    StationPageModel page;
    open(page, "Late Radio");
    QCOMPARE(rows(page), QStringList{"720-750 6000 on"});
    QCOMPARE(page.nextText(), "Next: tomorrow, 12:00 on 6000 kHz");
    QSignalSpy resets(&page, &QAbstractItemModel::modelReset);
    QSignalSpy days(&page, &StationPageModel::dayChanged);

    // The page moves to tomorrow in one reset and one dayChanged, and its single row is marked
    // next there.
    now = utc(13, 12, 30);
    clock.tick();
    // Not blank: it says why, and shows tomorrow's.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(days.size(), 1);
    QCOMPARE(page.daysAhead(), 1);
    QCOMPARE(page.notice(), "Off the air for the rest of today (UTC).");
    QCOMPARE(page.nextText(), "Next: tomorrow, 12:00 on 6000 kHz");
    QCOMPARE(rows(page), QStringList{"720-750 6000 next"});
    QCOMPARE(page.frequencies(), QStringList{"6000"});
    QCOMPARE(page.nowMinute(), -1);
    // The date text follows the day shown, not today.
    QVERIFY(page.dateText().contains("14"));
}

void TestStationPageModel::minuteMovesTheMarksWithoutReading() {
    now = utc(13, 12, 29);
    StationPageModel page;
    open(page, "Example Radio");
    // Removing the schedule after opening shows that a tick only re-marks rows, since reading the
    // file again would fail.
    QVERIFY(QFile::remove(UpdateDatabase::databasePath()));
    QSignalSpy resets(&page, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&page, &QAbstractItemModel::dataChanged);

    now = utc(13, 12, 30);
    clock.tick();
    QCOMPARE(resets.size(), 0);
    // 1386 kHz went off; the rest stayed as it was.
    QCOMPARE(changes.size(), 1);
    // Row 3 is 1386 kHz, 720-750, the only row whose mark changed at minute 750.
    QCOMPARE(changes.first().at(0).toModelIndex().row(), 3);
    QCOMPARE(rows(page),
             QStringList({"0-60 9420 over", "360-420 9420 over", "720-780 15500 on",
                          "720-750 1386 over", "840-900 4625 next", "1380-1440 9420 -"}));
    QCOMPARE(page.nowMinute(), 12 * 60 + 30);
    QCOMPARE(page.notice(), QString());
}

void TestStationPageModel::dayTurnsAtMidnight() {
    // From Sunday 23:59 to Monday 00:00 the day changes, so the rows are rebuilt with a reset;
    // Monday adds the 08:00 Monday-to-Friday line, seven rows against six, and Sunday's 23:00 line
    // is now on the air as 0-60.
    now = utc(14, 23, 59); // Sunday
    StationPageModel page;
    open(page, "Example Radio");
    QCOMPARE(page.rowCount(), 6);
    QSignalSpy resets(&page, &QAbstractItemModel::modelReset);
    now = utc(15, 0, 0); // Monday: the weekday line is there
    clock.tick();
    QCOMPARE(resets.size(), 1);
    QCOMPARE(page.daysAhead(), 0);
    QCOMPARE(rows(page),
             QStringList({"0-60 9420 on", "360-420 9420 next", "480-540 15500 -", "720-780 15500 -",
                          "720-750 1386 -", "840-900 4625 -", "1380-1440 9420 -"}));
}

// Changing the station or calling reload() reads the schedule again, each time with one reset.
void TestStationPageModel::anotherStationOrScheduleIsReadAgain() {
    now = utc(13, 12, 0);
    StationPageModel page;
    open(page, "Example Radio");
    QSignalSpy resets(&page, &QAbstractItemModel::modelReset);
    page.setStation("Late Radio");
    QCOMPARE(resets.size(), 1);
    QCOMPARE(rows(page), QStringList{"720-750 6000 on"});

    QByteArray moved = fixture();
    // Late Radio's line moves to 6010 kHz and ends at 12:45, so the new row 720-765 shows the file
    // was read again.
    moved.replace("6000;1200-1230", "6010;1200-1245");
    TestSupport::writeFile(UpdateDatabase::databasePath(), moved);
    page.reload();
    QCOMPARE(resets.size(), 2);
    QCOMPARE(rows(page), QStringList{"720-765 6010 on"});
}

// Without a schedule file the page has no rows and no next text, and its notice begins with a
// fixed phrase followed by the reason.
void TestStationPageModel::missingScheduleIsSaid() {
    QVERIFY(QFile::remove(UpdateDatabase::databasePath()));
    now = utc(13, 12, 0);
    StationPageModel page;
    open(page, "Example Radio");
    QCOMPARE(page.rowCount(), 0);
    QVERIFY2(page.notice().startsWith("The schedule cannot be read: "), qPrintable(page.notice()));
    QCOMPARE(page.nextText(), QString());
}

void TestStationPageModel::frequencyDayHoldsEveryStationNearIt() {
    // 5 kHz either side is near; 6 kHz is not, nor is a station's other frequency.
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           ScheduleFixture::header +
                               "9420;0600-0700;;GRC;Example Radio;GR;Eu;;;;\r\n"
                               "9425;1000-1100;;D;Near Radio;D;Eu;;;;\r\n"
                               "9415;2300-0100;;D;Low Radio;D;Eu;;;;\r\n"
                               "9426;1000-1100;;D;Far Radio;D;Eu;;;;\r\n"
                               "9420;1200-1300;;D;Near Radio;E;Eu;;;;\r\n"
                               "7300;1000-1100;;GRC;Example Radio;GR;Eu;;;;\r\n");
    // At 10:30 frequency mode gathers every station's lines within 5 kHz of 9420: Near Radio's
    // 9425 is on, and Low Radio's line across midnight gives both 0-60 and 1380-1440.
    now = utc(13, 10, 30);
    StationPageModel page;
    page.setClock(&clock);
    page.setFrequencyKhz(9420);
    QCOMPARE(rows(page), QStringList({"0-60 9415 over", "360-420 9420 over", "600-660 9425 on",
                                      "720-780 9420 next", "1380-1440 9415 -"}));
    // A row per station and frequency, named at the left.
    QCOMPARE(page.frequencies(), QStringList({"9425 Near Radio", "9420 Example Radio",
                                              "9420 Near Radio", "9415 Low Radio"}));
    // Row 3, 720-780 at 9420 kHz, is Near Radio's, so FrequencyRowRole 2 points at "9420 Near
    // Radio" rather than at Example Radio's entry.
    QCOMPARE(page.index(3).data(StationPageModel::NameRole).toString(), "Near Radio");
    QCOMPARE(page.index(3).data(StationPageModel::FrequencyRowRole).toInt(), 2);
    QCOMPARE(page.nextText(), "Next: 12:00 on 9420 kHz");

    // Back to a station's page: the station's own transmissions alone.
    page.setFrequencyKhz(0);
    // In station mode Example Radio's 7300 kHz line returns, which the frequency day left out.
    page.setStation("Example Radio");
    QCOMPARE(rows(page), QStringList({"360-420 9420 over", "600-660 7300 on"}));
}

// Minute by minute, what the day shows on the air is what the list finds near the frequency
// at that minute: across midnight and on a day of the season's own lines.
void TestStationPageModel::frequencyDayIsWhatIsOnTheAirThere() {
    // Only lines within 10 kHz of 1386 are kept with the header, so the page still has neighbours
    // beyond its 5 kHz to leave out.
    const QList<QByteArray> lines =
        TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")).split('\n');
    QByteArray schedule = lines.first() + '\n';
    for (int i = 1; i < lines.size(); ++i) {
        // The frequency is the text before the first semicolon.
        const double khz = lines.at(i).left(lines.at(i).indexOf(';')).toDouble();
        if (khz >= 1376 && khz <= 1396)
            schedule += lines.at(i) + '\n';
    }
    TestSupport::writeFile(UpdateDatabase::databasePath(), schedule);
    // The whole day is stepped 7 minutes at a time, 206 instants from 00:00 to 23:55.
    const QDateTime midnight(QDate(2026, 12, 12), QTime(0, 0), Qt::UTC);
    now = midnight;
    StationPageModel page;
    page.setClock(&clock);
    page.setFrequencyKhz(1386);
    QVERIFY(page.rowCount() > 5);
    ScheduleReader reader;
    for (int minute = 0; minute < 24 * 60; minute += 7) {
        now = midnight.addSecs(minute * 60);
        clock.tick();
        QSet<QString> expected;
        // The reader's own on-air reading at now, cut to 5 kHz either side, is what the page must
        // mark on; lines compare by sourceOffset, so two alike stay apart.
        for (const StationRecord &record :
             reader.readOnAir(schedule, QString(), now, true).records) {
            if (std::abs(record.frequencyKhz - 1386) <= 5)
                expected << QString::number(record.sourceOffset);
        }
        QSet<QString> shown;
        for (const StationPageModel::Entry &entry : page.entries()) {
            if (entry.onAir)
                shown << QString::number(entry.part.record.sourceOffset);
        }
        QVERIFY2(shown == expected, qPrintable(now.toString(Qt::ISODate)));
    }
}

// Instants and frequencies where the season's lines are unusual: outside the bands, lines at both
// edges of the 5 kHz reach, two-weekday lines, ending dates and the season's end.
void TestStationPageModel::frequencyDayIsTheWholeReadingsNearIt_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<double>("khz");
    const QDateTime saturday(QDate(2026, 12, 12), QTime(12, 8), Qt::UTC);
    QTest::newRow("1386") << saturday << 1386.0;
    QTest::newRow("9420") << saturday << 9420.0;
    QTest::newRow("7780, outside the bands") << saturday << 7780.0;
    QTest::newRow("5045, lines on both edges") << saturday << 5045.0;
    QTest::newRow("4181, We and Sa only")
        << QDateTime(QDate(2026, 10, 14), QTime(6, 0), Qt::UTC) << 4181.0;
    // Adding 711 minutes to 12:08 gives 23:59, the day's last minute.
    QTest::newRow("1386, the last minute of a day") << saturday.addSecs(711 * 60) << 1386.0;
    QTest::newRow("1386, dates ending")
        << QDateTime(QDate(2026, 6, 30), QTime(19, 0), Qt::UTC) << 1386.0;
    QTest::newRow("1386, the season's last day")
        << QDateTime(QDate(2026, 10, 24), QTime(23, 30), Qt::UTC) << 1386.0;
    QTest::newRow("3850, after midnight")
        << QDateTime(QDate(2026, 3, 1), QTime(2, 0), Qt::UTC) << 3850.0;
}

// On the whole season, a frequency's day holds what the reader's own reading of every line
// of the day shown holds within 5 kHz of the frequency: no more, no fewer.
void TestStationPageModel::frequencyDayIsTheWholeReadingsNearIt() {
    QFETCH(QDateTime, instant);
    QFETCH(double, khz);
    const QByteArray season = TestSupport::readFile(TestSupport::dataPath("sked-a26.csv"));
    TestSupport::writeFile(UpdateDatabase::databasePath(), season);
    now = instant;
    StationPageModel page;
    page.setClock(&clock);
    page.setFrequencyKhz(khz);
    // The page may show a later day, so the expected reading uses that same day: the instant's
    // date plus daysAhead.
    const QDate shown = instant.date().addDays(page.daysAhead());

    ScheduleReader whole;
    QStringList expected;
    for (const DayTransmission &part : whole.readDay(season, QString(), shown, true)) {
        // The tiny margin keeps a line exactly 5 kHz away from being lost to floating-point
        // rounding.
        if (std::abs(part.record.frequencyKhz - khz) <= 5 + 1e-6)
            expected << QStringLiteral("%1 %2-%3")
                            .arg(part.record.sourceOffset)
                            .arg(part.startMinute)
                            .arg(part.endMinute);
    }
    QStringList shownParts;
    for (const StationPageModel::Entry &entry : page.entries())
        shownParts << QStringLiteral("%1 %2-%3")
                          .arg(entry.part.record.sourceOffset)
                          .arg(entry.part.startMinute)
                          .arg(entry.part.endMinute);
    // An empty expected list would let an empty page pass.
    QVERIFY(!expected.isEmpty());
    // Both lists are sorted, so only which parts are held is compared, not their order.
    expected.sort();
    shownParts.sort();
    QCOMPARE(shownParts, expected);
}

KELVARA_TEST_MAIN(TestStationPageModel)
#include "tst_stationpagemodel.moc"
