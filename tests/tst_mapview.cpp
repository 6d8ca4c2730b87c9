#include "listenerplace.h"
#include "mapview.h"
#include "modelstations.h"
#include "testsupport.h"
#include "transmittersites.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

// The map item in a window: which site a click hits, and that dragging, the wheel and the
// keys move the map while a click chooses. The sites are set directly, as the list would.
class TestMapView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clickHitsTheSite_data();
    void clickHitsTheSite();
    void dragMovesWithoutChoosing();
    void wheelZoomsAboutThePointer();
    void keysPanZoomAndReset();
    void aroundTheListener();
    void groundDrawnAheadMatchesAFreshPaint_data();
    void groundDrawnAheadMatchesAFreshPaint();

private:
    int siteNamed(const QString &name) const;
    QPointF pointOfSite(int site) const;

    std::unique_ptr<QQuickWindow> window;
    MapView *map = nullptr;
    int nauen = -1;
    int britz = -1;
    int aSeela = -1;
};

int TestMapView::siteNamed(const QString &name) const {
    for (int i = 0; i < TransmitterSites::count(); ++i)
        if (TransmitterSites::at(i).name == name)
            return i;
    return -1;
}

QPointF TestMapView::pointOfSite(int site) const {
    const TransmitterSite &at = TransmitterSites::at(site);
    return map->pointOf(at.latitude, at.longitude);
}

void TestMapView::init() {
    window = std::make_unique<QQuickWindow>();
    window->resize(800, 400);
    map = new MapView(window->contentItem());
    map->setSize(QSizeF(800, 400));
    map->setFocus(true);
    nauen = siteNamed("Nauen");
    britz = siteNamed("Berlin-Britz");
    aSeela = siteNamed("A'Seela");
    QVERIFY(nauen >= 0 && britz >= 0 && aSeela >= 0);
    // Nauen with many on, Britz with one: at the whole world's scale their marks overlap.
    map->setMarkers({{nauen, 12, 3}, {britz, 1, 5}, {aSeela, 4, 3}});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestMapView::cleanup() {
    window.reset();
    map = nullptr;
}

void TestMapView::clickHitsTheSite_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QString>("hit");

    QTest::newRow("on the mark") << "A'Seela" << QPointF(0, 0) << 1.0 << "A'Seela";
    QTest::newRow("on its rim") << "A'Seela" << QPointF(7, 0) << 1.0 << "A'Seela";
    QTest::newRow("beside it") << "A'Seela" << QPointF(0, 20) << 1.0 << "";
    // Overlapping marks: the nearer middle wins, though Nauen's mark is larger and on top.
    QTest::newRow("overlapping, the small one")
        << "Berlin-Britz" << QPointF(0, 0) << 1.0 << "Berlin-Britz";
    QTest::newRow("overlapping, the large one") << "Nauen" << QPointF(0, 0) << 1.0 << "Nauen";
    // Zoomed in, the same offset that hit is now beside: the test follows the drawing.
    QTest::newRow("zoomed in, on the mark") << "Nauen" << QPointF(0, 0) << 20.0 << "Nauen";
    QTest::newRow("zoomed in, apart") << "Nauen" << QPointF(15, 15) << 20.0 << "";
}

void TestMapView::clickHitsTheSite() {
    QFETCH(QString, site);
    QFETCH(QPointF, offset);
    QFETCH(qreal, zoom);
    QFETCH(QString, hit);

    const int index = siteNamed(site);
    map->zoomBy(zoom, map->width() / 2, map->height() / 2);
    // Brought to the middle, as a user would before clicking.
    map->panBy(map->width() / 2 - pointOfSite(index).x(),
               map->height() / 2 - pointOfSite(index).y());
    const QPointF at = pointOfSite(index) + offset;
    QVERIFY(map->contains(at));

    QSignalSpy chosen(map, &MapView::chosenChanged);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, map->mapToScene(at).toPoint());
    QCOMPARE(map->chosenSite(), hit.isEmpty() ? -1 : siteNamed(hit));
    QCOMPARE(chosen.size(), hit.isEmpty() ? 0 : 1);
    if (hit.isEmpty())
        QVERIFY(map->chosenSiteName().isEmpty());
    else
        QVERIFY(map->chosenSiteName().startsWith(hit));
}

void TestMapView::dragMovesWithoutChoosing() {
    const QPointF before = pointOfSite(aSeela);
    const QPoint start = map->mapToScene(before).toPoint();
    QTest::mousePress(window.get(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(window.get(), start + QPoint(10 * step, 4 * step));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, start + QPoint(50, 20));
    // Zoomed out the map cannot go past its edges; in, it follows the pointer exactly.
    QCOMPARE(map->chosenSite(), -1);
    map->zoomBy(4, before.x(), before.y());
    const QPointF zoomed = pointOfSite(aSeela);
    const QPoint from = map->mapToScene(zoomed).toPoint();
    QTest::mousePress(window.get(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(window.get(), from + QPoint(10 * step, 4 * step));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, from + QPoint(50, 20));
    QCOMPARE(map->chosenSite(), -1);
    QVERIFY(std::abs(pointOfSite(aSeela).x() - (zoomed.x() + 50)) < 0.5);
    QVERIFY(std::abs(pointOfSite(aSeela).y() - (zoomed.y() + 20)) < 0.5);
}

void TestMapView::wheelZoomsAboutThePointer() {
    const QPointF under = pointOfSite(aSeela);
    const QPointF scenePoint = map->mapToScene(under);
    QWheelEvent wheel(scenePoint, scenePoint, QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window.get(), &wheel);
    QVERIFY(std::abs(map->zoom() - 1.44) < 1e-9);
    // The place under the pointer stays under it.
    QVERIFY(std::abs(pointOfSite(aSeela).x() - under.x()) < 0.01);
    QVERIFY(std::abs(pointOfSite(aSeela).y() - under.y()) < 0.01);
    // Out again no further than the whole map.
    QWheelEvent out(scenePoint, scenePoint, QPoint(), QPoint(0, -1200), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window.get(), &out);
    QCOMPARE(map->zoom(), 1.0);
}

void TestMapView::keysPanZoomAndReset() {
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(map->hasActiveFocus());
    const QPointF whole = pointOfSite(aSeela);
    QTest::keyClick(window.get(), Qt::Key_Plus);
    QCOMPARE(map->zoom(), 1.5);
    const QPointF zoomed = pointOfSite(aSeela);
    QTest::keyClick(window.get(), Qt::Key_Left);
    // The map moves right, showing what is west.
    QCOMPARE(pointOfSite(aSeela), zoomed + QPointF(50, 0));
    QTest::keyClick(window.get(), Qt::Key_Up);
    QCOMPARE(pointOfSite(aSeela), zoomed + QPointF(50, 50));
    QTest::keyClick(window.get(), Qt::Key_0);
    QCOMPARE(map->zoom(), 1.0);
    QCOMPARE(pointOfSite(aSeela), whole);
}

void TestMapView::aroundTheListener() {
    ModelStations stations;
    QVERIFY(stations.place()->setText("JO62qm"));
    map->setStations(&stations);
    map->setMarkers({{nauen, 12, 3}, {britz, 1, 5}, {aSeela, 4, 3}});
    QSignalSpy projection(map, &MapView::projectionChanged);
    map->setFromListener(true);
    QCOMPARE(projection.size(), 1);
    QCOMPARE(map->projection().kind(), MapProjection::FromPlace);
    // The listener in the middle, and A'Seela to the south-east at its bearing.
    const QPointF middle(map->width() / 2, map->height() / 2);
    QCOMPARE(map->pointOf(stations.place()->latitude(), stations.place()->longitude()), middle);
    const QPointF site = pointOfSite(aSeela);
    Course course;
    QVERIFY(stations.place()->courseTo(&TransmitterSites::at(aSeela), &course));
    const double bearing = std::atan2(site.x() - middle.x(), middle.y() - site.y()) * 180 / M_PI;
    QVERIFY2(std::abs(bearing - course.bearing) < 1e-6, qPrintable(QString::number(bearing)));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, map->mapToScene(site).toPoint());
    QCOMPARE(map->chosenSite(), aSeela);
    QVERIFY(!map->chosenCourse().isEmpty());

    // Without a place the whole world is drawn again.
    QVERIFY(stations.place()->setText(QString()));
    QCOMPARE(map->projection().kind(), MapProjection::WholeWorld);
    QCOMPARE(map->chosenCourse(), QString());
    map->setStations(nullptr);
}

void TestMapView::groundDrawnAheadMatchesAFreshPaint_data() {
    QTest::addColumn<bool>("fromListener");
    QTest::addColumn<QString>("change");
    for (const bool fromListener : {false, true}) {
        const char *view = fromListener ? "around the listener" : "whole world";
        for (const char *change :
             {"a pan", "a pan past the margin", "the minute's turn",
              "the minute's turn, drawn ahead", "a zoom step", "the dark theme", "another size"})
            QTest::addRow("%s, %s", view, change) << fromListener << QString(change);
    }
}

// Once the view settles the map draws its ground with a margin and a pan only moves it: what
// it then shows must be what a map drawn afresh at the same view shows, and nothing that the
// ground depends on may leave an old one in use.
void TestMapView::groundDrawnAheadMatchesAFreshPaint() {
    QFETCH(bool, fromListener);
    QFETCH(QString, change);
    ModelStations stations;
    QVERIFY(stations.place()->setText("JO62qm"));
    QDateTime shown(QDate(2026, 12, 12), QTime(12, 7), Qt::UTC);
    const auto makeMap = [&](MapView &view) {
        view.setSize(QSizeF(640, 400));
        view.setStations(&stations);
        view.setClock([&shown] { return shown; });
        view.setMarkers({{nauen, 12, 3}, {britz, 1, 5}, {aSeela, 4, 3}});
        view.setChosenSite(aSeela);
        view.setFromListener(fromListener);
        view.zoomBy(2.5, 320, 200);
    };
    const auto painted = [](MapView &view) {
        QImage image(view.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        view.paint(&painter);
        return image;
    };
    MapView settled;
    // A moment after the paint, the ground is drawn ahead by itself: sooner than in the
    // product, so that the rows do not wait for it.
    settled.setGroundAheadDelay(1);
    makeMap(settled);
    painted(settled);
    QVERIFY(!settled.groundFits());
    QVERIFY(QTest::qWaitFor([&] { return settled.groundFits(); }));

    MapView fresh;
    makeMap(fresh);
    const auto changeBoth = [&](const std::function<void(MapView &)> &act) {
        act(settled);
        act(fresh);
    };
    if (change == "a pan")
        changeBoth([](MapView &view) { view.panBy(37, -21); });
    else if (change == "a pan past the margin")
        changeBoth([](MapView &view) { view.panBy(-230, 5); });
    else if (change == "the minute's turn")
        shown = shown.addSecs(60);
    else if (change == "the minute's turn, drawn ahead") {
        QVERIFY(settled.drawNextMinuteAhead());
        shown = shown.addSecs(60);
    } else if (change == "a zoom step")
        changeBoth([](MapView &view) { view.zoomBy(1.1, 100, 80); });
    else if (change == "the dark theme")
        changeBoth([](MapView &view) { view.setDarkTheme(true); });
    else
        changeBoth([](MapView &view) { view.setSize(QSizeF(600, 420)); });
    // Drawn ahead, the ground only moves; anything else is drawn afresh.
    const bool ahead = change == "a pan" || change == "the minute's turn, drawn ahead";
    QCOMPARE(settled.groundFits(), change == "a pan");
    const QImage shownImage = painted(settled);
    QCOMPARE(settled.groundFits(), ahead);
    const QImage freshImage = painted(fresh);
    QCOMPARE(shownImage.size(), freshImage.size());
    // Only what the ground drawn ahead shows may differ, and only as little as a line's edge:
    // a line cut at the item's edge is stepped from another start and shades its pixels a
    // little apart. Everything drawn afresh is the same to the pixel.
    int apart = 0;
    int farthest = 0;
    for (int y = 0; y < freshImage.height(); ++y)
        for (int x = 0; x < freshImage.width(); ++x) {
            const QRgb a = shownImage.pixel(x, y);
            const QRgb b = freshImage.pixel(x, y);
            const int by = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                     std::abs(qBlue(a) - qBlue(b))});
            farthest = std::max(farthest, by);
            apart += by > 2;
        }
    const QString found = QStringLiteral("%1 pixels apart, by up to %2").arg(apart).arg(farthest);
    if (ahead)
        QVERIFY2(farthest <= 32 && apart < freshImage.width() * freshImage.height() / 100,
                 qPrintable(found));
    else
        QVERIFY2(farthest == 0, qPrintable(found));
}

KELVARA_TEST_MAIN(TestMapView)
#include "tst_mapview.moc"
