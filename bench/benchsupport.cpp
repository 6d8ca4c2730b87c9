/*
 * Gives each bench a temporary home with the bundled season stored as its schedule, the same
 * application setup as the product with logging silenced, summaries of timed samples, and a wait
 * for a window's next frame. SeasonApplication's home member is declared before its application,
 * so the folders are redirected before configureApplication and the QGuiApplication run.
 */
#include "benchsupport.h"

#include "startup.h"
#include "updatedatabase.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace BenchSupport {

SeasonHome::SeasonHome() {
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
}

// Qt's QFile::copy does not overwrite an existing file, so any earlier schedule is removed first.
void SeasonHome::storeSeason(const QString &seasonFile) const {
    QDir().mkpath(QFileInfo(UpdateDatabase::databasePath()).absolutePath());
    QFile::remove(UpdateDatabase::databasePath());
    QFile::copy(seasonFile, UpdateDatabase::databasePath());
}

SeasonApplication::SeasonApplication(int &argc, char **argv, const QString &seasonFile) {
    configureApplication();
    application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(quiet);
    if (!seasonFile.isEmpty())
        home.storeSeason(seasonFile);
}

SeasonApplication::~SeasonApplication() = default;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

double Figures::median() {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Takes the value at sorted index size times 95 over 100: for 200 samples that is index 190, for
// 25 it is 23.
double Figures::percentile95() {
    std::sort(times.begin(), times.end());
    return times[times.size() * 95 / 100];
}

double Figures::most() {
    return *std::max_element(times.begin(), times.end());
}

// update() asks for a frame. The loop ends on the swap or after five seconds, so a window that
// never draws cannot hang the bench.
void waitForFrame(QQuickWindow *window) {
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
}

} // namespace BenchSupport
