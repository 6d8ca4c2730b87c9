// The real main window against a season's schedule at a fixed instant (the process runs under
// faketime): the main road, navigation between the pages, and what persists over a restart.
#include "app.h"
#include "bandtable.h"
#include "dummyrig.h"
#include "httpserver.h"
#include "latermodel.h"
#include "mapview.h"
#include "modelstations.h"
#include "onairfiltermodel.h"
#include "onairsearch.h"
#include "rigcontrol.h"
#include "startup.h"
#include "stationpagemodel.h"
#include "testsupport.h"
#include "toastmessage.h"
#include "transmittersites.h"
#include "updatedatabase.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>

#include <utility>

namespace {

// The records on the air on Saturday 2026-06-13 at 14:10 UTC.
constexpr int onAirCount = 469;

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void listShowsTheRowsUnderBandHeadings();
    void rowOpensItsStationsPage_data();
    void rowOpensItsStationsPage();
    void stationsPageChoosesOneStation();
    void menuOpensThePages();
    void menuEntriesUncutAtTheLargestScale();
    void missingScheduleShowsTheErrorDialog();
    void quietFailureShowsALineWithARetry();
    void keyboardShortcuts();
    void keysReachTheListAtStartAndAfterDialogs();
    void ctrlMOpensTheMap();
    void stationPageShowsItsSiteOnTheMap();
    void sizeAndScrollOffsetPersistThroughARestart();
    void absurdStoredSizeIsFitted();
    void hugeFieldsLeaveTheWindowUsable();
    void laterFoldsTheTextsAfterTheFirstFrame();

private:
    void start(int rows = onAirCount);
    void stop();
    // Until the page stack has finished its transition and shows depth pages.
    bool settlesAt(int depth);
    QVariant evaluate(const QString &expression);
    QQuickItem *item(const char *name) const;
    QList<QQuickItem *> visibleItems(QQuickItem *list, const char *name) const;

    QScopedPointer<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    ModelStations *model = nullptr;
    QStringList qmlWarnings;
};

void TestMainWindow::initTestCase() {
    QCOMPARE(QDateTime::currentDateTimeUtc().date(), QDate(2026, 6, 13));
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")));
    start();
}

void TestMainWindow::cleanup() {
    // Each test answers for its own warnings only.
    const QStringList warnings = std::exchange(qmlWarnings, {});
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestMainWindow::start(int rows) {
    engine.reset(new QQmlApplicationEngine);
    prepareEngine(*engine);
    connect(engine.data(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        qmlWarnings << TestSupport::faultWarnings(warnings);
    });
    engine->load(QUrl("qrc:/qml/main"));
    QCOMPARE(engine->rootObjects().size(), 1);
    window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    QVERIFY(window);
    QCOMPARE(window->title(), "Kelvara");
    model = window->findChild<ModelStations *>("modelStations");
    QVERIFY(model);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(model->rowCount(), rows);
}

void TestMainWindow::stop() {
    engine.reset();
    window = nullptr;
    model = nullptr;
}

QVariant TestMainWindow::evaluate(const QString &statement) {
    QQmlExpression expression(qmlContext(window), window, statement);
    const QVariant result = expression.evaluate();
    if (expression.hasError())
        qmlWarnings << expression.error().toString();
    return result;
}

QQuickItem *TestMainWindow::item(const char *name) const {
    return window->findChild<QQuickItem *>(name);
}

QList<QQuickItem *> TestMainWindow::visibleItems(QQuickItem *list, const char *name) const {
    // Delegates belong to the list's visual tree, not to its object tree.
    QList<QQuickItem *> found;
    QList<QQuickItem *> pending = list->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *candidate = pending.takeFirst();
        if (candidate->objectName() == QLatin1String(name) && candidate->isVisible())
            found << candidate;
        pending << candidate->childItems();
    }
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return found;
}

void TestMainWindow::listShowsTheRowsUnderBandHeadings() {
    QQuickItem *list = item("listViewOnAir");
    QVERIFY(list);
    QCOMPARE(list->property("count").toInt(), onAirCount);
    QCOMPARE(list->property("section").value<QObject *>()->property("property").toString(),
             "mBand");
    // The schedule runs by frequency, so the rows run from the shortest band down.
    const QStringList bands = bandLabels();
    QCOMPARE(model->data(model->index(0), ModelStations::BandRole).toString(), "11 m");
    for (int row = 1; row < onAirCount; ++row) {
        QVERIFY(
            bands.indexOf(model->data(model->index(row), ModelStations::BandRole).toString()) >=
            bands.indexOf(model->data(model->index(row - 1), ModelStations::BandRole).toString()));
    }
    QVERIFY(!visibleItems(list, "rowArrow").isEmpty());

    // The band bar marks the band of the row at the top of the list, just under the pinned
    // heading, also when scrolled.
    for (double offset : {0.0, 5000.0}) {
        list->setProperty("contentY", offset);
        QQuickItem *top = nullptr;
        QVERIFY(QMetaObject::invokeMethod(
            list, "itemAt", Q_RETURN_ARG(QQuickItem *, top),
            Q_ARG(qreal, list->property("contentX").toReal() + list->width() / 2),
            Q_ARG(qreal, list->property("contentY").toReal() +
                             list->property("headingHeight").toReal() + 1)));
        QVERIFY(top);
        QTRY_COMPARE(item("scrollbarBands")->property("currentIndex").toInt(),
                     top->property("bandIndex").toInt());
    }
    list->setProperty("contentY", 0.0);
}

bool TestMainWindow::settlesAt(int depth) {
    return QTest::qWaitFor(
        [&] {
            return evaluate("stackView.depth").toInt() == depth &&
                   !evaluate("stackView.busy").toBool();
        },
        5000);
}

void TestMainWindow::rowOpensItsStationsPage_data() {
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("back");
    QTest::newRow("49 m, a click, the back button") << "49 m"
                                                    << ""
                                                    << "click"
                                                    << "button";
    QTest::newRow("31 m, searched, Enter, Esc") << "31 m"
                                                << "radio"
                                                << "enter"
                                                << "esc";
    QTest::newRow("13 m, searched, a tap, Alt+Left") << "13 m"
                                                     << "english"
                                                     << "tap"
                                                     << "alt";
}

// A row opens its station's own page; back, the list is where it was, as it was: the same
// rows, the same search, the same band and offset to the pixel. Nothing is read meanwhile:
// the schedule is taken away while the station's page is shown.
void TestMainWindow::rowOpensItsStationsPage() {
    QFETCH(QString, band);
    QFETCH(QString, search);
    QFETCH(QString, open);
    QFETCH(QString, back);
    QQuickItem *list = item("listViewOnAir");
    QObject *onAir = evaluate("stackView.get(0).onAir").value<QObject *>();
    QVERIFY(onAir);
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (!search.isEmpty()) {
        evaluate(QStringLiteral("stackView.get(0).search(\"%1\")").arg(search));
        QTRY_VERIFY(list->property("count").toInt() < onAirCount);
    }
    const int found = list->property("count").toInt();
    int first = -1;
    const int bandIndex = bandLabels().indexOf(band);
    QVERIFY(QMetaObject::invokeMethod(onAir, "firstRowOfBand", Q_RETURN_ARG(int, first),
                                      Q_ARG(int, bandIndex)));
    QVERIFY2(first >= 0, qPrintable(band));
    // The band's heading at the top, then a little further: an offset no heading makes.
    QVERIFY(QMetaObject::invokeMethod(list, "showBand", Q_ARG(QVariant, bandIndex)));
    list->setProperty("contentY", list->property("contentY").toDouble() + 37);
    QQuickItem *bands = item("scrollbarBands");
    QTRY_COMPARE(bands->property("currentIndex").toInt(), bandIndex);
    QQuickItem *row = nullptr;
    QVERIFY(QMetaObject::invokeMethod(
        list, "itemAt", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(qreal, list->width() / 3),
        Q_ARG(qreal, list->property("contentY").toDouble() + list->height() / 2)));
    QVERIFY(row);
    const QString station = row->property("mName").toString();
    const QPoint middle = row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint();

    // An open search holds the transmissions outside the bands too, and goes on holding them.
    const int held = model->rowCount();
    QSignalSpy rebuilds(model, &ModelStations::rebuilt);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    if (open == "click") {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle);
    } else if (open == "tap") {
        QTouchDevice *screen = QTest::createTouchDevice();
        QTest::touchEvent(window, screen).press(0, middle, window);
        QTest::touchEvent(window, screen).release(0, middle, window);
    } else {
        int index = -1;
        QVERIFY(QMetaObject::invokeMethod(
            list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, list->width() / 3),
            Q_ARG(qreal, list->property("contentY").toDouble() + list->height() / 2)));
        list->setProperty("currentIndex", index);
        list->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Return);
    }
    const double place = list->property("contentY").toDouble();
    QVERIFY(settlesAt(2));
    QCOMPARE(evaluate("stackView.currentItem.item.station").toString(), station);
    QCOMPARE(item("pageTitle")->property("text").toString(), station);
    QQuickItem *page = item("listViewStation");
    QVERIFY(page);
    QVERIFY(page->property("count").toInt() > 0);
    // The station's own day above its own rows; the list below is untouched.
    QVERIFY(item("dayPlot")->height() > 0);
    QCOMPARE(model->rowCount(), held);

    const QString path = UpdateDatabase::databasePath();
    QVERIFY(QFile::rename(path, path + ".away"));
    if (back == "button") {
        QQuickItem *button = item("backButton");
        QTest::mouseClick(
            window, Qt::LeftButton, Qt::NoModifier,
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    } else {
        QTest::keyClick(window, back == "esc" ? Qt::Key_Escape : Qt::Key_Left,
                        back == "esc" ? Qt::NoModifier : Qt::AltModifier);
    }
    QVERIFY(settlesAt(1));
    QVERIFY(!item("listViewStation"));
    QCOMPARE(list->property("contentY").toDouble(), place);
    QCOMPARE(list->property("count").toInt(), found);
    QCOMPARE(evaluate("stackView.get(0).searchText").toString(), search);
    QCOMPARE(evaluate("stackView.get(0).searchOpen").toBool(), !search.isEmpty());
    QCOMPARE(bands->property("currentIndex").toInt(), bandIndex);
    QQuickItem *again = nullptr;
    QVERIFY(QMetaObject::invokeMethod(
        list, "itemAt", Q_RETURN_ARG(QQuickItem *, again), Q_ARG(qreal, list->width() / 3),
        Q_ARG(qreal, list->property("contentY").toDouble() + list->height() / 2)));
    QCOMPARE(again, row);
    QCOMPARE(rebuilds.size(), 0);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(model->rowCount(), held);
    QVERIFY(!evaluate("errorHappen").value<QObject *>() ||
            !evaluate("errorHappen.visible").toBool());
    // The keys are the list's again.
    QTRY_VERIFY(list->hasActiveFocus() || item("searchField")->hasActiveFocus());
    QVERIFY(QFile::rename(path + ".away", path));

    evaluate("stackView.get(0).closeSearch()");
    QTRY_COMPARE(list->property("count").toInt(), onAirCount);
}

void TestMainWindow::stationsPageChoosesOneStation() {
    QSignalSpy rebuilds(model, &ModelStations::rebuilt);
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    evaluate("applicationWindow.openPage(\"stations\")");
    QVERIFY(settlesAt(2));
    QQuickItem *stations = item("listViewStations");
    QVERIFY(stations);
    const QStringList names = model->getStationsList();
    QCOMPARE(stations->property("count").toInt(), names.size());
    // Alphabetical without regard to case: "Adventist" before "AIR".
    for (int i = 1; i < names.size(); ++i)
        QVERIFY2(names.at(i - 1).compare(names.at(i), Qt::CaseInsensitive) <= 0,
                 qPrintable(names.at(i - 1) + " / " + names.at(i)));

    // Typing filters the names at once, as the search finds words.
    QQuickItem *filter = item("stationsFilter");
    QTRY_VERIFY(filter->hasActiveFocus());
    for (const char letter : QByteArray("radio"))
        QTest::keyClick(window, letter);
    QTRY_VERIFY(stations->property("count").toInt() < names.size());
    const int found = stations->property("count").toInt();
    QVERIFY(found > 10);
    QCOMPARE(found, int(std::count_if(names.cbegin(), names.cend(), [](const QString &name) {
                 return OnAirSearch::fold(name).contains("radio");
             })));

    QTRY_VERIFY(!visibleItems(stations, "stationArrow").isEmpty());
    const QString first =
        visibleItems(stations, "stationName").first()->property("text").toString();
    QVERIFY(OnAirSearch::fold(first).contains("radio"));
    QVERIFY(QMetaObject::invokeMethod(visibleItems(stations, "stationArrow").first(), "released"));
    QVERIFY(settlesAt(3));
    QCOMPARE(evaluate("stackView.currentItem.item.station").toString(), first);
    QQuickItem *page = item("listViewStation");
    QVERIFY(page);
    QVERIFY(page->property("count").toInt() > 0);
    QCOMPARE(page->property("count").toInt(),
             evaluate("stackView.currentItem.item.transmissions.rowCount()").toInt());
    QVERIFY(item("dayPlot")->height() > 0);
    QCOMPARE(model->rowCount(), onAirCount);

    // Back on the stations page the filter stays; a step back empties it, the next leaves.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(settlesAt(2));
    QCOMPARE(filter->property("text").toString(), "radio");
    QCOMPARE(stations->property("count").toInt(), found);
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(filter->property("text").toString(), QString());
    QCOMPARE(stations->property("count").toInt(), names.size());
    QCOMPARE(evaluate("stackView.depth").toInt(), 2);

    // A click on the line's name, not its arrow, chooses the station too.
    QQuickItem *name = visibleItems(stations, "stationName").value(1);
    QVERIFY(name);
    const QString second = name->property("text").toString();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      name->mapToScene(QPointF(name->width() / 2, name->height() / 2)).toPoint());
    QVERIFY(settlesAt(3));
    QCOMPARE(evaluate("stackView.currentItem.item.station").toString(), second);
    evaluate("applicationWindow.goBack()");
    QVERIFY(settlesAt(2));
    evaluate("applicationWindow.goBack()");
    QVERIFY(settlesAt(1));
    QCOMPARE(model->rowCount(), onAirCount);
    QCOMPARE(rebuilds.size(), 0);
}

void TestMainWindow::menuOpensThePages() {
    QVERIFY(QMetaObject::invokeMethod(item("menuButton"), "released"));
    QObject *menu = evaluate("stackView.currentItem.contextMenu").value<QObject *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    QCOMPARE(menu->property("title").toString(), "Context menu");
    // Checking for updates is offered on Windows only.
    QVERIFY(!evaluate("stackView.currentItem.contextMenu.itemAt(9).visible").toBool());
    QCOMPARE(evaluate("stackView.currentItem.contextMenu.itemAt(9).text").toString(),
             "Check for Updates");
    // "About" is the ninth entry (the separators count).
    QQuickItem *list = item("listViewOnAir");
    list->setProperty("contentY", 1234.0);
    QSignalSpy rebuilds(model, &ModelStations::rebuilt);
    evaluate("stackView.currentItem.contextMenu.itemAt(8).triggered()");
    QVERIFY(settlesAt(2));
    QTRY_VERIFY(!menu->property("visible").toBool());
    evaluate("stackView.pop()");
    QVERIFY(settlesAt(1));
    // Back from Settings too: the list is read no more than from About, and stands where it was.
    evaluate("applicationWindow.openPage(\"settings\")");
    QVERIFY(settlesAt(2));
    evaluate("applicationWindow.goBack()");
    QVERIFY(settlesAt(1));
    QCOMPARE(rebuilds.size(), 0);
    QCOMPARE(list->property("contentY").toDouble(), 1234.0);
    list->setProperty("contentY", 0.0);
}

void TestMainWindow::menuEntriesUncutAtTheLargestScale() {
    App::instance()->setUiScalling(200);
    QVERIFY(QMetaObject::invokeMethod(item("menuButton"), "released"));
    QObject *menu = evaluate("stackView.currentItem.contextMenu").value<QObject *>();
    QTRY_VERIFY(menu->property("opened").toBool());
    int shown = 0;
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        const QString entry = QStringLiteral("stackView.currentItem.contextMenu.itemAt(%1)").arg(i);
        if (!evaluate(entry + ".visible").toBool() ||
            evaluate(entry + ".text").toString().isEmpty())
            continue;
        // The whole text fits between the entry's paddings: nothing is elided.
        QVERIFY2(evaluate(entry + ".contentItem.implicitWidth").toReal() <=
                     evaluate(entry + ".availableWidth").toReal() + 0.5,
                 qPrintable(evaluate(entry + ".text").toString()));
        ++shown;
    }
    QCOMPARE(shown, 7);
    QMetaObject::invokeMethod(menu, "close");
    QTRY_VERIFY(!menu->property("visible").toBool());
    App::instance()->setUiScalling(100);
}

void TestMainWindow::missingScheduleShowsTheErrorDialog() {
    const QString path = UpdateDatabase::databasePath();
    QVERIFY(QFile::rename(path, path + ".away"));
    model->updateModel();
    QObject *dialog = evaluate("errorHappen").value<QObject *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    // The signal's text, as logged, closes the plain words.
    QCOMPARE(dialog->property("text").toString(),
             "There is no schedule yet.\n\nChoose Download schedule on the main page.\n\n"
             "Details: The database file does not exist! " +
                 path);
    QVERIFY(!item("busy")->isVisible());
    // Under the software renderer too, the dialog hides the page: its background is drawn
    // opaque and plain, not through an elevation effect, which that renderer skips.
    QQuickItem *background = dialog->property("background").value<QQuickItem *>();
    QVERIFY(background && background->isVisible());
    QVERIFY(background->inherits("QQuickRectangle"));
    QCOMPARE(background->property("color").value<QColor>().alpha(), 255);
    QCOMPARE(QQmlProperty::read(background, "layer.enabled").toBool(), false);
    QCOMPARE(background->size(),
             QSizeF(dialog->property("width").toDouble(), dialog->property("height").toDouble()));
    QMetaObject::invokeMethod(dialog, "close");
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QVERIFY(item("firstStart")->isVisible());
    QVERIFY(item("downloadButton")->isEnabled());

    // The stations page says so too, and coming back reads nothing: no dialog again.
    QSignalSpy rebuilds(model, &ModelStations::rebuilt);
    evaluate("stackView.push(viewStations)");
    QTRY_VERIFY(item("noSchedule"));
    QTRY_VERIFY(item("noSchedule")->isVisible());
    evaluate("stackView.pop()");
    QVERIFY(settlesAt(1));
    QCOMPARE(rebuilds.size(), 0);
    QVERIFY(!dialog->property("visible").toBool());

    QVERIFY(QFile::rename(path + ".away", path));
    model->updateModel(QString(), false);
    QCOMPARE(model->rowCount(), onAirCount);
    QVERIFY(!item("firstStart")->isVisible());
}

void TestMainWindow::quietFailureShowsALineWithARetry() {
    HttpServer server;
    QVERIFY(server.start());
    server.setResponse("/dx/sked-a28.csv", HttpServer::notFound());
    UpdateDatabase *updater = model->updater();
    updater->setUrlHead(server.url("/dx/"));
    // Two seasons on: the stored schedule is stale.
    updater->setClock([] { return QDateTime(QDate(2028, 4, 2), QTime(9, 0), Qt::UTC); });
    QSignalSpy toasts(model, &ModelStations::notice);
    QVERIFY(!item("quietLine")->isVisible());

    updater->checkSchedule();
    QTRY_VERIFY(item("quietLine")->isVisible());
    QCOMPARE(item("quietText")->property("text").toString(),
             "Schedule " + updater->season() + " \u2014 couldn't update, showing the stored one");
    QVERIFY(!updater->season().isEmpty());
    QVERIFY(!evaluate("errorHappen").value<QObject *>() ||
            !evaluate("errorHappen.visible").toBool());
    QVERIFY(!item("busy")->isVisible());
    QCOMPARE(model->rowCount(), onAirCount);

    server.setResponse("/dx/sked-a28.csv", HttpServer::ok(TestSupport::readFile(
                                               TestSupport::dataPath("sked-a26.csv"))));
    QMetaObject::invokeMethod(item("retryButton"), "clicked");
    QTRY_VERIFY(!item("quietLine")->isVisible());
    QCOMPARE(updater->season(), "A28");
    QCOMPARE(server.requestCount("/dx/sked-a28.csv"), 2);
    // A quiet success tells nothing either; the list follows the new file.
    QCOMPARE(toasts.size(), 0);
    QCOMPARE(model->rowCount(), onAirCount);
}

void TestMainWindow::ctrlMOpensTheMap() {
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Nothing of the map is made before it is first opened.
    QVERIFY(!window->findChild<MapView *>());
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(settlesAt(2));
    auto *map = window->findChild<MapView *>("mapView");
    QVERIFY(map);
    QTRY_VERIFY(map->hasActiveFocus());
    QCOMPARE(evaluate("stackView.currentItem.item.children[0].title").toString(), "World map");

    // Every site the list's rows are sent from, and no other.
    QSet<int> sites;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->record(row).site && model->record(row).site->hasPosition())
            sites.insert(model->record(row).site->index);
    QVERIFY(!sites.isEmpty());
    QCOMPARE(map->siteCount(), sites.size());

    // A click on the busiest site lists what it sends now.
    MapView::Marker busiest;
    for (const MapView::Marker &marker : map->markers())
        if (marker.count > busiest.count)
            busiest = marker;
    const TransmitterSite &site = TransmitterSites::at(busiest.site);
    const QPointF at = map->mapToScene(map->pointOf(site.latitude, site.longitude));
    QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
    QCOMPARE(map->chosenSite(), busiest.site);
    QQuickItem *listed = item("siteTransmissions");
    QVERIFY(listed);
    QTRY_COMPARE(listed->property("count").toInt(), busiest.count);
    QCOMPARE(item("siteName")->property("text").toString(), site.text());

    // With a receiver each line of the site's list tunes it, through the list rows' Tune.
    QVERIFY(visibleItems(listed, "siteTune").isEmpty());
    DummyRig rig;
    QVERIFY2(rig.start(), qPrintable(rig.error()));
    RigControl *receiver = model->receiver();
    const QString host = receiver->host();
    const int port = receiver->port();
    receiver->setHost(QStringLiteral("127.0.0.1"));
    receiver->setPort(rig.port());
    receiver->setEnabled(true);
    QList<QQuickItem *> tunes;
    QTRY_VERIFY(!(tunes = visibleItems(listed, "siteTune")).isEmpty());
    QQuickItem *second = tunes.value(1, tunes.first());
    const double khz =
        map->chosenFrequencies().at(second->parentItem()->property("index").toInt()).toDouble();
    QVERIFY(khz > 0);
    QSignalSpy tuned(receiver, &RigControl::tuned);
    QTest::mouseClick(
        window, Qt::LeftButton, {},
        second->mapToScene(QPointF(second->width() / 2, second->height() / 2)).toPoint());
    QVERIFY(tuned.wait(10000));
    QCOMPARE(tuned.at(0).at(0).toDouble(), khz);
    QCOMPARE(rig.ask("f\n", 1), QByteArray::number(qRound64(khz * 1000)));
    receiver->setEnabled(false);
    receiver->setHost(host);
    receiver->setPort(port);

    // Ctrl+M on the map stays there; Escape goes back to the list.
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(settlesAt(2));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(settlesAt(1));

    // With a row picked in the list, Ctrl+M shows the map with that row's site chosen: the
    // first row sent from somewhere other than the busiest site.
    QQuickItem *list = item("listViewOnAir");
    auto *filter = window->findChild<OnAirFilterModel *>();
    QVERIFY(filter);
    int picked = -1;
    const TransmitterSite *pickedSite = nullptr;
    for (int row = 0; row < filter->rowCount() && !pickedSite; ++row) {
        const TransmitterSite *rowSite = model->record(filter->sourceRowAt(row)).site;
        if (rowSite && rowSite->hasPosition() && rowSite->index != busiest.site) {
            picked = row;
            pickedSite = rowSite;
        }
    }
    QVERIFY(pickedSite);
    list->setProperty("currentIndex", picked);
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(settlesAt(2));
    map = window->findChild<MapView *>("mapView");
    QVERIFY(map);
    QCOMPARE(map->chosenSite(), pickedSite->index);
    QCOMPARE(item("siteName")->property("text").toString(), pickedSite->text());
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(settlesAt(1));
    list->setProperty("currentIndex", -1);
}

void TestMainWindow::stationPageShowsItsSiteOnTheMap() {
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // A station on the air from a site the map knows.
    QString station;
    for (int row = 0; row < model->rowCount() && station.isEmpty(); ++row) {
        const StationRecord &record = model->record(row);
        if (record.site && record.site->hasPosition())
            station = record.name;
    }
    QVERIFY(!station.isEmpty());
    evaluate(QStringLiteral("openStation(\"%1\")").arg(station));
    QVERIFY(settlesAt(2));
    QQuickItem *page = item("listViewStation");
    QVERIFY(page);

    // A transmission's map button shows its own site, with the path to the listener.
    QList<QQuickItem *> buttons;
    QTRY_VERIFY(!(buttons = visibleItems(page, "transmissionMap")).isEmpty());
    QQuickItem *button = buttons.first();
    const int site = button->parentItem()->property("siteIndex").toInt();
    QVERIFY(site >= 0);
    QTest::mouseClick(
        window, Qt::LeftButton, Qt::NoModifier,
        button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QVERIFY(settlesAt(3));
    auto *map = window->findChild<MapView *>("mapView");
    QVERIFY(map);
    QCOMPARE(map->chosenSite(), site);
    QCOMPARE(item("siteName")->property("text").toString(), TransmitterSites::at(site).text());

    // Back on the station's page, Ctrl+M shows the site of what is on the air now.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(settlesAt(2));
    int onAirSite = -1;
    QVERIFY(QMetaObject::invokeMethod(window->findChild<StationPageModel *>(), "mapSite",
                                      Q_RETURN_ARG(int, onAirSite)));
    QVERIFY(onAirSite >= 0);
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(settlesAt(3));
    map = window->findChild<MapView *>("mapView");
    QVERIFY(map);
    QCOMPARE(map->chosenSite(), onAirSite);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(settlesAt(2));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(settlesAt(1));
}

void TestMainWindow::keyboardShortcuts() {
    QQuickItem *list = item("listViewOnAir");
    QVERIFY(list);
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Ctrl+F opens the search with the typing in it; the list narrows as you type.
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(item("searchBar")->isVisible());
    // The field is made when the search first opens.
    QQuickItem *field = item("searchField");
    QVERIFY(field);
    QTRY_VERIFY(field->hasActiveFocus());
    for (char key : QByteArray("bbcx"))
        QTest::keyClick(window, key);
    QTRY_COMPARE(list->property("count").toInt(), 0);
    // Backspace while typing deletes a letter; it does not go back.
    QTest::keyClick(window, Qt::Key_Backspace);
    QCOMPARE(field->property("text").toString(), "bbc");
    QTRY_VERIFY(list->property("count").toInt() > 0);
    QVERIFY(item("searchBar")->isVisible());
    const int found = list->property("count").toInt();

    // F5 and Ctrl+R rescan, keeping the search; the second, so close after the first, once
    // the rescans' pause is over.
    QSignalSpy rebuilds(model, &ModelStations::rebuilt);
    QTest::keyClick(window, Qt::Key_F5);
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(rebuilds.size(), 1);
    QTRY_COMPARE(rebuilds.size(), 2);
    QCOMPARE(list->property("count").toInt(), found);
    QCOMPARE(field->property("text").toString(), "bbc");

    // Escape closes the search and shows the whole list again.
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!item("searchBar")->isVisible());
    QTRY_COMPARE(list->property("count").toInt(), onAirCount);

    // Down and Enter open a station's page; F5 reads it again and stays; Alt+Left, Escape or
    // Backspace come back, with the keys on the list again.
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Left, Qt::AltModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier},
          std::pair{Qt::Key_Backspace, Qt::NoModifier}}) {
        QTRY_VERIFY(list->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Down);
        const QString station = evaluate(QStringLiteral("stackView.get(0).onAir.stationAt(%1)")
                                             .arg(list->property("currentIndex").toInt()))
                                    .toString();
        QVERIFY(!station.isEmpty());
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(settlesAt(2));
        QCOMPARE(evaluate("stackView.currentItem.item.station").toString(), station);
        QSignalSpy reads(evaluate("stackView.currentItem.item.transmissions").value<QObject *>(),
                         SIGNAL(dayChanged()));
        QTest::keyClick(window, Qt::Key_F5);
        // Rescans close together are run as one, a moment after the first.
        QTRY_COMPARE(reads.size(), 1);
        QCOMPARE(evaluate("stackView.depth").toInt(), 2);
        QTest::keyClick(window, key, modifiers);
        QVERIFY2(settlesAt(1), qPrintable(QKeySequence(key | modifiers).toString()));
        QCOMPARE(list->property("count").toInt(), onAirCount);
    }

    // From another page, Escape goes back to the list.
    evaluate("stackView.push(viewAbout)");
    QTRY_COMPARE(evaluate("stackView.depth").toInt(), 2);
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_COMPARE(evaluate("stackView.depth").toInt(), 1);

    // Ctrl+U asks for the schedule (here from a server that has none: the dialog says so).
    HttpServer server;
    QVERIFY(server.start());
    model->updater()->setUrlHead(server.url("/none/"));
    QSignalSpy updates(model, &ModelStations::startUpdateDatabase);
    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(updates.size(), 1);
    QObject *dialog = nullptr;
    QTRY_VERIFY((dialog = evaluate("errorHappen").value<QObject *>()) &&
                dialog->property("opened").toBool());
    QMetaObject::invokeMethod(dialog, "close");
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // Ctrl+Q closes the window.
    QSignalSpy closing(window, &QQuickWindow::closing);
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(closing.size(), 1);
    QTRY_VERIFY(!window->isVisible());
    stop();
    start();
}

void TestMainWindow::keysReachTheListAtStartAndAfterDialogs() {
    stop();
    start();
    QQuickItem *list = item("listViewOnAir");
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // From the start, without the search opened once: End and Home scroll.
    QTRY_VERIFY(list->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_End);
    QTRY_VERIFY(list->property("atYEnd").toBool());
    QTest::keyClick(window, Qt::Key_Home);
    QTRY_VERIFY(list->property("atYBeginning").toBool());

    // After the error dialog and the menu, closed by their own keys.
    evaluate("showError('The database file does not exist! /nowhere')");
    QObject *dialog = nullptr;
    QTRY_VERIFY((dialog = evaluate("errorHappen").value<QObject *>()) &&
                dialog->property("opened").toBool());
    // Its button clicked, as a user does: the click gives the button the focus.
    auto *ok = evaluate("errorHappen.footer.standardButton(Dialog.Ok)").value<QQuickItem *>();
    QVERIFY(ok);
    QTRY_VERIFY(ok->isVisible() && ok->width() > 0);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QTRY_VERIFY(list->hasActiveFocus());
    QMetaObject::invokeMethod(item("menuButton"), "released");
    QTRY_VERIFY(evaluate("stackView.currentItem.contextMenu.opened").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!evaluate("stackView.currentItem.contextMenu.visible").toBool());
    QCOMPARE(evaluate("stackView.depth").toInt(), 1);
    QTRY_VERIFY(list->hasActiveFocus());

    // Escape stops a download under way as its Cancel does: the stored schedule stays.
    const QString path = UpdateDatabase::databasePath();
    const QByteArray stored = TestSupport::readFile(path);
    HttpServer server;
    QVERIFY(server.start());
    HttpServer::Response held = HttpServer::ok(stored);
    held.holdAfter = 64 * 1024;
    server.setResponse("/dx/sked-a26.csv", held);
    UpdateDatabase *updater = model->updater();
    updater->setUrlHead(server.url("/dx/"));
    updater->setClock([] { return QDateTime(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC); });
    QSignalSpy cancelled(updater, &UpdateDatabase::cancelled);
    QSignalSpy errors(updater, &UpdateDatabase::errorHappen);
    model->updateDatabase();
    QTRY_VERIFY(updater->property("bytesReceived").toLongLong() > 0);
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_COMPARE(cancelled.size(), 1);
    QVERIFY(!updater->isUpdating());
    QCOMPARE(errors.size(), 0);
    QCOMPARE(TestSupport::readFile(path), stored);
    QVERIFY(!item("busy")->isVisible());
    QCOMPARE(evaluate("stackView.depth").toInt(), 1);
    QTRY_VERIFY(list->hasActiveFocus());

    // With the pointer resting on the magnifier and its tooltip up, one Escape closes the
    // search.
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(item("searchBar")->isVisible());
    QQuickItem *magnifier = item("searchButton");
    // The offscreen platform has no pointer to hover with; a desktop's mouse does.
    magnifier->setProperty("hoverEnabled", true);
    QTest::mouseMove(
        window,
        magnifier->mapToScene(QPointF(magnifier->width() / 2, magnifier->height() / 2)).toPoint());
    QTRY_VERIFY(evaluate("stackView.ToolTip.toolTip.opened").toBool());
    // Opaque, in the theme's colours: the rows never show through it.
    const QColor tip = evaluate("stackView.ToolTip.toolTip.background.color").value<QColor>();
    QCOMPARE(tip, evaluate("Style.headingBackgroundColor").value<QColor>());
    QCOMPARE(tip.alphaF(), 1.0);
    QCOMPARE(evaluate("stackView.ToolTip.toolTip.contentItem.color").value<QColor>(),
             evaluate("Style.foregroundColor").value<QColor>());
    QTRY_COMPARE(evaluate("stackView.ToolTip.toolTip.opacity").toDouble(), 1.0);
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!item("searchBar")->isVisible());
    QTRY_VERIFY(list->hasActiveFocus());
}

void TestMainWindow::sizeAndScrollOffsetPersistThroughARestart() {
    evaluate("stackView.push(viewStations)");
    QTRY_VERIFY(item("listViewStations"));
    item("listViewStations")->setProperty("contentY", 900.0);
    evaluate("stackView.pop()");
    QTRY_COMPARE(evaluate("stackView.depth").toInt(), 1);
    QTRY_VERIFY(!item("listViewStations"));

    // Within the offscreen screen's 800 × 600. The rows take their heights at the new width
    // first. After the earlier tests' scrolling the list's origin may lie below 0, and an
    // offset above it is the list's top: the offset kept is the one the list shows.
    window->resize(640, 560);
    QTRY_COMPARE(window->width(), 640);
    QQuickItem *list = item("listViewOnAir");
    const auto settled = [this] {
        for (int frame = 0; frame < 3; ++frame) {
            window->update();
            QVERIFY(QSignalSpy(window, &QQuickWindow::frameSwapped).wait());
            TestSupport::settle();
        }
    };
    settled();
    list->setProperty("contentY", 2400.0);
    settled();
    const int offset = int(list->property("contentY").toDouble());
    QVERIFY(offset > 2000);
    // The window's size is stored a moment after it changes; the offset when the list goes.
    QTRY_COMPARE(QSettings().value("win_width").toInt(), 640);
    QTRY_COMPARE(QSettings().value("win_height").toInt(), 560);
    stop();
    {
        QSettings settings;
        QCOMPARE(settings.value("win_width").toInt(), 640);
        QCOMPARE(settings.value("win_height").toInt(), 560);
        QCOMPARE(settings.value("listViewOnAirContY").toInt(), offset);
        QCOMPARE(settings.value("listViewStationsContY").toInt(), 900);
        settings.setValue("user/uiScalling", 150);
    }
    start();
    QCOMPARE(window->width(), 640);
    QCOMPARE(window->height(), 560);
    // The scale applies once: to the window font and to the page text alike.
    const double start = evaluate("Style.baseFontPixelSize").toDouble();
    QVERIFY(start > 0);
    QCOMPARE(evaluate("Style.fontSize").toDouble(), start * 1.5);
    QCOMPARE(evaluate("applicationWindow.font.pixelSize").toInt(), int(start * 1.5));
    QTRY_COMPARE(item("listViewOnAir")->property("contentY").toDouble(), double(offset));
    evaluate("stackView.push(viewStations)");
    QTRY_VERIFY(item("listViewStations"));
    QCOMPARE(item("listViewStations")->property("contentY").toDouble(), 900.0);
}

void TestMainWindow::absurdStoredSizeIsFitted() {
    stop();
    {
        QSettings settings;
        settings.setValue("win_width", 1e9);
        settings.setValue("win_height", -50);
    }
    start();
    const QSize available = window->screen()->availableSize();
    QCOMPARE(window->width(), available.width());
    QCOMPARE(window->height(), 400);
}

void TestMainWindow::hugeFieldsLeaveTheWindowUsable() {
    // At the top of the list: a station name of 1 MiB, and one of 3,000 bytes, which is
    // inside the line bound; further down a line of 3 MiB of semicolons.
    stop();
    const QByteArray season = TestSupport::readFile(TestSupport::dataPath("sked-a26.csv"));
    const int firstLine = season.indexOf('\n') + 1;
    QByteArray stored = season.left(firstLine) + "26100;0000-2400;;GRC;" +
                        QByteArray(1 << 20, 'N') + ";E;Eu;;1;;\r\n26090;0000-2400;;GRC;Radio " +
                        QByteArray(3000, 'L') + ";E;Eu;;1;;\r\n" + season.mid(firstLine) +
                        QByteArray(3 << 20, ';') + "\r\n";
    TestSupport::writeFile(UpdateDatabase::databasePath(), stored);
    // Up as usual: the absurd line is passed over, the long name shown clipped.
    start(onAirCount + 1);
    QCOMPARE(model->data(model->index(0), ModelStations::FrequencyRole).toString(), "26090");
    const QString name = model->data(model->index(0), ModelStations::NameRole).toString();
    QVERIFY(name.startsWith("Radio LLL"));
    QVERIFY2(name.size() <= 256, qPrintable(QString::number(name.size())));
    TestSupport::writeFile(UpdateDatabase::databasePath(), season);
}

// The schedule's texts are folded for the first word search in idle moments, and never before
// the window's first frame, which they would delay.
void TestMainWindow::laterFoldsTheTextsAfterTheFirstFrame() {
    stop();
    engine.reset(new QQmlApplicationEngine);
    prepareEngine(*engine);
    engine->load(QUrl("qrc:/qml/main"));
    QCOMPARE(engine->rootObjects().size(), 1);
    window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    QVERIFY(window);
    model = window->findChild<ModelStations *>("modelStations");
    auto *later = window->findChild<LaterModel *>();
    QVERIFY(later);
    QVERIFY(!later->prepareAhead());
    QSignalSpy prepared(later, &LaterModel::preparedChanged);
    QVERIFY(QSignalSpy(window, &QQuickWindow::frameSwapped).wait());
    QVERIFY(later->prepareAhead());
    QVERIFY(later->prepared() || prepared.wait());
    QVERIFY(later->prepared());
    QTRY_COMPARE(model->rowCount(), onAirCount);
}

KELVARA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
