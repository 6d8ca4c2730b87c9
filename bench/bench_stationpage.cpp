// Opening the station page, in the real window on the bundled season, from the choice of a
// station to the page's first frame: with the station's day above the list, against the same
// page without it, in one run and alternating. Also the day's model read alone. Prints
// medians and maxima in milliseconds.
#include "modelstations.h"
#include "startup.h"
#include "stationdaymodel.h"
#include "updatedatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QDateTime instant(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC);
constexpr int rounds = 25;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

struct Figures {
    std::vector<double> times;
    void add(double milliseconds) { times.push_back(milliseconds); }
    double median() {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
    double most() { return *std::max_element(times.begin(), times.end()); }
};

void print(const QString &what, Figures &figures) {
    std::printf("%-52s median %6.2f ms, max %6.2f ms (%zu)\n", qPrintable(what), figures.median(),
                figures.most(), figures.times.size());
}

void waitForFrame(QQuickWindow *window) {
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
}

// What the window does when a station is chosen, to the page's first frame; withDay false
// makes the same page without its day.
double openStation(QQmlEngine &engine, QQuickWindow *window, ModelStations *model,
                   const QString &station, bool withDay) {
    QElapsedTimer timer;
    timer.start();
    model->updateModel(station, false);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/Activity/Stations/Station")));
    QObject *object = component.beginCreate(engine.rootContext());
    component.setInitialProperties(
        object, {{"stations", QVariant::fromValue(model)}, {"station", station}});
    if (!withDay) {
        QObject *list = object->findChild<QObject *>(QStringLiteral("listViewStation"));
        list->setProperty("header", QVariant::fromValue<QQmlComponent *>(nullptr));
    }
    component.completeCreate();
    auto *page = qobject_cast<QQuickItem *>(object);
    page->setParentItem(window->contentItem());
    page->setSize(window->contentItem()->size());
    page->setZ(10);
    waitForFrame(window);
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    delete page;
    model->updateModel(QString(), false);
    waitForFrame(window);
    return milliseconds;
}

} // namespace

int main(int argc, char *argv[]) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    configureApplication();
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(quiet);
    QDir().mkpath(QFileInfo(UpdateDatabase::databasePath()).absolutePath());
    QFile::copy(QStringLiteral(KELVARA_SEASON_FILE), UpdateDatabase::databasePath());

    QQmlApplicationEngine engine;
    prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qml/main")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    auto *model = window->findChild<ModelStations *>(QStringLiteral("modelStations"));
    model->setFixedTime(instant);
    model->updateModel(QString(), false);
    waitForFrame(window);

    // BBC: 131 parts of transmissions on 49 frequencies that day; China Radio Int.: 800 on
    // 264, the season's largest.
    for (const QString station : {"BBC", "China Radio Int."}) {
        StationDayModel day;
        model->updateModel(station, false);
        day.setStations(model);
        Figures reading;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            day.reload();
            reading.add(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%s: %d bars on %d rows\n", qPrintable(station), day.rowCount(),
                    day.frequencyCount());
        model->updateModel(QString(), false);

        Figures withDay, withoutDay;
        openStation(engine, window, model, station, true); // the documents compiled once
        openStation(engine, window, model, station, false);
        for (int round = 0; round < rounds; ++round) {
            withDay.add(openStation(engine, window, model, station, true));
            withoutDay.add(openStation(engine, window, model, station, false));
        }
        print(QStringLiteral("  the day's model read alone"), reading);
        print(QStringLiteral("  station page with its day, to the first frame"), withDay);
        print(QStringLiteral("  the same page without the day"), withoutDay);
    }
    return 0;
}
