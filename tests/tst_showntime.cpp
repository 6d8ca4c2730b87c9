/*
 * Tests how MinuteClock shows a chosen time in place of the live one, and how the station list,
 * the on-air filter and the station page follow that time. The shown time can be set from text, by
 * minute or day steps, or with showTime, and showNow returns it to live. The clock's source is a
 * lambda that reads the fixture's live member, so the live time moves only when a test assigns it
 * and calls tick. Lists are checked against the command-line lister's output for the same instant,
 * read from the season file that initTestCase writes to the database path.
 */
#include "minuteclock.h"
#include "modelstations.h"
#include "onairfiltermodel.h"
#include "onairlister.h"
#include "stationpagemodel.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTextStream>

namespace {

// Reads text such as "2026-12-12 12:07" with the clock's own parser, so expected values are read
// the same way as the text the clock shows.
QDateTime utc(const QString &text) {
    return MinuteClock::readInstant(text);
}

// The model's rows as kelvara-list prints them.
QString listed(const ModelStations &model) {
    // Rows are collected in row order, so the text can be compared line for line with the
    // lister's.
    QList<StationRecord> records;
    for (int row = 0; row < model.rowCount(); ++row)
        records << model.record(row);
    return OnAirLister::tabSeparated(records);
}

// What kelvara-list prints for the stored schedule at the instant.
QString listerAt(const QString &instant) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // Runs the lister in process on the same database file. A nonzero status returns the error
    // text with a prefix, so a failed comparison shows the reason instead of two empty strings.
    const int status = OnAirLister().run(
        {"kelvara-list", "--file", UpdateDatabase::databasePath(), "--at", instant}, outStream,
        errStream);
    // QTextStream buffers its output; without the flush, the strings could still be empty when
    // they are returned.
    outStream.flush();
    errStream.flush();
    return status == 0 ? out : "failed: " + err;
}

} // namespace

class TestShownTime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void steps_data();
    void steps();
    void badgeAndBackToNow();
    void unreadableTextChangesNothing_data();
    void unreadableTextChangesNothing();
    void chosenListEqualsTheLister_data();
    void chosenListEqualsTheLister();
    void liveTicksStopWhileChosen();
    void searchAndBandsFollowTheChosenTime();
    void stationPageFollowsTheChosenTime();

private:
    // The live clock of the tests: it moves only when a test moves it.
    QDateTime live = utc("2026-12-12 12:07").addSecs(42);
};

void TestShownTime::initTestCase() {
    // Fixes the locale so that badge text such as "Sat 12 Dec" and the long dates on the station
    // page read the same on any machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Removes any earlier database first, so every test reads the copied season file as its
    // schedule.
    QFile::remove(UpdateDatabase::databasePath());
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")));
}

void TestShownTime::steps_data() {
    QTest::addColumn<QString>("from"); // empty: from the live time, 12:07:42
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("shown");

    // Live is 12:07:42, so a 15-minute step goes to the next quarter (12:15) or back to the
    // previous one (12:00), and an hour step goes to the next or previous whole hour, instead of
    // adding to 12:07.
    QTest::newRow("live, +15 min") << "" << 15 << 0 << "2026-12-12 12:15";
    QTest::newRow("live, -15 min") << "" << -15 << 0 << "2026-12-12 12:00";
    QTest::newRow("live, +1 h") << "" << 60 << 0 << "2026-12-12 13:00";
    QTest::newRow("live, -1 h") << "" << -60 << 0 << "2026-12-12 12:00";
    QTest::newRow("on the quarter, +15 min") << "2026-12-12 18:00" << 15 << 0 << "2026-12-12 18:15";
    QTest::newRow("on the quarter, -15 min")
        << "2026-12-12 18:00" << -15 << 0 << "2026-12-12 17:45";
    QTest::newRow("on the hour, -1 h") << "2026-12-12 18:00" << -60 << 0 << "2026-12-12 17:00";
    QTest::newRow("across midnight") << "2026-12-31 23:50" << 15 << 0 << "2027-01-01 00:00";
    QTest::newRow("back across midnight") << "2027-01-01 00:00" << -15 << 0 << "2026-12-31 23:45";
    // Day steps keep the minute as it is (18:20 stays 18:20), and from live the seconds drop, so
    // 12:07:42 a day back is 12:07.
    QTest::newRow("a day on") << "2026-12-12 18:20" << 0 << 1 << "2026-12-13 18:20";
    QTest::newRow("a day back, from live") << "" << 0 << -1 << "2026-12-11 12:07";
}

void TestShownTime::steps() {
    QFETCH(QString, from);
    QFETCH(int, minutes);
    QFETCH(int, days);
    QFETCH(QString, shown);

    MinuteClock clock;
    clock.setSource([this] { return live; });
    // An empty "from" starts the steps from the live time.
    if (!from.isEmpty())
        QVERIFY(clock.showText(from));
    if (minutes)
        clock.step(minutes);
    if (days)
        clock.stepDays(days);
    QCOMPARE(clock.shownText(), shown);
    // Any step leaves the clock not live, with now() at the shown minute, while liveNow still
    // reports the source with its seconds.
    QVERIFY(!clock.live());
    QCOMPARE(clock.now(), utc(shown));
    QCOMPARE(clock.liveNow(), live);
}

void TestShownTime::badgeAndBackToNow() {
    MinuteClock clock;
    clock.setSource([this] { return live; });
    QVERIFY(clock.live());
    // Live shows no badge, and utcTime drops the seconds of 12:07:42.
    QCOMPARE(clock.badge(), QString());
    QCOMPARE(clock.utcTime(), "12:07 UTC");

    QSignalSpy liveChanges(&clock, &MinuteClock::liveChanged);
    QSignalSpy minutes(&clock, &MinuteClock::minuteChanged);
    // 18:00:59 is shown as the minute 18:00, so the badge, and the later call with 18:00, see the
    // same minute.
    clock.showTime(utc("2026-12-12 18:00").addSecs(59));
    QCOMPARE(clock.badge(), QString("Sat 12 Dec, 18:00 UTC \u2014 not live"));
    QCOMPARE(clock.utcTime(), "18:00 UTC");
    // Leaving live raises liveChanged once, and the new minute raises minuteChanged once.
    QCOMPARE(liveChanges.size(), 1);
    QCOMPARE(minutes.size(), 1);
    // The same minute again is no change.
    clock.showTime(utc("2026-12-12 18:00"));
    QCOMPARE(minutes.size(), 1);
    // Stepping from a chosen time stays not live, so only minuteChanged is raised.
    clock.step(60);
    QCOMPARE(clock.badge(), QString("Sat 12 Dec, 19:00 UTC \u2014 not live"));
    QCOMPARE(liveChanges.size(), 1);
    QCOMPARE(minutes.size(), 2);

    // showNow raises both signals again, and now() returns the live time with its seconds.
    clock.showNow();
    QVERIFY(clock.live());
    QCOMPARE(clock.badge(), QString());
    QCOMPARE(clock.now(), live);
    QCOMPARE(liveChanges.size(), 2);
    QCOMPARE(minutes.size(), 3);
    // Already live: nothing to tell.
    clock.showNow();
    QCOMPARE(liveChanges.size(), 2);
    QCOMPARE(minutes.size(), 3);
}

void TestShownTime::unreadableTextChangesNothing_data() {
    QTest::addColumn<QString>("text");
    // Each text must be refused whole: a 30 February and hour 24 are rejected, and a date without
    // a time is not taken as midnight.
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "tomorrow";
    QTest::newRow("no such day") << "2026-02-30 12:00";
    QTest::newRow("no such hour") << "2026-12-12 24:00";
    QTest::newRow("the time left out") << "2026-12-12";
}

void TestShownTime::unreadableTextChangesNothing() {
    QFETCH(QString, text);
    MinuteClock clock;
    clock.setSource([this] { return live; });
    QVERIFY(clock.showText("2026-12-12 18:00"));
    QSignalSpy minutes(&clock, &MinuteClock::minuteChanged);
    // A refused text returns false and keeps the earlier 18:00, with no minuteChanged.
    QVERIFY(!clock.showText(text));
    QCOMPARE(clock.shownText(), "2026-12-12 18:00");
    QCOMPARE(minutes.size(), 0);
}

void TestShownTime::chosenListEqualsTheLister_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("instant");

    QTest::newRow("the evening") << "2026-12-12 18:00" << 0 << 0 << "2026-12-12 18:00";
    QTest::newRow("a step across midnight") << "2026-06-13 23:50" << 15 << 0 << "2026-06-14 00:00";
    QTest::newRow("an hour back across midnight")
        << "2026-06-14 00:00" << -60 << 0 << "2026-06-13 23:00";
    // The summer lines end and the winter ones begin.
    QTest::newRow("a day on into winter") << "2026-10-24 15:35" << 0 << 1 << "2026-10-25 15:35";
    QTest::newRow("a day on into summer") << "2026-03-28 16:40" << 0 << 1 << "2026-03-29 16:40";
}

void TestShownTime::chosenListEqualsTheLister() {
    QFETCH(QString, chosen);
    QFETCH(int, minutes);
    QFETCH(int, days);
    QFETCH(QString, instant);

    ModelStations model;
    model.setClock([this] { return live; });
    // The tester reports any breach of the item model contract through
    // TestSupport::contractFailures while the list moves.
    QAbstractItemModelTester tester(&model, TestSupport::contractFailures);
    model.updateModel(QString(), false);
    const QString liveList = listed(model);
    // The live list matches the lister at 12:07; the 42 seconds of live play no part.
    QCOMPARE(liveList, listerAt("2026-12-12 12:07"));

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Choosing a time is enough to move the list; no updateModel call follows.
    QVERIFY(model.clock()->showText(chosen));
    QCOMPARE(listed(model), listerAt(chosen));
    // Rows without a step pass 0, which must leave the chosen minute unchanged.
    model.clock()->step(minutes);
    model.clock()->stepDays(days);
    QCOMPARE(model.clock()->shownText(), instant);
    const QString shown = listed(model);
    QCOMPARE(shown, listerAt(instant));
    // Every chosen instant must give a list that differs from the live one, or the comparisons
    // above could not show that the list moved.
    QVERIFY(shown != liveList);
    // The list moved in place, as at the turn of a minute, keeping the view's rows.
    QCOMPARE(resets.size(), 0);

    model.clock()->showNow();
    QCOMPARE(listed(model), liveList);
}

void TestShownTime::liveTicksStopWhileChosen() {
    ModelStations model;
    model.setClock([this] { return live; });
    model.updateModel(QString(), false);
    // The clock stays active through the whole test; choosing a time does not stop it.
    QVERIFY(model.clock()->isActive());
    QVERIFY(model.clock()->showText("2026-12-12 18:00"));
    const QString chosenList = listed(model);

    // Live minutes turn underneath: nothing shown moves.
    QSignalSpy minutes(model.clock(), &MinuteClock::minuteChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // live is a member that later tests still read, so its value is kept here and restored at the
    // end.
    const QDateTime before = live;
    live = utc("2026-12-12 13:00");
    // The tick reads 13:00 from the source, but while a time is chosen it must raise nothing and
    // leave the rows alone.
    model.clock()->tick();
    QCOMPARE(minutes.size(), 0);
    QCOMPARE(inserted.size() + removed.size(), 0);
    QCOMPARE(listed(model), chosenList);
    QVERIFY(model.clock()->isActive());

    // Back to Now, the list is the live minute's at once, and follows the ticks again.
    model.clock()->showNow();
    QCOMPARE(listed(model), listerAt("2026-12-12 13:00"));
    live = utc("2026-12-12 13:30");
    model.clock()->tick();
    // Two minutes: one for showNow going from the chosen 18:00 to 13:00, one for the tick to
    // 13:30.
    QCOMPARE(minutes.size(), 2);
    QCOMPARE(listed(model), listerAt("2026-12-12 13:30"));
    live = before;
}

void TestShownTime::searchAndBandsFollowTheChosenTime() {
    // Polskie Radio starts on 1386 kHz at 13:00 on this winter day; at 12:08 nothing is near.
    ModelStations model;
    live = utc("2026-12-12 12:08");
    model.setClock([this] { return live; });
    model.updateModel(QString(), false);
    OnAirFilterModel filter;
    filter.setSourceModel(&model);
    filter.setSearchOpen(true);
    // The search text is matched against the frequency, so the filtered rows are the stations on
    // 1386 kHz at the shown minute.
    filter.setSearchText("1386");
    QCOMPARE(filter.rowCount(), 0);
    const QList<int> liveBands = filter.bands();

    // Only the clock changes here; the filter's rows and bands follow it with no call on the
    // filter.
    model.clock()->showText("2026-12-12 13:00");
    QVERIFY(filter.rowCount() > 0);
    for (int row = 0; row < filter.rowCount(); ++row)
        QCOMPARE(filter.index(row, 0).data(ModelStations::FrequencyKhzRole).toDouble(), 1386.0);
    QCOMPARE(filter.stationAt(0), "Polskie Radio");
    QVERIFY(filter.bands() != liveBands);
    live = utc("2026-12-12 12:07").addSecs(42);
}

void TestShownTime::stationPageFollowsTheChosenTime() {
    ModelStations model;
    model.setClock([this] { return live; });
    StationPageModel page;
    // The page shares the model's clock, so a time chosen on the model's clock moves the page too.
    page.setClock(model.clock());
    page.setStation("Polskie Radio");
    // nowMinute counts minutes from UTC midnight: 12 * 60 + 7 = 727, with the seconds dropped.
    QCOMPARE(page.nowMinute(), 12 * 60 + 7);
    QCOMPARE(page.dateText(), QLocale().toString(QDate(2026, 12, 12), QLocale::LongFormat));

    model.clock()->showText("2026-12-20 13:10");
    QCOMPARE(page.dateText(), QLocale().toString(QDate(2026, 12, 20), QLocale::LongFormat));
    QCOMPARE(page.nowMinute(), 13 * 60 + 10);
    bool onAir = false;
    // At least one entry must be on air at 1386 kHz at 13:10 on the chosen day.
    for (const StationPageModel::Entry &entry : page.entries())
        onAir = onAir || (entry.onAir && entry.part.record.frequencyKhz == 1386.0);
    QVERIFY(onAir);

    model.clock()->showNow();
    QCOMPARE(page.nowMinute(), 12 * 60 + 7);
    QCOMPARE(page.dateText(), QLocale().toString(QDate(2026, 12, 12), QLocale::LongFormat));
}

KELVARA_TEST_MAIN(TestShownTime)
#include "tst_showntime.moc"
