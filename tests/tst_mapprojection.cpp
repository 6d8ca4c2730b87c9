/*
 * Tests the map's whole-world projection and the one centred on a listener's place, along with the
 * packed shoreline data. For each place, projecting forward and then back must return it to within
 * 1e-6 degrees, and the projected point must lie inside the map's extent. On the map centred on
 * the listener, the direction and length of the way out from the middle must equal the course's
 * bearing and distance. Points outside the map must invert to nothing. Damaged shoreline bytes
 * must be refused and must leave no lines behind.
 */
#include "coastlines.h"
#include "course.h"
#include "mapprojection.h"

#include <QtEndian>
#include <QtTest>

#include <cmath>

// The map's two projections there and back, the bearing read off the azimuthal map, and the
// packed shorelines.
class TestMapProjection : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void bearingAndDistanceReadOffAroundTheListener_data();
    void bearingAndDistanceReadOffAroundTheListener();
    void offTheMap();
    void bundledShorelines();
    void damagedShorelinesRefused_data();
    void damagedShorelinesRefused();
};

namespace {

// Berlin, the middle of JO62qm.
constexpr double listenerLatitude = 52.52;
constexpr double listenerLongitude = 13.375;

// Builds the byte layout that Coastlines::unpack reads: "KCL1", then a quint32 count of lines,
// then for each line a quint16 count of points and a qint16 x and y per point. As the expected
// results show, {1000, 5000} unpacks to (10, 50).
QByteArray packed(const QList<QList<QPoint>> &lines) {
    QByteArray bytes("KCL1");
    // Writes the value little-endian whatever the host's byte order. The width comes from the
    // value's type, so the cast at each call site chooses the field size.
    auto put = [&bytes](auto value) {
        char raw[sizeof(value)];
        qToLittleEndian(value, raw);
        bytes.append(raw, int(sizeof(value)));
    };
    put(quint32(lines.size()));
    for (const QList<QPoint> &line : lines) {
        put(quint16(line.size()));
        for (const QPoint &point : line) {
            put(qint16(point.x()));
            put(qint16(point.y()));
        }
    }
    return bytes;
}

} // namespace

void TestMapProjection::roundTrip_data() {
    QTest::addColumn<bool>("aroundListener");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");

    const QList<std::tuple<const char *, double, double>> places = {
        {"Nauen", 52.6486, 12.9092},           {"A'Seela", 21.9167, 59.6167},
        {"Sydney", -33.8688, 151.2093},        {"near the date line", 10.0, 179.99},
        {"near the south pole", -89.5, -45.0}, {"nearly antipodal", -52.0, -166.0},
    };
    // Each place is tried on both projections, so the whole world and the map around Berlin each
    // get the six cases.
    for (const auto &[name, latitude, longitude] : places) {
        QTest::addRow("whole world, %s", name) << false << latitude << longitude;
        QTest::addRow("around Berlin, %s", name) << true << latitude << longitude;
    }
}

void TestMapProjection::roundTrip() {
    QFETCH(bool, aroundListener);
    QFETCH(double, latitude);
    QFETCH(double, longitude);

    const MapProjection projection =
        aroundListener ? MapProjection::fromPlace(listenerLatitude, listenerLongitude)
                       : MapProjection();
    const QPointF point = projection.forward(latitude, longitude);
    // The point must lie inside the extent before inverting, so the extent has to hold even the
    // nearly antipodal place and the place near the pole.
    QVERIFY(projection.extent().contains(point));
    double backLatitude = 0, backLongitude = 0;
    QVERIFY(projection.inverse(point, &backLatitude, &backLongitude));
    QVERIFY2(std::abs(backLatitude - latitude) < 1e-6, qPrintable(QString::number(backLatitude)));
    QVERIFY2(std::abs(backLongitude - longitude) < 1e-6,
             qPrintable(QString::number(backLongitude)));
}

void TestMapProjection::bearingAndDistanceReadOffAroundTheListener_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");

    QTest::newRow("Nauen") << 52.6486 << 12.9092;
    QTest::newRow("A'Seela") << 21.9167 << 59.6167;
    QTest::newRow("Sydney") << -33.8688 << 151.2093;
    QTest::newRow("Havana") << 23.1136 << -82.3666;
}

void TestMapProjection::bearingAndDistanceReadOffAroundTheListener() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);

    // What the list tells as the course is what the map shows: the way out from the middle
    // points at the bearing, and its length is the distance.
    const MapProjection projection = MapProjection::fromPlace(listenerLatitude, listenerLongitude);
    QCOMPARE(projection.forward(listenerLatitude, listenerLongitude), QPointF(0, 0));
    const QPointF point = projection.forward(latitude, longitude);
    const Course course = Course::between(listenerLatitude, listenerLongitude, latitude, longitude);
    // Screen y grows downwards, so atan2(x, -y) measures clockwise from straight up. A point at
    // (0, -5) gives 0, and one at (3, 0) gives 90. Negative results such as -90 are folded to 270,
    // matching a bearing's 0 to 360 range.
    double bearing = std::atan2(point.x(), -point.y()) * 180 / M_PI;
    if (bearing < 0)
        bearing += 360;
    QVERIFY2(std::abs(bearing - course.bearing) < 1e-6, qPrintable(QString::number(bearing)));
    // The map's unit is the kilometre: the straight distance from the middle must equal the
    // course's distance.
    QVERIFY2(std::abs(std::hypot(point.x(), point.y()) - course.kilometres) < 1e-6,
             qPrintable(QString::number(std::hypot(point.x(), point.y()))));
}

void TestMapProjection::offTheMap() {
    double latitude = 0, longitude = 0;
    // Half a unit beyond 180 across or 90 down is already off the whole-world map.
    QVERIFY(!MapProjection().inverse(QPointF(180.5, 0), &latitude, &longitude));
    QVERIFY(!MapProjection().inverse(QPointF(0, -90.5), &latitude, &longitude));
    const MapProjection around = MapProjection::fromPlace(listenerLatitude, listenerLongitude);
    // The corners of the square around the antipode's circle are nowhere.
    QVERIFY(!around.inverse(around.extent().topLeft(), &latitude, &longitude));
    // 19000 km due south is still within the circle that reaches the antipode, so it inverts to a
    // place.
    QVERIFY(around.inverse(QPointF(0, 19000), &latitude, &longitude));
}

void TestMapProjection::bundledShorelines() {
    const QVector<Coastlines::Line> &world = Coastlines::world();
    QVERIFY(world.size() > 1000);
    // Every continent's shore is there: a point of each of a few well-known coasts.
    const QList<QPointF> coasts = {{-9.5, 38.7}, {151.3, -33.9}, {-74.0, 40.6}, {18.4, -34.3}};
    for (const QPointF &coast : coasts) {
        bool near = false;
        for (const Coastlines::Line &line : world)
            for (const QPointF &point : line)
                near = near || std::hypot(point.x() - coast.x(), point.y() - coast.y()) < 0.5;
        QVERIFY2(near, qPrintable(QStringLiteral("%1, %2").arg(coast.y()).arg(coast.x())));
    }
}

void TestMapProjection::damagedShorelinesRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("good");

    const QByteArray good =
        packed({{{1000, 5000}, {1100, 5100}}, {{-18000, -9000}, {18000, 9000}}});
    QTest::newRow("good") << good << true;
    QTest::newRow("empty") << QByteArray() << false;
    QByteArray magic = good;
    // Changes only the last byte of the magic, so the header still begins "KCL".
    magic[3] = '2';
    QTest::newRow("another magic") << magic << false;
    QTest::newRow("cut short") << good.left(good.size() - 1) << false;
    QTest::newRow("trailing bytes") << good + QByteArray(1, 0) << false;
    QByteArray huge = good;
    // Overwrites the line count just after the 4-byte magic, so the stated lines run far past the
    // data.
    qToLittleEndian(quint32(0xffffffff), huge.data() + 4);
    QTest::newRow("a count past the end") << huge << false;
    // 18001 is one hundredth beyond 180.
    QTest::newRow("off the globe") << packed({{{18001, 0}, {0, 0}}}) << false;
}

void TestMapProjection::damagedShorelinesRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, good);

    // The list starts non-empty, so the checks below show that a refusal empties it and a success
    // replaces it rather than appending.
    QVector<Coastlines::Line> lines{{QPointF(1, 1)}};
    QCOMPARE(Coastlines::unpack(bytes, &lines), good);
    if (good) {
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), (Coastlines::Line{QPointF(10, 50), QPointF(11, 51)}));
        // The extreme values -18000 and 18000 are accepted: the edges of the globe themselves
        // count as on it.
        QCOMPARE(lines.at(1), (Coastlines::Line{QPointF(-180, -90), QPointF(180, 90)}));
    } else {
        QVERIFY(lines.isEmpty());
    }
}

QTEST_APPLESS_MAIN(TestMapProjection)
#include "tst_mapprojection.moc"
