// Closing the window to the system tray: when it hides and when it quits, the notice of the
// first time, the icon's click and menu; and the application itself in a real tray (trayer, an
// XEmbed tray, on the test's own X display and session bus with dunst), where reminders keep
// coming while the window is hidden.
#include "closetotray.h"
#include "desktopnotifier.h"
#include "desktopsession.h"
#include "dummyrig.h"
#include "schedulefixture.h"
#include "settingsstore.h"
#include "testsupport.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QWindow>

#include <xcb/xcb.h>

#include <memory>

namespace {

// Whether an XEmbed tray has taken the display's first screen.
bool trayOwnedOn(const QString &display) {
    xcb_connection_t *connection = xcb_connect(display.toLatin1().constData(), nullptr);
    bool owned = false;
    if (!xcb_connection_has_error(connection)) {
        const QByteArray name("_NET_SYSTEM_TRAY_S0");
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()),
            nullptr);
        if (atom) {
            xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            owned = owner && owner->owner != XCB_NONE;
            free(owner);
            free(atom);
        }
    }
    xcb_disconnect(connection);
    return owned;
}

// The tray as a test sets it up: its window shown, a tray there or not.
struct TrayFixture {
    explicit TrayFixture(bool trayThere = true)
        : there(trayThere) {
        tray.setTrayProbe([this] { return there; });
        tray.setQuitter([this] { ++ends; });
        window.resize(200, 100);
        window.show();
    }
    bool there;
    // How often the application was asked to end.
    int ends = 0;
    QWindow window;
    CloseToTray tray;
};

} // namespace

class TestCloseToTray : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void close_data();
    void close();
    void firstCloseToldOnce();
    void settingShowsAndHidesTheIcon();
    void iconClickTogglesTheWindow();
    void menuShowsAndQuits();
    void noTrayHostClosingQuits();
    void realTrayKeepsRemindersComing();

private:
    bool startProbe(TestProcess &probe, const QString &home);
    QByteArray ask(TestProcess &probe, const QByteArray &command);
    // Acts with the pointer (xdotool's "click", "mousedown" or "mouseup" with a button) on
    // the X window or at the place the probe answered ("icon WINDOW", "menu X Y").
    bool pointer(const QByteArray &answer, const char *action, int button);

    DesktopSession desktop;
    // A bus with no notification service, for the notices of the tests that need none.
    std::unique_ptr<DesktopNotifier> silent;
};

void TestCloseToTray::initTestCase() {
    QVERIFY2(desktop.start(81, 84), qPrintable(desktop.error()));
    silent = std::make_unique<DesktopNotifier>(desktop.bus());
}

void TestCloseToTray::init() {
    QSettings().remove(QStringLiteral("user"));
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

void TestCloseToTray::close_data() {
    QTest::addColumn<bool>("trayAtStart");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("trayAtClose");
    QTest::addColumn<bool>("quitFirst");
    QTest::addColumn<bool>("keptRunning");
    // Whether the application is asked to end by the tray: without an icon, the window's last
    // close ends it as it always did.
    QTest::addColumn<int>("ends");

    QTest::newRow("a tray and the setting on") << true << true << true << false << true << 0;
    QTest::newRow("no tray") << false << true << false << false << false << 0;
    QTest::newRow("a tray that came later") << false << true << true << false << false << 0;
    QTest::newRow("the setting off") << true << false << true << false << false << 0;
    // The window would be out of reach: the application ends instead.
    QTest::newRow("the tray gone since") << true << true << false << false << false << 1;
    QTest::newRow("while quitting") << true << true << true << true << false << 1;
}

void TestCloseToTray::close() {
    QFETCH(bool, trayAtStart);
    QFETCH(bool, enabled);
    QFETCH(bool, trayAtClose);
    QFETCH(bool, quitFirst);
    QFETCH(bool, keptRunning);
    QFETCH(int, ends);

    TrayFixture fixture(trayAtStart);
    fixture.tray.setNotifier(silent.get());
    fixture.tray.setEnabled(enabled);
    fixture.tray.start(&fixture.window);
    QCOMPARE(fixture.tray.available(), trayAtStart);
    QCOMPARE(fixture.tray.iconShown(), trayAtStart && enabled);
    // While the icon is there a hidden window is no reason to quit.
    QCOMPARE(QGuiApplication::quitOnLastWindowClosed(), !fixture.tray.iconShown());
    fixture.there = trayAtClose;
    if (quitFirst) {
        fixture.tray.quit();
        QVERIFY(!fixture.window.isVisible());
    }
    // The close the window asks about (which quitting makes too).
    QCOMPARE(fixture.tray.keepRunning(), keptRunning);
    QCOMPARE(fixture.window.isVisible(), !keptRunning && !quitFirst);
    // What does not keep running quits with its last window, as without a tray.
    QCOMPARE(QGuiApplication::quitOnLastWindowClosed(), !keptRunning);
    QCOMPARE(fixture.ends, ends);
}

void TestCloseToTray::firstCloseToldOnce() {
    QVERIFY2(desktop.startDunst(), "dunst did not take the notification service");
    DesktopNotifier notifier(desktop.bus());
    QStringList told;
    for (int run = 0; run < 2; ++run) {
        // A second run is the application started again: the notice was for all time.
        TrayFixture fixture;
        fixture.tray.setNotifier(&notifier);
        fixture.tray.start(&fixture.window);
        QSignalSpy spy(&fixture.tray, &CloseToTray::told);
        QVERIFY(fixture.tray.keepRunning());
        fixture.tray.showWindow();
        QVERIFY(fixture.window.isVisible());
        QVERIFY(fixture.tray.keepRunning());
        for (const QList<QVariant> &signal : spy)
            told << signal.at(0).toString();
    }
    QCOMPARE(told, QStringList{CloseToTray::keptRunningText()});
    QCOMPARE(readSettings(CloseToTray::toldKey, false).toBool(), true);
    // Through the notification service, once.
    QTRY_COMPARE_WITH_TIMEOUT(
        desktop.dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}), QByteArray("1"),
        10000);
    QCOMPARE(desktop.dunstctl({QStringLiteral("close-all")}), QByteArray());
    QCOMPARE(desktop.history(QStringLiteral("Kelvara")),
             QStringList{QStringLiteral("Kelvara|") + CloseToTray::keptRunningText()});
    desktop.stopDunst();
}

void TestCloseToTray::settingShowsAndHidesTheIcon() {
    {
        TrayFixture fixture;
        QVERIFY(fixture.tray.enabled());
        fixture.tray.start(&fixture.window);
        QVERIFY(fixture.tray.iconShown());
        QSignalSpy changes(&fixture.tray, &CloseToTray::enabledChanged);
        fixture.tray.setEnabled(false);
        QCOMPARE(changes.count(), 1);
        QVERIFY(!fixture.tray.iconShown());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QVERIFY(!fixture.tray.keepRunning());
    }
    QCOMPARE(readSettings(CloseToTray::enabledKey, true).toBool(), false);
    TrayFixture again;
    QVERIFY(!again.tray.enabled());
    again.tray.start(&again.window);
    QVERIFY(!again.tray.iconShown());
    again.tray.setEnabled(true);
    QVERIFY(again.tray.iconShown());
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
}

void TestCloseToTray::iconClickTogglesTheWindow() {
    TrayFixture fixture;
    fixture.tray.setNotifier(silent.get());
    fixture.tray.start(&fixture.window);
    QSystemTrayIcon *icon = fixture.tray.icon();
    QVERIFY(icon);
    QCOMPARE(icon->toolTip(), QStringLiteral("Kelvara"));
    emit icon->activated(QSystemTrayIcon::Trigger);
    QVERIFY(!fixture.window.isVisible());
    emit icon->activated(QSystemTrayIcon::Trigger);
    QVERIFY(fixture.window.isVisible());
    // The menu's button opens the menu and nothing else.
    emit icon->activated(QSystemTrayIcon::Context);
    QVERIFY(fixture.window.isVisible());
    // A minimised window is brought back, not hidden.
    fixture.window.showMinimized();
    emit icon->activated(QSystemTrayIcon::Trigger);
    QVERIFY(fixture.window.isVisible());
    QCOMPARE(fixture.window.windowState(), Qt::WindowNoState);
}

void TestCloseToTray::menuShowsAndQuits() {
    TrayFixture fixture;
    fixture.tray.setNotifier(silent.get());
    fixture.tray.start(&fixture.window);
    QVERIFY(fixture.tray.menu());
    QCOMPARE(fixture.tray.icon()->contextMenu(), fixture.tray.menu());
    const QList<QAction *> actions = fixture.tray.menu()->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Show Kelvara"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Quit"));
    QVERIFY(fixture.tray.keepRunning());
    actions.at(0)->trigger();
    QVERIFY(fixture.window.isVisible());
    // Quit closes the window for real, and the application no longer stays for the icon.
    actions.at(1)->trigger();
    QVERIFY(!fixture.window.isVisible());
    QCOMPARE(fixture.ends, 1);
    QVERIFY(!fixture.tray.keepRunning());
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QCOMPARE(fixture.ends, 1);
}

bool TestCloseToTray::startProbe(TestProcess &probe, const QString &home) {
    QDir(home).mkpath(QStringLiteral(".local/share/VOSTREL/Kelvara"));
    TestSupport::writeFile(home + QStringLiteral("/.local/share/VOSTREL/Kelvara/eibi.csv"),
                           ScheduleFixture::header +
                               "1386;1213-1230;;GRC;Example Radio;E;Eu;;;;\r\n"
                               "6000;1200-1230;;CUB;Late Radio;S;Car;;;;\r\n");
    QProcessEnvironment environment = desktop.environment(home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    probe.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!probe.start(QStringLiteral(KELVARA_TRAY_PROBE), {}, environment))
        return false;
    return probe.nextLine(30000) == "started";
}

QByteArray TestCloseToTray::ask(TestProcess &probe, const QByteArray &command) {
    probe.process.write(command + '\n');
    return probe.nextLine();
}

bool TestCloseToTray::pointer(const QByteArray &answer, const char *action, int button) {
    const QStringList words = QString::fromLatin1(answer).split(QLatin1Char(' '));
    QStringList arguments{QStringLiteral("mousemove")};
    if (words.size() == 2 && words.last().toULongLong() != 0)
        // A few pixels into the icon, wherever the tray put it.
        arguments << QStringLiteral("--window") << words.last() << QStringLiteral("6")
                  << QStringLiteral("6");
    else if (words.size() == 3)
        arguments << words.at(1) << words.at(2);
    else
        return false;
    arguments << QString::fromLatin1(action) << QString::number(button);
    QProcess xdotool;
    xdotool.setProcessEnvironment(desktop.environment(TestSupport::temporaryHome()));
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

void TestCloseToTray::noTrayHostClosingQuits() {
    QVERIFY(!trayOwnedOn(desktop.display()));
    QTemporaryDir home;
    TestProcess probe;
    QVERIFY(startProbe(probe, home.path()));
    QCOMPARE(probe.nextLine(), QByteArray("state tray=0 icon=0 visible=1"));
    // Nothing to keep it in: the setting is not offered.
    QCOMPARE(ask(probe, "page settings"), QByteArray("state tray=0 icon=0 visible=1"));
    QCOMPARE(ask(probe, "shown reminderMinutes"), QByteArray("shown 1"));
    QCOMPARE(ask(probe, "shown closeToTraySwitch"), QByteArray("shown 0"));
    QCOMPARE(ask(probe, "close"), QByteArray("state tray=0 icon=0 visible=0"));
    QCOMPARE(probe.nextLine(), QByteArray("quitting"));
    QVERIFY(probe.process.waitForFinished(10000));
    QCOMPARE(probe.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.process.exitCode(), 0);
}

void TestCloseToTray::realTrayKeepsRemindersComing() {
    QVERIFY2(desktop.startDunst(), "dunst did not take the notification service");
    TestProcess trayHost;
    QVERIFY(trayHost.start(QStringLiteral("trayer"),
                           // At the right, beside the window rather than under it: with no
                           // window manager nothing keeps a panel on top.
                           {QStringLiteral("--edge"), QStringLiteral("top"),
                            QStringLiteral("--align"), QStringLiteral("right"),
                            QStringLiteral("--widthtype"), QStringLiteral("request")},
                           desktop.environment(TestSupport::temporaryHome())));
    // The tray says nothing when it is ready: whether it owns the tray's selection is asked.
    QTRY_VERIFY_WITH_TIMEOUT(trayOwnedOn(desktop.display()), 10000);

    QTemporaryDir home;
    TestProcess probe;
    QVERIFY(startProbe(probe, home.path()));
    QCOMPARE(probe.nextLine(), QByteArray("state tray=1 icon=1 visible=1"));
    QCOMPARE(ask(probe, "page settings"), QByteArray("state tray=1 icon=1 visible=1"));
    QCOMPARE(ask(probe, "shown closeToTraySwitch"), QByteArray("shown 1"));

    // Closed: hidden, running, and told once through the notification service.
    QCOMPARE(ask(probe, "close"), QByteArray("state tray=1 icon=1 visible=0"));
    QCOMPARE(ask(probe, "state"), QByteArray("state tray=1 icon=1 visible=0"));
    QCOMPARE(probe.process.state(), QProcess::Running);

    // A reminder due while the window is hidden comes at its minute, and its Tune tunes the
    // receiver. The notice of the close is put away first, so that the reminder is the one
    // shown.
    DummyRig rig;
    QVERIFY2(rig.start(), qPrintable(rig.error()));
    QTRY_COMPARE_WITH_TIMEOUT(
        desktop.dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}), QByteArray("1"),
        10000);
    QCOMPARE(desktop.dunstctl({QStringLiteral("close-all")}), QByteArray());
    probe.process.write("receiver " + QByteArray::number(rig.port()) +
                        "\nstar Example Radio\nremind 2026-12-12T12:07:59\n");
    QTRY_COMPARE_WITH_TIMEOUT(
        desktop.dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}), QByteArray("1"),
        15000);
    QCOMPARE(desktop.dunstctl({QStringLiteral("action"), QStringLiteral("0")}), QByteArray());
    QTRY_COMPARE_WITH_TIMEOUT(rig.ask("f\n", 1), QByteArray("1386000"), 10000);

    // A click on the icon in the tray brings the window back, and another hides it again;
    // a second close tells nothing more.
    const QByteArray icon = ask(probe, "icon");
    QVERIFY2(pointer(icon, "click", 1), icon.constData());
    QTRY_COMPARE(ask(probe, "state"), QByteArray("state tray=1 icon=1 visible=1"));
    QVERIFY(pointer(icon, "click", 1));
    QTRY_COMPARE(ask(probe, "state"), QByteArray("state tray=1 icon=1 visible=0"));
    QVERIFY(pointer(icon, "click", 1));
    QTRY_COMPARE(ask(probe, "state"), QByteArray("state tray=1 icon=1 visible=1"));
    QCOMPARE(ask(probe, "close"), QByteArray("state tray=1 icon=1 visible=0"));

    // Quit in the icon's menu ends the process, with the window hidden.
    // A popup closes when the keyboard moves to another window: the hidden window's loss of it
    // comes first.
    QTRY_COMPARE(ask(probe, "focus"), QByteArray("focus 0"));
    QVERIFY(pointer(icon, "click", 3));
    const QByteArray menu = probe.nextLine();
    QVERIFY2(pointer(menu, "click", 1), menu.constData());
    QCOMPARE(probe.nextLine(), QByteArray("quitting"));
    QVERIFY(probe.process.waitForFinished(10000));
    QCOMPARE(probe.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.process.exitCode(), 0);

    QCOMPARE(desktop.dunstctl({QStringLiteral("close-all")}), QByteArray());
    QCOMPARE(desktop.history(QStringLiteral("Kelvara")),
             (QStringList{QStringLiteral("Kelvara|") + CloseToTray::keptRunningText(),
                          QStringLiteral("Example Radio at 12:13 UTC|1386 kHz \u00b7 English "
                                         "\u00b7 to Europe (often including North "
                                         "Africa/Middle East)")}));
    trayHost.stop();
    desktop.stopDunst();
}

int main(int argc, char *argv[]) {
    TestSupport::isolateUserFolders();
    // The tray's icon and menu are widgets.
    QApplication application(argc, argv);
    // The product's icon is in its resources; any icon stands for it here.
    QPixmap icon(32, 32);
    icon.fill(Qt::darkBlue);
    QGuiApplication::setWindowIcon(QIcon(icon));
    TestCloseToTray test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_closetotray.moc"
