/*
 * Checks how LocalTimeText writes UTC instants and schedule windows in a named time zone, and how
 * MinuteClock shows them. A window is given as a UTC day plus start and end minutes. The expected
 * strings show that a weekday is prefixed only when the local date differs from the UTC date of
 * the same instant; for a window, this is judged at its start. The rows cover whole-hour and
 * half-hour offsets and the Berlin clock change. The MinuteClock tests swap its time source for a
 * lambda and check the stored show-local flag and the count of localChanged signals.
 */
#include "localtimetext.h"
#include "minuteclock.h"
#include "settingsstore.h"
#include "testsupport.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTimeZone>

namespace {

QDateTime utc(const QString &text) {
    // The instants are read with MinuteClock's own parser, so the tests depend on its format as
    // well.
    return MinuteClock::readInstant(text);
}

QTimeZone zone(const char *name) {
    const QTimeZone found(name);
    // An unknown zone would be an invalid QTimeZone and give misleading results, so qFatal stops
    // the run and names the zone.
    if (!found.isValid())
        qFatal("The time zone %s is not known on this machine", name);
    return found;
}

} // namespace

class TestLocalTime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void instant_data();
    void instant();
    void window_data();
    void window();
    void windowDay_data();
    void windowDay();
    void offUntilTurnedOnAndStored();
    void clockTextsFollowTheShownTime();
};

void TestLocalTime::initTestCase() {
    // This locale fixes the short weekday names, such as Sat and Sun, that the expected texts use.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestLocalTime::instant_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("instant");
    QTest::addColumn<QString>("local");

    // In December Berlin is at UTC+1, so 13:00 becomes 14:00. The date is unchanged, so no weekday
    // is added.
    QTest::newRow("east, same day") << "Europe/Berlin"
                                    << "2026-12-12 13:00"
                                    << "14:00";
    // 23:30 UTC on Saturday is 00:30 on Sunday in Berlin, and the new local date adds Sun.
    QTest::newRow("east, past local midnight") << "Europe/Berlin"
                                               << "2026-12-12 23:30"
                                               << "Sun 00:30";
    QTest::newRow("west, same day") << "America/New_York"
                                    << "2026-12-12 18:00"
                                    << "13:00";
    // New York is at UTC−5, so 01:00 on Sunday UTC is 20:00 on Saturday there.
    QTest::newRow("west, local evening before") << "America/New_York"
                                                << "2026-12-13 01:00"
                                                << "Sat 20:00";
    // 12:07 plus Kolkata's 5:30 gives 17:37.
    QTest::newRow("half hour") << "Asia/Kolkata"
                               << "2026-12-12 12:07"
                               << "17:37";
    QTest::newRow("half hour onto local midnight") << "Asia/Kolkata"
                                                   << "2026-12-12 18:30"
                                                   << "Sun 00:00";
    // In December Auckland is at UTC+13, so 12:00 becomes 01:00 on the next day.
    QTest::newRow("far east, a day ahead") << "Pacific/Auckland"
                                           << "2026-12-12 12:00"
                                           << "Sun 01:00";
    // In Berlin the clocks go back at 01:00 UTC on this date. 00:30 UTC at +2 and 01:30 UTC at +1
    // both show 02:30.
    QTest::newRow("summer time, before the change") << "Europe/Berlin"
                                                    << "2026-10-25 00:30"
                                                    << "02:30";
    QTest::newRow("winter time, after the change") << "Europe/Berlin"
                                                   << "2026-10-25 01:30"
                                                   << "02:30";
    QTest::newRow("UTC itself") << "UTC"
                                << "2026-12-12 23:59"
                                << "23:59";
}

void TestLocalTime::instant() {
    QFETCH(QString, zone);
    QFETCH(QString, instant);
    QFETCH(QString, local);
    QCOMPARE(LocalTimeText::at(utc(instant), ::zone(zone.toLatin1())), local);
}

void TestLocalTime::window_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("localEnd");

    const QDate winter(2026, 12, 12); // a Saturday
    // Start and end are minutes after the UTC day's midnight, and 1440 is the next midnight.
    QTest::newRow("east") << "Europe/Berlin" << winter << 13 * 60 << 15 * 60 << "14:00–16:00"
                          << "16:00";
    // The window takes its weekday from the start only, so ending on local Sunday adds none. The
    // end alone is 00:00 Sunday UTC, which is 01:00 Sunday local; the dates agree, so it shows no
    // weekday.
    QTest::newRow("east, ending past local midnight")
        << "Europe/Berlin" << winter << 22 * 60 << 1440 << "23:00–01:00"
        << "01:00";
    // 0 to 120 on Saturday UTC is 19:00 to 21:00 on Friday in New York, so the window and its end
    // both carry Fri.
    QTest::newRow("west, the evening before")
        << "America/New_York" << winter << 0 << 2 * 60 << "Fri 19:00–21:00"
        << "Fri 21:00";
    // An end below the start wraps past UTC midnight. 23:00 Saturday to 01:00 Sunday UTC is 18:00
    // to 20:00 on Saturday locally. The end alone is prefixed Sat because its UTC date is Sunday.
    QTest::newRow("west, across UTC midnight")
        << "America/New_York" << winter << 23 * 60 << 60 << "18:00–20:00"
        << "Sat 20:00";
    // 22:00 Saturday UTC is 03:30 Sunday in Kolkata, so the window says Sun. Its end, 01:00 Sunday
    // UTC, is 06:30 on that same date and needs no weekday.
    QTest::newRow("half hour, across both midnights")
        << "Asia/Kolkata" << winter << 22 * 60 << 60 << "Sun 03:30–06:30"
        << "06:30";
    QTest::newRow("half hour, quarter past")
        << "Asia/Kolkata" << winter << 12 * 60 + 15 << 12 * 60 + 45 << "17:45–18:15"
        << "18:15";
    // The clocks go back from 03:00 to 02:00 at 01:00 UTC: the hour before it ends at 02:00
    // again on the wall, the hour after it is 02:00–03:00 winter time, and a window over the
    // change is an hour longer than the wall clock's difference.
    QTest::newRow("daylight saving ends, before")
        << "Europe/Berlin" << QDate(2026, 10, 25) << 0 << 60 << "02:00–02:00"
        << "02:00";
    QTest::newRow("daylight saving ends, after")
        << "Europe/Berlin" << QDate(2026, 10, 25) << 60 << 120 << "02:00–03:00"
        << "03:00";
    QTest::newRow("daylight saving ends, across")
        << "Europe/Berlin" << QDate(2026, 10, 25) << 0 << 120 << "02:00–03:00"
        << "03:00";
    // On the day before the change both ends are at +2, giving 02:00 to 04:00.
    QTest::newRow("daylight saving ends, the day before")
        << "Europe/Berlin" << QDate(2026, 10, 24) << 0 << 120 << "02:00–04:00"
        << "04:00";
    // A whole day gives no window text, yet windowEnd still gives the local end: 00:00 UTC is
    // 01:00 in Berlin.
    QTest::newRow("whole day says nothing") << "Europe/Berlin" << winter << 0 << 1440 << ""
                                            << "01:00";
}

void TestLocalTime::window() {
    QFETCH(QString, zone);
    QFETCH(QDate, day);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, window);
    const QTimeZone local = ::zone(zone.toLatin1());
    QCOMPARE(LocalTimeText::window(day, start, end, local), window);
    // QTEST reads the localEnd column itself, so that column is not fetched above.
    QTEST(LocalTimeText::windowEnd(day, start, end, local), "localEnd");
}

void TestLocalTime::windowDay_data() {
    QTest::addColumn<QString>("instant");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QDate>("day");

    // dayOfWindow returns the UTC day whose window is on the air at the instant or still to come.
    QTest::newRow("inside") << "2026-12-12 14:00" << 13 * 60 << 15 * 60 << QDate(2026, 12, 12);
    QTest::newRow("later today") << "2026-12-12 01:00" << 13 * 60 << 15 * 60 << QDate(2026, 12, 12);
    // The end is exclusive. At 15:00 the 13:00 to 15:00 window is over, so the next one is
    // tomorrow's.
    QTest::newRow("ended today, next tomorrow")
        << "2026-12-12 15:00" << 13 * 60 << 15 * 60 << QDate(2026, 12, 13);
    QTest::newRow("across midnight, evening part")
        << "2026-12-12 23:00" << 22 * 60 << 2 * 60 << QDate(2026, 12, 12);
    // At 01:00 the window that wraps past midnight is still the one that began the evening before.
    QTest::newRow("across midnight, morning part")
        << "2026-12-13 01:00" << 22 * 60 << 2 * 60 << QDate(2026, 12, 12);
    // At 02:00 that window has ended, and the next one begins at 22:00 on the same day.
    QTest::newRow("across midnight, between its parts")
        << "2026-12-13 02:00" << 22 * 60 << 2 * 60 << QDate(2026, 12, 13);
    // An end of 1440 is midnight itself, not a wrap, so 00:30 belongs to the next day's window.
    QTest::newRow("to 24:00 is no window across midnight")
        << "2026-12-13 00:30" << 22 * 60 << 1440 << QDate(2026, 12, 13);
}

void TestLocalTime::windowDay() {
    QFETCH(QString, instant);
    QFETCH(int, start);
    QFETCH(int, end);
    QTEST(LocalTimeText::dayOfWindow(utc(instant), start, end), "day");
}

void TestLocalTime::offUntilTurnedOnAndStored() {
    // Writing an invalid QVariant removes any stored flag, so the clock starts from its default,
    // which is off.
    writeSettings(MinuteClock::showLocalKey, QVariant());
    {
        MinuteClock clock;
        clock.setSource([] { return utc("2026-12-12 12:07"); });
        clock.setLocalZone(zone("Europe/Berlin"));
        QVERIFY(!clock.showLocal());
        // While the flag is off, every local text is empty.
        QCOMPARE(clock.localTime(), QString());
        QCOMPARE(clock.localWindow(13 * 60, 15 * 60), QString());
        QCOMPARE(clock.localAt(utc("2026-12-12 13:00")), QString());

        QSignalSpy changed(&clock, &MinuteClock::localChanged);
        clock.setShowLocal(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(clock.localTime(), "13:07 local");
    }
    // The first clock is gone at this point, so this one can only have the flag from the settings.
    MinuteClock again;
    QVERIFY(again.showLocal());
    QSignalSpy changed(&again, &MinuteClock::localChanged);
    again.setShowLocal(false);
    QCOMPARE(changed.count(), 1);
    // readSettings is given true as its default, so reading false shows that false was stored.
    QCOMPARE(readSettings(MinuteClock::showLocalKey, true).toBool(), false);
}

void TestLocalTime::clockTextsFollowTheShownTime() {
    MinuteClock clock;
    QDateTime live = utc("2026-12-12 12:07");
    // The lambda returns live by reference, so any later change to live would be picked up.
    clock.setSource([&live] { return live; });
    clock.setLocalZone(zone("America/New_York"));
    clock.setShowLocal(true);
    QCOMPARE(clock.localTime(), "07:07 local");
    // The badge stays empty while the clock shows its source's time; it is filled only after
    // showTime.
    QCOMPARE(clock.localBadge(), QString());
    QCOMPARE(clock.localWindow(13 * 60, 15 * 60), "08:00–10:00 local");
    QCOMPARE(clock.localEnd(13 * 60, 15 * 60), "10:00 local");
    // A whole-day window gives neither a local window nor a local end.
    QCOMPARE(clock.localWindow(0, 1440), QString());
    QCOMPARE(clock.localEnd(0, 1440), QString());
    QCOMPARE(clock.localAt(utc("2026-12-13 01:00")), "Sat 20:00 local");

    QSignalSpy changed(&clock, &MinuteClock::localChanged);
    // showTime replaces the shown instant and emits localChanged once.
    clock.showTime(utc("2026-12-13 01:00"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(clock.localTime(), "Sat 20:00 local");
    // The badge always carries the weekday and date. localTime adds only a weekday, and only when
    // the local date differs.
    QCOMPARE(clock.localBadge(), "Sat 12 Dec, 20:00 local");
    // On the air at 01:00 UTC, a window across midnight began the UTC evening before.
    QCOMPARE(clock.localWindow(23 * 60, 2 * 60), "18:00–21:00 local");
    // Without a wrap, 0 to 120 at 01:00 on Sunday UTC is Sunday's window, which falls on Saturday
    // evening locally.
    QCOMPARE(clock.localWindow(0, 2 * 60), "Sat 19:00–21:00 local");

    // A day's page: the morning part of a window across midnight began the day before.
    QCOMPARE(clock.localWindowOnDay(23 * 60, 2 * 60, 1, 0), "18:00–21:00 local");
    QCOMPARE(clock.localWindowOnDay(0, 2 * 60, 1, 0), "Sun 19:00–21:00 local");
    // What comes later, by when it starts.
    QCOMPARE(clock.localWindow(13 * 60, 15 * 60, utc("2026-12-13 13:00")), "08:00–10:00 local");

    // Changing the zone emits localChanged. 01:00 UTC is 06:30 on the same Sunday in Kolkata, so
    // localTime has no weekday but the badge still shows one.
    clock.setLocalZone(zone("Asia/Kolkata"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(clock.localTime(), "06:30 local");
    QCOMPARE(clock.localBadge(), "Sun 13 Dec, 06:30 local");

    clock.setShowLocal(false);
    // Hiding emits the third localChanged and empties the badge.
    QCOMPARE(clock.localBadge(), QString());
    // Hidden, the minutes change no local text.
    clock.showTime(utc("2026-12-13 02:00"));
    // The count stays at three, because showTime emits nothing while the local time is hidden.
    QCOMPARE(changed.count(), 3);
}

KELVARA_TEST_MAIN(TestLocalTime)
#include "tst_localtime.moc"
