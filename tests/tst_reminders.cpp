// Reminders of starred stations' and chosen transmissions' starts: when each is due, that each
// start is reminded of once, and how it reaches the user, through a real notification server
// (dunst on the test's own X display and session bus) or, without one, in the window.
#include "desktopnotifier.h"
#include "desktopsession.h"
#include "dummyrig.h"
#include "favouritesmodel.h"
#include "minuteclock.h"
#include "modelstations.h"
#include "reminders.h"
#include "rigcontrol.h"
#include "schedulefixture.h"
#include "schedulereader.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QDBusConnection>
#include <QProcess>
#include <QSettings>

#include <memory>

namespace {

// 2026-06-13 is a Saturday.
QDateTime utc(int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(2026, 6, day), QTime(hour, minute, second), Qt::UTC);
}

// The target areas of the fixture, in the words the reminders use.
const QString europe = QStringLiteral("Europe (often including North Africa/Middle East)");
const QString caribbean = QStringLiteral("Caribbean, Gulf of Mexico, Florida Waters");

QByteArray fixture() {
    return ScheduleFixture::header + "1386;1200-1230;;GRC;Example Radio;E;Eu;;;;\r\n"
                                     "4625;1400-1500;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "6000;1200-1230;;CUB;Late Radio;S;Car;;;;\r\n"
                                     "9420;2300-0100;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "11800;0000-0030;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "15500;0800-0900;Mo-Fr;GRC;Example Radio;GR;Eu;;;;\r\n";
}

// The station's starts due at now, as "frequency HH:mm".
QStringList dueAt(const QString &station, const QDateTime &now, int minutesBefore) {
    ScheduleReader reader;
    const QList<QList<DayTransmission>> days =
        reader.readDays(fixture(), station, now.date(), 2, true);
    QStringList texts;
    for (const TransmissionStart &start :
         Reminders::due(startsAfter(days, now.date(), now), now, minutesBefore))
        texts << start.transmission.record.frequency + QLatin1Char(' ') +
                     start.at.toString(QStringLiteral("HH:mm"));
    return texts;
}

} // namespace

class TestReminders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void due_data();
    void due();
    void remindedOnce_data();
    void remindedOnce();
    void singleTransmission();
    void leadIsKept();
    void noServiceIsAWindowNotice();
    void dunstShowsOneNotification();

private:
    DesktopSession desktop;
    DummyRig rig;
    QDateTime now;
};

void TestReminders::initTestCase() {
    QDir().mkpath(QFileInfo(UpdateDatabase::databasePath()).absolutePath());
    QVERIFY2(desktop.start(71, 74), qPrintable(desktop.error()));
    QVERIFY2(rig.start(), qPrintable(rig.error()));
}

void TestReminders::cleanupTestCase() {
    desktop.stop();
    rig.stop();
}

void TestReminders::init() {
    TestSupport::writeFile(UpdateDatabase::databasePath(), fixture());
    QSettings().remove(QStringLiteral("user"));
}

void TestReminders::due_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<int>("minutesBefore");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("five minutes before") << utc(13, 11, 55) << 5 << QStringList{"1386 12:00"};
    QTest::newRow("a second too early") << utc(13, 11, 54, 59) << 5 << QStringList();
    QTest::newRow("within the lead") << utc(13, 11, 58, 30) << 5 << QStringList{"1386 12:00"};
    QTest::newRow("on the air") << utc(13, 12, 0, 30) << 5 << QStringList();
    QTest::newRow("a longer lead") << utc(13, 11, 30) << 30 << QStringList{"1386 12:00"};
    QTest::newRow("a shorter lead") << utc(13, 11, 55) << 1 << QStringList();
    // 00:00 begins the next day's line; the part of 23:00's line after midnight goes on.
    QTest::newRow("across midnight") << utc(13, 23, 57) << 5 << QStringList{"11800 00:00"};
    QTest::newRow("carried over midnight") << utc(13, 22, 57) << 5 << QStringList{"9420 23:00"};
    // The weekday line is not on on Saturdays; on a Monday it is, also into Monday from Sunday.
    QTest::newRow("weekday line on a Saturday") << utc(13, 7, 57) << 5 << QStringList();
    QTest::newRow("weekday line on a Monday") << utc(15, 7, 57) << 5 << QStringList{"15500 08:00"};
    QTest::newRow("a day ahead from Sunday")
        << utc(14, 8, 10) << 1440
        << QStringList{"1386 12:00", "4625 14:00", "9420 23:00", "11800 00:00", "15500 08:00"};
}

void TestReminders::due() {
    QFETCH(QDateTime, instant);
    QFETCH(int, minutesBefore);
    QFETCH(QStringList, expected);
    QCOMPARE(dueAt(QStringLiteral("Example Radio"), instant, minutesBefore), expected);
}

void TestReminders::remindedOnce_data() {
    QTest::addColumn<QList<QDateTime>>("checks");
    QTest::addColumn<QList<int>>("leads");
    // Whether the scheduler is made anew before the check, as after a restart.
    QTest::addColumn<QList<bool>>("restarts");
    QTest::addColumn<QStringList>("expected");

    // Each check's reminders joined by "+", "-" for none.
    QTest::newRow("the next minutes")
        << QList<QDateTime>{utc(13, 11, 54), utc(13, 11, 55), utc(13, 11, 56), utc(13, 11, 59)}
        << QList<int>{5, 5, 5, 5} << QList<bool>{false, false, false, false}
        << QStringList{"-", "Example Radio at 12:00 UTC", "-", "-"};
    QTest::newRow("a restart within the lead")
        << QList<QDateTime>{utc(13, 11, 55), utc(13, 11, 57)} << QList<int>{5, 5}
        << QList<bool>{false, true} << QStringList{"Example Radio at 12:00 UTC", "-"};
    QTest::newRow("a restart after the start")
        << QList<QDateTime>{utc(13, 11, 40), utc(13, 12, 3)} << QList<int>{5, 5}
        << QList<bool>{false, true} << QStringList{"-", "-"};
    // A longer lead reaches a start at once; a shorter one then gives it no second time.
    QTest::newRow("the lead lengthened and shortened")
        << QList<QDateTime>{utc(13, 11, 50), utc(13, 11, 50), utc(13, 11, 55)}
        << QList<int>{5, 10, 5} << QList<bool>{false, false, false}
        << QStringList{"-", "Example Radio at 12:00 UTC", "-"};
    // The next day's start at the same minute is a start of its own.
    QTest::newRow("the same line the next day")
        << QList<QDateTime>{utc(13, 11, 55), utc(14, 11, 55)} << QList<int>{5, 5}
        << QList<bool>{false, true}
        << QStringList{"Example Radio at 12:00 UTC", "Example Radio at 12:00 UTC"};
}

void TestReminders::remindedOnce() {
    QFETCH(QList<QDateTime>, checks);
    QFETCH(QList<int>, leads);
    QFETCH(QList<bool>, restarts);
    QFETCH(QStringList, expected);

    FavouritesModel favourites;
    favourites.toggle(QStringLiteral("Example Radio"));
    RigControl receiver;
    // The test's bus, with no notification server on it: reminders come as notices.
    DesktopNotifier notifier(desktop.bus());
    std::unique_ptr<Reminders> reminders;
    QStringList got;
    for (int step = 0; step < checks.size(); ++step) {
        if (!reminders || restarts.at(step)) {
            reminders = std::make_unique<Reminders>(&favourites, &receiver);
            reminders->setNotifier(&notifier);
            reminders->setClock([this] { return now; });
        }
        now = checks.at(step);
        reminders->setMinutesBefore(leads.at(step));
        QSignalSpy notices(reminders.get(), &Reminders::notice);
        reminders->check();
        QStringList titles;
        for (const QList<QVariant> &notice : notices)
            titles << notice.at(0).toString().section(QLatin1Char('\n'), 0, 0).mid(10);
        got << (titles.isEmpty() ? QStringLiteral("-") : titles.join(QLatin1Char('+')));
    }
    QCOMPARE(got, expected);
}

void TestReminders::singleTransmission() {
    // Not starred: only the transmission asked for is reminded of, and only its next start.
    FavouritesModel favourites;
    RigControl receiver;
    DesktopNotifier notifier(desktop.bus());
    Reminders reminders(&favourites, &receiver);
    reminders.setNotifier(&notifier);
    reminders.setClock([this] { return now; });
    now = utc(13, 13, 0);
    QSignalSpy changed(&reminders, &Reminders::transmissionsChanged);
    QVERIFY(reminders.toggleTransmission(QStringLiteral("Example Radio"), 4625,
                                         QStringLiteral("14:00 - 15:00")));
    QVERIFY(!reminders.toggleTransmission(QStringLiteral("Example Radio"), 4625,
                                          QStringLiteral("15:00 - 16:00")));
    QVERIFY(reminders.hasTransmission(QStringLiteral("Example Radio"), 4625,
                                      QStringLiteral("14:00 - 15:00")));
    QVERIFY(!reminders.hasTransmission(QStringLiteral("Example Radio"), 1386,
                                       QStringLiteral("12:00 - 12:30")));
    QCOMPARE(changed.count(), 1);

    QSignalSpy notices(&reminders, &Reminders::notice);
    for (const QDateTime &instant : {utc(13, 13, 54), utc(13, 13, 55), utc(13, 13, 56)}) {
        now = instant;
        reminders.check();
    }
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.at(0).at(0).toString(),
             QStringLiteral("Reminder: Example Radio at 14:00 UTC\n4625 kHz \u00b7 Greek \u00b7 to "
                            "%1")
                 .arg(europe));
    // Once its start has passed it is forgotten: the next day's start is not reminded of.
    now = utc(13, 14, 1);
    reminders.check();
    QVERIFY(!reminders.hasTransmission(QStringLiteral("Example Radio"), 4625,
                                       QStringLiteral("14:00 - 15:00")));
    QCOMPARE(changed.count(), 2);
    now = utc(14, 13, 55);
    reminders.check();
    QCOMPARE(notices.count(), 1);
}

void TestReminders::leadIsKept() {
    FavouritesModel favourites;
    RigControl receiver;
    {
        Reminders reminders(&favourites, &receiver);
        QCOMPARE(reminders.minutesBefore(), Reminders::defaultMinutesBefore);
        QSignalSpy changed(&reminders, &Reminders::minutesBeforeChanged);
        // Beyond the longest lead: the longest.
        reminders.setMinutesBefore(500);
        QCOMPARE(reminders.minutesBefore(), Reminders::longestMinutesBefore);
        QCOMPARE(changed.count(), 1);
    }
    QCOMPARE(QSettings().value(QStringLiteral("user/reminder_minutes")).toInt(),
             Reminders::longestMinutesBefore);
    QCOMPARE(Reminders(&favourites, &receiver).minutesBefore(), Reminders::longestMinutesBefore);
    // A damaged value is read as the nearest that is offered.
    QSettings().setValue(QStringLiteral("user/reminder_minutes"), -3);
    QCOMPARE(Reminders(&favourites, &receiver).minutesBefore(), 1);
}

void TestReminders::noServiceIsAWindowNotice() {
    // The list's model hands the reminders' notices to the window, which shows them as toasts.
    ModelStations model;
    model.setFixedTime(utc(13, 23, 57));
    // A chosen time in the header is not the time reminders follow.
    model.clock()->showTime(utc(13, 11, 55));
    model.favourites()->toggle(QStringLiteral("Example Radio"));
    model.favourites()->toggle(QStringLiteral("Late Radio"));
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           fixture() + "6010;0000-0100;;CUB;Late Radio;S;Car;;;;\r\n");
    DesktopNotifier notifier(desktop.bus());
    QVERIFY(!notifier.available());
    model.reminders()->setNotifier(&notifier);
    QSignalSpy notices(&model, &ModelStations::notice);
    TestSupport::MessageRecorder log;
    model.reminders()->check();
    // Both of one minute in one notice, and the missing service logged once.
    QCOMPARE(notices.count(), 1);
    QCOMPARE(
        notices.at(0).at(0).toString(),
        QStringLiteral("Reminder: Example Radio at 00:00 UTC\n11800 kHz \u00b7 Greek \u00b7 to "
                       "%1\nLate Radio at 00:00 UTC\n6010 kHz \u00b7 Spanish/Castellano "
                       "\u00b7 to %2")
            .arg(europe, caribbean));
    model.setFixedTime(utc(13, 23, 58));
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           fixture() + "6010;0000-0100;;CUB;Late Radio;S;Car;;;;\r\n"
                                       "7000;0000-0100;;CUB;Late Radio;S;Car;;;;\r\n");
    model.reminders()->check();
    QCOMPARE(notices.count(), 2);
    QCOMPARE(notices.at(1).at(0).toString(),
             QStringLiteral("Reminder: Late Radio at 00:00 UTC\n7000 kHz \u00b7 "
                            "Spanish/Castellano \u00b7 to %1")
                 .arg(caribbean));
    // Many frequencies of one station at one time: one reminder, a few lines and how many more.
    model.setFixedTime(utc(13, 23, 59));
    QByteArray many = fixture();
    for (const char *khz : {"7010", "7020", "7030", "7040", "7050"})
        many += QByteArray(khz) + ";0000-0100;;CUB;Late Radio;S;Car;;;;\r\n";
    TestSupport::writeFile(UpdateDatabase::databasePath(), many);
    model.reminders()->check();
    QCOMPARE(notices.count(), 3);
    QCOMPARE(notices.at(2).at(0).toString(),
             QStringLiteral("Reminder: Late Radio at 00:00 UTC\n7050 kHz \u00b7 "
                            "Spanish/Castellano \u00b7 to %1\n7040 kHz \u00b7 "
                            "Spanish/Castellano \u00b7 to %1\n7030 kHz \u00b7 "
                            "Spanish/Castellano \u00b7 to %1\nand 2 more frequencies")
                 .arg(caribbean));
    QCOMPARE(log.lines(QtWarningMsg),
             QStringList{"Reminders shown in the window: no notification service"});
}

void TestReminders::dunstShowsOneNotification() {
    QVERIFY2(desktop.startDunst(), "dunst did not take the notification service");
    FavouritesModel favourites;
    favourites.toggle(QStringLiteral("Example Radio"));
    RigControl receiver;
    receiver.setHost(QStringLiteral("127.0.0.1"));
    receiver.setPort(rig.port());
    receiver.setEnabled(true);
    DesktopNotifier notifier(desktop.bus());
    Reminders reminders(&favourites, &receiver);
    reminders.setNotifier(&notifier);
    reminders.setClock([this] { return now; });
    QSignalSpy notices(&reminders, &Reminders::notice);

    // A minute early, at the minute, and the next minute: one notification, at the minute.
    // The history read at the end holds all of them.
    now = utc(13, 11, 54);
    reminders.check();
    now = utc(13, 11, 55);
    reminders.check();
    now = utc(13, 11, 56);
    reminders.check();
    // dunst tells nobody when it has put a notification on the screen: its count is asked.
    QTRY_COMPARE_WITH_TIMEOUT(
        desktop.dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}), QByteArray("1"),
        10000);

    // Its Tune action tunes the receiver.
    QSignalSpy tuned(&receiver, &RigControl::tuned);
    QSignalSpy receiverNotices(&receiver, &RigControl::notice);
    QCOMPARE(desktop.dunstctl({QStringLiteral("action"), QStringLiteral("0")}), QByteArray());
    // What the receiver and dunst said, should the Tune not come.
    QVERIFY2(
        tuned.wait(10000) || !tuned.isEmpty(),
        qPrintable(QStringLiteral("receiver: %1; dunst: %2")
                       .arg(receiverNotices.isEmpty() ? QStringLiteral("nothing")
                                                      : receiverNotices.first().first().toString(),
                            QString::fromUtf8(desktop.dunstctl({QStringLiteral("history")})))));
    QCOMPARE(rig.ask("f\n", 1), QByteArray("1386000"));

    // A last notification through the same connection: the bus keeps a sender's order, so
    // once it is shown, anything sent before it has arrived too.
    bool fenceShown = false;
    notifier.notify(
        QStringLiteral("fence"), QString(), {}, [&fenceShown](uint) { fenceShown = true; },
        [](const QString &) {});
    QTRY_VERIFY_WITH_TIMEOUT(fenceShown, 10000);
    QCOMPARE(desktop.dunstctl({QStringLiteral("close-all")}), QByteArray());
    // What is closed goes to the history.
    QStringList shown = desktop.history(QStringLiteral("Kelvara"));
    shown.removeAll(QStringLiteral("fence|"));
    QCOMPARE(shown, QStringList{QStringLiteral("Example Radio at 12:00 UTC|1386 kHz \u00b7 English "
                                               "\u00b7 to %1")
                                    .arg(europe)});
    QCOMPARE(notices.count(), 0);
    desktop.stopDunst();
}

KELVARA_TEST_MAIN(TestReminders)
#include "tst_reminders.moc"
