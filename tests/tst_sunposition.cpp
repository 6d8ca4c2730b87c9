#include "sunposition.h"

#include <QtTest>

#include <libnova/julian_day.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cmath>

// The subsolar point and the terminator, checked against libnova's own sun: the height it
// gives for the sun at the subsolar point is 90°, on every terminator point 0°, and at any
// place the sine of it is what the map shades by.
namespace {

double julianDay(const QDateTime &utc) {
    return 2440587.5 + utc.toMSecsSinceEpoch() / 86400000.0;
}

// libnova's height of the sun over a place's horizon, in degrees.
double libnovaHeight(const QDateTime &utc, double latitude, double longitude) {
    const double day = julianDay(utc);
    ln_equ_posn sun{};
    ln_get_solar_equ_coords(day, &sun);
    ln_lnlat_posn observer{longitude, latitude};
    ln_hrz_posn horizontal{};
    ln_get_hrz_from_equ(&sun, &observer, day, &horizontal);
    return horizontal.alt;
}

} // namespace

class TestSunPosition : public QObject {
    Q_OBJECT

private slots:
    void againstLibnova_data();
    void againstLibnova();
    void marchEquinoxNoonIsOverGreenwichAndTheEquator();
};

void TestSunPosition::againstLibnova_data() {
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<double>("declination");

    // The published moments of the solstices and the equinox of 2026 (to the minute), where
    // the declination is at its extremes and crosses zero. libnova's sun crosses the equator
    // some hours after the published instant (its declination then is -0.14°): close enough
    // for a map, not for the almanac, hence 0.2°.
    QTest::newRow("March equinox") << QDateTime(QDate(2026, 3, 20), QTime(14, 46), Qt::UTC) << 0.0;
    QTest::newRow("June solstice")
        << QDateTime(QDate(2026, 6, 21), QTime(8, 24), Qt::UTC) << 23.436;
    QTest::newRow("December solstice")
        << QDateTime(QDate(2026, 12, 21), QTime(20, 50), Qt::UTC) << -23.436;
    // The screenshots' instant, in the evening over the Pacific.
    QTest::newRow("December, a day")
        << QDateTime(QDate(2026, 12, 12), QTime(12, 7), Qt::UTC) << -23.0;
}

void TestSunPosition::againstLibnova() {
    QFETCH(QDateTime, utc);
    QFETCH(double, declination);

    const SunPosition sun = SunPosition::at(utc);
    QVERIFY2(std::abs(sun.latitude - declination) < 0.2, qPrintable(QString::number(sun.latitude)));
    QVERIFY(sun.longitude >= -180 && sun.longitude < 180);
    // Overhead at the subsolar point, as libnova sees it from there.
    QVERIFY2(libnovaHeight(utc, sun.latitude, sun.longitude) > 89.99,
             qPrintable(QString::number(libnovaHeight(utc, sun.latitude, sun.longitude))));

    // On the horizon all along the terminator.
    const QVector<QPointF> terminator = sun.terminator(10);
    QCOMPARE(terminator.size(), 37);
    QCOMPARE(terminator.first(), terminator.last());
    for (const QPointF &point : terminator) {
        const double height = libnovaHeight(utc, point.y(), point.x());
        QVERIFY2(
            std::abs(height) < 0.01,
            qPrintable(QStringLiteral("%1 at %2, %3").arg(height).arg(point.y()).arg(point.x())));
    }

    // Day and night at real places match libnova's sun over them.
    const QList<QPointF> places = {
        {13.4, 52.5}, {151.2, -33.9}, {-77.0, 38.9}, {0, 89.9}, {0, -89.9}};
    for (const QPointF &place : places) {
        const double height = libnovaHeight(utc, place.y(), place.x());
        QVERIFY2(std::abs(std::asin(sun.sineOfHeight(place.y(), place.x())) * 180 / M_PI - height) <
                     0.01,
                 qPrintable(QStringLiteral("%1, %2").arg(place.y()).arg(place.x())));
    }
}

void TestSunPosition::marchEquinoxNoonIsOverGreenwichAndTheEquator() {
    // At noon the sun is within the equation of time (at most 17 minutes, 4°) of Greenwich's
    // meridian, in March some 7 minutes late, so a little east.
    const SunPosition sun = SunPosition::at(QDateTime(QDate(2026, 3, 20), QTime(12, 0), Qt::UTC));
    QVERIFY2(std::abs(sun.latitude) < 0.5, qPrintable(QString::number(sun.latitude)));
    QVERIFY2(sun.longitude > 0.5 && sun.longitude < 3, qPrintable(QString::number(sun.longitude)));
}

QTEST_APPLESS_MAIN(TestSunPosition)
#include "tst_sunposition.moc"
