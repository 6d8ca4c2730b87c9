// A station's page, in the real window on the bundled season: opening it, from the choice of a
// station to the page's first frame, with the station's day above the list against the same
// page without it and with empty room of the day's height instead, in one run and
// alternating; the page's model read alone; and going back to the list, to its first frame.
// Prints medians and maxima in milliseconds.
#include "benchsupport.h"
#include "modelstations.h"
#include "startup.h"
#include "stationpagemodel.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace {

using BenchSupport::Figures;
using BenchSupport::waitForFrame;

const QDateTime instant(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC);
constexpr int rounds = 25;
// The height of the day last drawn.
double dayHeight = 0;

void print(const QString &what, Figures &figures) {
    std::printf("%-52s median %6.2f ms, max %6.2f ms (%zu)\n", qPrintable(what), figures.median(),
                figures.most(), figures.times.size());
}

QVariant evaluate(QQuickWindow *window, const QString &statement) {
    QQmlExpression expression(qmlContext(window), window, statement);
    return expression.evaluate();
}

// What stands above the page's rows.
enum class Above {
    Day,
    Nothing,
    // Empty room as tall as the day: the rows that the day keeps out of sight stay so.
    Room,
};

// The page alone, as the window makes it, to its first frame, with its day or instead of it
// nothing or empty room (room, of the day's height).
double openStation(QQmlEngine &engine, QQuickWindow *window, ModelStations *model,
                   const QString &station, Above above, QQmlComponent *room) {
    QElapsedTimer timer;
    timer.start();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/Activity/Stations/Station")));
    QObject *object = component.beginCreate(engine.rootContext());
    component.setInitialProperties(
        object, {{"stations", QVariant::fromValue(model)}, {"station", station}});
    if (above != Above::Day) {
        QObject *list = object->findChild<QObject *>(QStringLiteral("listViewStation"));
        list->setProperty(
            "header", QVariant::fromValue<QQmlComponent *>(above == Above::Room ? room : nullptr));
    }
    component.completeCreate();
    const std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(object));
    page->setParentItem(window->contentItem());
    page->setSize(window->contentItem()->size());
    page->setZ(10);
    waitForFrame(window);
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    if (above == Above::Day) {
        const auto *list = page->findChild<QQuickItem *>(QStringLiteral("listViewStation"));
        dayHeight = list->property("headerItem").value<QQuickItem *>()->height();
    }
    page->setParentItem(nullptr);
    waitForFrame(window);
    return milliseconds;
}

// Through the window: the station's page opened, then back, timed to the list's first frame.
double goBack(QQuickWindow *window, const QString &station) {
    evaluate(window, QStringLiteral("applicationWindow.openStation(\"%1\")").arg(station));
    while (evaluate(window, QStringLiteral("stackView.busy")).toBool())
        waitForFrame(window);
    waitForFrame(window);
    QElapsedTimer timer;
    timer.start();
    evaluate(window, QStringLiteral("applicationWindow.goBack()"));
    waitForFrame(window);
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    while (evaluate(window, QStringLiteral("stackView.busy")).toBool())
        waitForFrame(window);
    return milliseconds;
}

} // namespace

int main(int argc, char *argv[]) {
    const BenchSupport::SeasonApplication application(argc, argv,
                                                      QStringLiteral(KELVARA_SEASON_FILE));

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
        StationPageModel page;
        page.setClock(model->clock());
        page.setStation(station);
        Figures reading;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            page.reload();
            reading.add(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%s: %d bars on %d rows\n", qPrintable(station), page.rowCount(),
                    int(page.frequencies().size()));

        Figures withDay, withoutDay, withRoom, back;
        // The documents compiled once, and the day's height known.
        openStation(engine, window, model, station, Above::Day, nullptr);
        QQmlComponent room(&engine);
        room.setData(
            QStringLiteral("import QtQuick 2.15\nItem { height: %1 }").arg(dayHeight).toUtf8(),
            QUrl());
        openStation(engine, window, model, station, Above::Nothing, nullptr);
        goBack(window, station);
        int rebuilds = 0;
        int resets = 0;
        const QMetaObject::Connection counting[] = {
            QObject::connect(model, &ModelStations::rebuilt, [&rebuilds] { ++rebuilds; }),
            QObject::connect(model, &QAbstractItemModel::modelReset, [&resets] { ++resets; })};
        for (int round = 0; round < rounds; ++round) {
            withDay.add(openStation(engine, window, model, station, Above::Day, nullptr));
            withoutDay.add(openStation(engine, window, model, station, Above::Nothing, nullptr));
            withRoom.add(openStation(engine, window, model, station, Above::Room, &room));
            back.add(goBack(window, station));
        }
        print(QStringLiteral("  the page's model read alone"), reading);
        print(QStringLiteral("  station page with its day, to the first frame"), withDay);
        print(QStringLiteral("  the same page without the day"), withoutDay);
        print(QStringLiteral("  the same, empty room in the day's place"), withRoom);
        std::printf("  ratios of the medians: to the page without the day %.2f, "
                    "to the empty room %.2f\n",
                    withDay.median() / withoutDay.median(), withDay.median() / withRoom.median());
        print(QStringLiteral("  back to the list, to its first frame"), back);
        std::printf("  the list rebuilt %d times, reset %d times\n", rebuilds, resets);
        for (const QMetaObject::Connection &connection : counting)
            QObject::disconnect(connection);
    }
    return 0;
}
