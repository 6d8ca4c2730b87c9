// One cold start measured from inside: the real main window with a season's schedule (or an
// empty Material window for comparison, or the real window on the plain GUI application object
// instead of the product's widgets one) until its first frame, then a rescan until the
// rebuilt list's next frame. Prints milliseconds since the process began.
#include "modelstations.h"
#include "startup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Milliseconds since the process was created, read from the kernel's own clock.
double millisecondsSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    stat.open(QIODevice::ReadOnly);
    const QList<QByteArray> fields = stat.readAll().split(' ');
    const double ticks = sysconf(_SC_CLK_TCK);
    const double startSeconds = fields.value(21).toDouble() / ticks;
    timespec boot;
    clock_gettime(CLOCK_BOOTTIME, &boot);
    return (boot.tv_sec + boot.tv_nsec / 1e9 - startSeconds) * 1000.0;
}

const char emptyWindow[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
ApplicationWindow { width: 480; height: 700; visible: true; title: "Empty" }
)";

} // namespace

int main(int argc, char *argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("app");
    const bool empty = mode == "empty";
    configureApplication();
    const std::unique_ptr<QGuiApplication> application =
        mode == "app" ? createApplication(argc, argv)
                      : std::make_unique<QGuiApplication>(argc, argv);
    QQmlApplicationEngine engine;
    if (empty) {
        engine.loadData(emptyWindow);
    } else {
        prepareEngine(engine);
        engine.load(QUrl(QStringLiteral("qrc:/qml/main")));
    }
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    auto *model = window->findChild<ModelStations *>("modelStations");
    const double beforeMain = millisecondsSinceProcessStart() - sinceMain.nsecsElapsed() / 1e6;

    int frames = 0;
    QElapsedTimer rescan;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        ++frames;
        if (frames == 1) {
            timespec cpu;
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
            std::printf("first frame %.1f ms (%d rows), processor %.1f ms\n",
                        beforeMain + sinceMain.nsecsElapsed() / 1e6, model ? model->rowCount() : 0,
                        cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6);
            if (!model) {
                QTimer::singleShot(0, application.get(), &QCoreApplication::quit);
                return;
            }
            QTimer::singleShot(50, window, [&] {
                rescan.start();
                model->updateModel(QString(), false);
                window->update();
            });
        } else if (rescan.isValid()) {
            std::printf("rescan to frame %.1f ms (%d rows)\n", rescan.nsecsElapsed() / 1e6,
                        model->rowCount());
            rescan.invalidate();
            QTimer::singleShot(0, application.get(), &QCoreApplication::quit);
        }
    });
    return QGuiApplication::exec();
}
