// The application as it starts, on the display it is given, run by a test through its standard
// input, one command a line, answering on its standard output:
//   state                 -> "state tray=1 icon=1 visible=0" (the tray found, the icon in it)
//   close                 -> closes the window as its close button does, then "state ..."
//   click                 -> the icon's click, then "state ..."
//   menu TEXT             -> chooses the tray menu's entry TEXT, then "state ..."
//   star NAME             -> stars the station
//   page NAME             -> opens the menu's page NAME ("settings"), then "state ..."
//   remind YYYY-MM-DDTHH:MM:SS -> the reminders' clock runs on from that UTC instant
// It says "started" once the window's first frame is out and the tray looked for, and
// "quitting" when the application quits.
#include "closetotray.h"
#include "favouritesmodel.h"
#include "modelstations.h"
#include "reminders.h"
#include "startup.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QByteArray &line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[]) {
    configureApplication();
    const std::unique_ptr<QGuiApplication> application = createApplication(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/res/icons/icon.png")));
    QQmlApplicationEngine engine;
    prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qml/main")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    auto *model = window->findChild<ModelStations *>(QStringLiteral("modelStations"));
    auto *tray = engine.singletonInstance<CloseToTray *>(
        qmlTypeId("com.vostrel.Kelvara", 1, 0, "CloseToTray"));
    if (!window || !model || !tray)
        return 1;

    const auto state = [&] {
        say(QByteArray("state tray=") + (tray->available() ? "1" : "0") + " icon=" +
            (tray->iconShown() ? "1" : "0") + " visible=" + (window->isVisible() ? "1" : "0"));
    };
    // The window starts the tray after its first frame: the answer comes after that.
    QMetaObject::Connection first;
    first = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        QObject::disconnect(first);
        QTimer::singleShot(0, window, [&] {
            say("started");
            state();
        });
    });
    QObject::connect(application.get(), &QCoreApplication::aboutToQuit, [] { say("quitting"); });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[512];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, int(count));
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            const QString text = QString::fromUtf8(line);
            const QByteArray command = text.section(QLatin1Char(' '), 0, 0).toUtf8();
            const QString argument = text.section(QLatin1Char(' '), 1);
            if (command == "close") {
                window->close();
            } else if (command == "click") {
                if (tray->icon())
                    emit tray->icon()->activated(QSystemTrayIcon::Trigger);
            } else if (command == "menu") {
                for (QAction *action : tray->menu() ? tray->menu()->actions() : QList<QAction *>())
                    if (action->text() == argument)
                        action->trigger();
            } else if (command == "page") {
                QMetaObject::invokeMethod(window, "openPage", Q_ARG(QVariant, argument));
            } else if (command == "star") {
                model->favourites()->toggle(argument);
            } else if (command == "remind") {
                // The chosen instant now, running on with the real clock: the reminders' own
                // timer turns its minutes.
                const QDateTime from = QDateTime::fromString(argument, Qt::ISODate);
                const QDateTime realStart = QDateTime::currentDateTimeUtc();
                model->reminders()->setClock([from, realStart] {
                    return from.addMSecs(realStart.msecsTo(QDateTime::currentDateTimeUtc()));
                });
                model->reminders()->start();
            }
            if (command != "star" && command != "remind")
                state();
        }
    });
    return QGuiApplication::exec();
}
