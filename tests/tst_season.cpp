/*
 * Checks the season calculator: Season::of maps a date to the season that holds it, and
 * Season::fromCode maps a code such as "A26" back to that same season. The rows expect each season
 * to start on a Sunday and run up to, but not including, endDay. Its code is a letter plus the
 * last two digits of its first day's year, and it names a file sked-<code>.csv. Invalid codes must
 * give a season whose isValid() is false, and a ten-year walk checks that consecutive seasons meet
 * with no gap or overlap.
 */
#include "season.h"
#include "testsupport.h"

class TestSeason : public QObject {
    Q_OBJECT
private slots:
    void seasonOfADay_data();
    void seasonOfADay();
    void codeThatNamesNoSeason_data();
    void codeThatNamesNoSeason();
    void seasonsFollowOneAnother();
};

void TestSeason::seasonOfADay_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("firstDay");
    QTest::addColumn<QDate>("endDay");

    // New Year falls in the winter season that began the previous October, so its code carries the
    // previous year's digits: B25 for January 2026.
    QTest::newRow("New Year") << QDate(2026, 1, 1) << "B25" << QDate(2025, 10, 26)
                              << QDate(2026, 3, 29);
    QTest::newRow("Saturday before summer")
        << QDate(2026, 3, 28) << "B25" << QDate(2025, 10, 26) << QDate(2026, 3, 29);
    QTest::newRow("summer's first day")
        << QDate(2026, 3, 29) << "A26" << QDate(2026, 3, 29) << QDate(2026, 10, 25);
    QTest::newRow("winter's eve") << QDate(2026, 10, 24) << "A26" << QDate(2026, 3, 29)
                                  << QDate(2026, 10, 25);
    QTest::newRow("winter's first day")
        << QDate(2026, 10, 25) << "B26" << QDate(2026, 10, 25) << QDate(2027, 3, 28);
    QTest::newRow("today") << QDate(2026, 12, 12) << "B26" << QDate(2026, 10, 25)
                           << QDate(2027, 3, 28);
    // March 31 itself a Sunday: the change falls on the month's last day.
    QTest::newRow("change on the 31st")
        << QDate(2024, 3, 31) << "A24" << QDate(2024, 3, 31) << QDate(2024, 10, 27);
    // January 2100 still belongs to the season begun in October 2099, so the code is B99 and not
    // B00.
    QTest::newRow("turn of the century")
        << QDate(2100, 1, 10) << "B99" << QDate(2099, 10, 25) << QDate(2100, 3, 28);
}

void TestSeason::seasonOfADay() {
    QFETCH(QDate, day);
    QFETCH(QString, code);
    QFETCH(QDate, firstDay);
    QFETCH(QDate, endDay);

    const Season season = Season::of(day);
    QCOMPARE(season.code(), code);
    QCOMPARE(season.fileName(), "sked-" + code.toLower() + ".csv");
    QCOMPARE(season.firstDay, firstDay);
    QCOMPARE(season.endDay(), endDay);
    QCOMPARE(season.firstDay.dayOfWeek(), 7);
    QVERIFY(season.firstDay <= day && day < season.endDay());
    const Season named = Season::fromCode(code);
    QCOMPARE(named, season);
    QCOMPARE(named.firstDay, firstDay);
}

void TestSeason::codeThatNamesNoSeason_data() {
    QTest::addColumn<QString>("code");
    for (const char *code : {"", "A", "C26", "A-1", "B100", "A2x", "26"})
        QTest::newRow(code) << code;
}

void TestSeason::codeThatNamesNoSeason() {
    QFETCH(QString, code);
    QVERIFY(!Season::fromCode(code).isValid());
}

void TestSeason::seasonsFollowOneAnother() {
    // Over a decade, every day's season either is the day before's or begins on that day.
    Season previous = Season::of(QDate(2025, 12, 31));
    for (QDate day(2026, 1, 1); day.year() < 2036; day = day.addDays(1)) {
        const Season season = Season::of(day);
        if (season != previous) {
            QCOMPARE(season.firstDay, day);
            QCOMPARE(previous.endDay(), day);
            // Kinds alternate, so a new season never has the same letter as the one before it.
            QVERIFY(season.kind != previous.kind);
            QVERIFY(previous < season && !(season < previous));
        }
        previous = season;
    }
}

KELVARA_TEST_MAIN(TestSeason)
#include "tst_season.moc"
