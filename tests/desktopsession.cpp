/*
 * Starts and stops the helper programs a desktop test needs. TestProcess wraps one QProcess, reads
 * the line it prints once ready, and ends it, first by asking and then by force.
 * DesktopSession::start brings up Xvfb, then a private dbus-daemon, then a connection to it, in
 * that order, because each step uses what the one before printed or set up; startDunst adds a
 * notification server on both. stop takes them down in reverse order, and the destructor calls it,
 * so a failed or finished test leaves none of them running.
 */
#include "desktopsession.h"

#include "desktopnotifier.h"
#include "testsupport.h"

#include <QDBusServiceWatcher>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

bool TestProcess::start(const QString &program, const QStringList &arguments,
                        const QProcessEnvironment &environment) {
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.start();
    // False only when the program could not be launched at all; whether it is ready is learned
    // from nextLine.
    return process.waitForStarted();
}

QByteArray TestProcess::nextLine(int timeout) {
    // A line written before the process ended can still be read. Empty comes back only when no
    // full line is buffered and the process is gone, or has stayed silent for timeout ms.
    while (!process.canReadLine()) {
        if (process.state() != QProcess::Running || !process.waitForReadyRead(timeout))
            return QByteArray();
    }
    return process.readLine().trimmed();
}

void TestProcess::stop() {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // terminate asks the program to end; one still running after 5 s is killed, and the wait after
    // that has no time limit.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

bool DesktopSession::start(int firstDisplay, int lastDisplay) {
    if (!folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // Each display number is tried in turn until one comes up. With -displayfd 1, Xvfb prints its
    // display number on standard output once it is ready, so an empty line means that number
    // failed and the next is tried. A program that cannot be launched at all ends the search at
    // once.
    for (int number = firstDisplay; number <= lastDisplay && m_display.isEmpty(); ++number) {
        if (!xserver.start(QStringLiteral("Xvfb"),
                           {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("640x480x24"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                            QStringLiteral("-displayfd"), QStringLiteral("1")})) {
            m_error = QStringLiteral("Xvfb did not start");
            return false;
        }
        const QByteArray ready = xserver.nextLine();
        if (!ready.isEmpty())
            m_display = QStringLiteral(":") + QString::fromLatin1(ready);
        else
            xserver.stop();
    }
    if (m_display.isEmpty()) {
        m_error = QStringLiteral("no X display of :%1 to :%2 could be started")
                      .arg(firstDisplay)
                      .arg(lastDisplay);
        return false;
    }
    const QString config = folder.filePath(QStringLiteral("bus.conf"));
    // The bus config names no service folder, so the bus launches nothing on demand. Its policy
    // lets every client own any name, send to any destination and eavesdrop.
    TestSupport::writeFile(
        config, "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\""
                " eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                "</busconfig>\n");
    if (!busDaemon.start(QStringLiteral("dbus-daemon"),
                         {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                          QStringLiteral("--print-address=1")})) {
        m_error = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    // With --print-address=1 the daemon writes the bus address on standard output, so the first
    // line read is that address.
    m_busAddress = QString::fromUtf8(busDaemon.nextLine());
    if (m_busAddress.isEmpty()) {
        m_error = QStringLiteral("the test's session bus did not start");
        return false;
    }
    // The name includes the display, so sessions on different displays get different connection
    // names; stop needs this same name to disconnect.
    m_connectionName = QStringLiteral("desktop-session-") + m_display;
    m_bus = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(m_busAddress, m_connectionName));
    if (!m_bus->isConnected()) {
        m_error = QStringLiteral("no connection to the test's session bus");
        return false;
    }
    return true;
}

void DesktopSession::stop() {
    dunst.stop();
    if (m_bus) {
        // The connection object goes first, then the named connection is dropped, while the daemon
        // is still running.
        m_bus.reset();
        QDBusConnection::disconnectFromBus(m_connectionName);
    }
    busDaemon.stop();
    xserver.stop();
}

QProcessEnvironment DesktopSession::environment(const QString &home) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    // WAYLAND_DISPLAY is removed so that the program uses this session's X display.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    return environment;
}

bool DesktopSession::startDunst() {
    const QString config = folder.filePath(QStringLiteral("dunstrc"));
    // Shown long enough for the test to act on it, never for ever; kept in the history.
    TestSupport::writeFile(config, "[global]\n"
                                   "    timeout = 120\n"
                                   "    idle_threshold = 0\n"
                                   "    history_length = 20\n"
                                   "    sticky_history = yes\n"
                                   // Each notification of its own, as the tests count them.
                                   "    stack_duplicates = false\n");
    // The watcher exists before dunst starts, so a registration made right after launch is not
    // missed.
    QDBusServiceWatcher watcher(DesktopNotifier::service, *m_bus,
                                QDBusServiceWatcher::WatchForRegistration);
    if (!dunst.start(QStringLiteral("dunst"), {QStringLiteral("-config"), config},
                     environment(TestSupport::temporaryHome())))
        return false;
    DesktopNotifier probe(*m_bus);
    return TestSupport::waitUntil(&watcher, &QDBusServiceWatcher::serviceRegistered,
                                  [&probe] { return probe.available(); });
}

QByteArray DesktopSession::dunstctl(const QStringList &arguments) {
    QProcess control;
    // Only the bus address is changed: dunstctl reaches dunst through the session bus given here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    control.setProcessEnvironment(environment);
    control.start(QStringLiteral("dunstctl"), arguments);
    // A run longer than 10 s or a nonzero exit gives "failed: " and standard error. history cannot
    // parse that as JSON, so it finds no entries and returns an empty list.
    if (!control.waitForFinished(10000) || control.exitCode() != 0)
        return QByteArray("failed: ") + control.readAllStandardError();
    return control.readAllStandardOutput().trimmed();
}

QStringList DesktopSession::history(const QString &application) {
    // Each field of a history entry is an object holding its value under "data"; an absent field
    // gives an undefined value, which matches no application name.
    const auto text = [](const QJsonObject &fields, const char *name) {
        return fields.value(QLatin1String(name)).toObject().value(QStringLiteral("data"));
    };
    const QJsonObject all = QJsonDocument::fromJson(dunstctl({QStringLiteral("history")})).object();
    QStringList shown;
    // dunst gives the newest first.
    for (const QJsonValue &entry : all.value(QStringLiteral("data")).toArray().at(0).toArray()) {
        const QJsonObject fields = entry.toObject();
        if (text(fields, "appname") != application)
            continue;
        // Prepending turns dunst's newest-first order into oldest first: entries B then A, with B
        // the newer, give "A|…" before "B|…".
        shown.prepend(text(fields, "summary").toString() + QLatin1Char('|') +
                      text(fields, "body").toString());
    }
    return shown;
}
