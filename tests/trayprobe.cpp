// The application as it starts, on the display it is given, run by a test through its standard
// input, one command a line, answering on its standard output:
//   state                 -> "state tray=1 icon=1 visible=0" (the tray found, the icon in it)
//   close                 -> closes the window as its close button does, then "state ..."
//   icon                  -> "icon WINDOW": the X window of the tray's icon
//   focus                 -> "focus 1" while a window of the application has the keyboard,
//                            else "focus 0"
// When the tray's menu opens it says "menu X Y", with the middle of its Quit entry.
//   star NAME             -> stars the station
//   receiver PORT         -> sets the receiver to 127.0.0.1:PORT
//   page NAME             -> opens the menu's page NAME ("settings"), then "state ..."
//   shown NAME            -> "shown 1" when an item of that object name is shown, else
//                            "shown 0"
//   remind YYYY-MM-DDTHH:MM:SS -> the reminders' clock runs on from that UTC instant
// It says "started" once the window's first frame is out and the tray looked for, and
// "quitting" when the application quits.
#include "closetotray.h"
#include "favouritesmodel.h"
#include "modelstations.h"
#include "reminders.h"
#include "rigcontrol.h"
#include "startup.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

bool shownItem(QQuickItem *item, const QString &name) {
    if (!item->isVisible())
        return false;
    if (item->objectName() == name)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&name](QQuickItem *child) { return shownItem(child, name); });
}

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
    // The test clicks faster than a person: each click is one of its own, never half of a
    // double click.
    QApplication::setDoubleClickInterval(0);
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
            if (QMenu *menu = tray->menu())
                QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
                    // Placed once it is shown.
                    QTimer::singleShot(0, menu, [menu] {
                        const QPoint middle = menu->mapToGlobal(
                            menu->actionGeometry(menu->actions().constLast()).center());
                        say(QByteArray("menu ") + QByteArray::number(middle.x()) + ' ' +
                            QByteArray::number(middle.y()));
                    });
                });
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
            } else if (command == "icon") {
                // Its place as Qt knows it is where it was made, not where the tray put it: the
                // window is found by the click instead.
                WId icon = 0;
                for (QWidget *widget : QApplication::topLevelWidgets())
                    if (widget->inherits("QSystemTrayIconSys"))
                        icon = widget->winId();
                say(QByteArray("icon ") + QByteArray::number(qulonglong(icon)));
            } else if (command == "shown") {
                say(shownItem(window->contentItem(), argument) ? "shown 1" : "shown 0");
            } else if (command == "focus") {
                say(QGuiApplication::focusWindow() ? "focus 1" : "focus 0");
            } else if (command == "page") {
                QMetaObject::invokeMethod(window, "openPage", Q_ARG(QVariant, argument));
            } else if (command == "receiver") {
                model->receiver()->setHost(QStringLiteral("127.0.0.1"));
                model->receiver()->setPort(argument.toInt());
                model->receiver()->setEnabled(true);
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
            if (command == "close" || command == "state" || command == "page")
                state();
        }
    });
    return QGuiApplication::exec();
}
