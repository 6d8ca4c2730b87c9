// Opening the station page, in the real window on the bundled season, from the choice of a
// station to the page's first frame: with the station's day above the list, against the same
// page without it, in one run and alternating. Also the day's model read alone. Prints
// medians and maxima in milliseconds.
#include "benchsupport.h"
#include "modelstations.h"
#include "startup.h"
#include "stationdaymodel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace {

using BenchSupport::Figures;
using BenchSupport::waitForFrame;

const QDateTime instant(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC);
constexpr int rounds = 25;

void print(const QString &what, Figures &figures) {
    std::printf("%-52s median %6.2f ms, max %6.2f ms (%zu)\n", qPrintable(what), figures.median(),
                figures.most(), figures.times.size());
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
    const std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(object));
    page->setParentItem(window->contentItem());
    page->setSize(window->contentItem()->size());
    page->setZ(10);
    waitForFrame(window);
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    model->updateModel(QString(), false);
    waitForFrame(window);
    return milliseconds;
}

} // namespace

int main(int argc, char *argv[]) {
    const BenchSupport::SeasonHome home;
    configureApplication();
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(BenchSupport::quiet);
    home.storeSeason(QStringLiteral(KELVARA_SEASON_FILE));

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
