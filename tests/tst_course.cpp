/*
 * Each row of againstGeodSolve is checked twice: once against the figures fixed in its data, and
 * once against a live run of the solver. A change in either the code or the installed solver
 * therefore shows up. compassPoints then checks how bearings are named on the points and just
 * beside the edges between them.
 */
#include "course.h"
#include "testsupport.h"

#include <QProcess>

// Distances and bearings between real places, against GeographicLib's own command-line
// solver, GeodSolve: the figures below are its output (`GeodSolve -i -p 6`), and the test asks
// it again for each pair.
class TestCourse : public QObject {
    Q_OBJECT

private slots:
    void againstGeodSolve_data();
    void againstGeodSolve();
    void compassPoints_data();
    void compassPoints();
};

void TestCourse::againstGeodSolve_data() {
    QTest::addColumn<double>("fromLatitude");
    QTest::addColumn<double>("fromLongitude");
    QTest::addColumn<double>("toLatitude");
    QTest::addColumn<double>("toLongitude");
    QTest::addColumn<double>("kilometres");
    // Bearings are clockwise from north in the range 0 to under 360. A westward solver figure,
    // such as -65.56613304623 for Nauen, is written as 360 - 65.56613304623, about 294.434.
    QTest::addColumn<double>("bearing");

    // From Berlin (JO62qm's middle).
    QTest::newRow("to Nauen, near")
        << 52.5208 << 13.375 << 52.6486 << 12.9092 << 34.626838017 << 360 - 65.56613304623;
    QTest::newRow("to A'Seela, Oman")
        << 52.5208 << 13.375 << 21.9167 << 59.6167 << 5188.422468601 << 112.71395598332;
    QTest::newRow("Sydney to Albersloh")
        << -33.8688 << 151.2093 << 51.8864 << 7.7219 << 16479.764980453 << 360 - 44.21157178399;
    // Exactly antipodal: every direction leads there; the library goes by the meridian.
    QTest::newRow("antipodal") << 40.0 << -75.0 << -40.0 << 105.0 << 20003.931458625 << 0.0;
    // Nearly antipodal, where the simple formulas lose their way.
    QTest::newRow("nearly antipodal")
        << 40.0 << -75.0 << -40.0 << 104.5 << 19980.989492703 << 90.01195810862;
    // The target is 0.5° north and 0.3° of longitude short of the origin's antipode at 0°, 180°.
    QTest::newRow("on the equator, nearly antipodal")
        << 0.0 << 0.0 << 0.5 << 179.7 << 19944.127420750 << 15.55688279349;
}

void TestCourse::againstGeodSolve() {
    QFETCH(double, fromLatitude);
    QFETCH(double, fromLongitude);
    QFETCH(double, toLatitude);
    QFETCH(double, toLongitude);
    QFETCH(double, kilometres);
    QFETCH(double, bearing);

    // The tolerances are 1e-6 km, a millimetre of distance, and 1e-8 degrees of bearing.
    const Course course = Course::between(fromLatitude, fromLongitude, toLatitude, toLongitude);
    QVERIFY2(std::fabs(course.kilometres - kilometres) < 1e-6,
             qPrintable(QString::number(course.kilometres, 'f', 9)));
    QVERIFY2(std::fabs(course.bearing - bearing) < 1e-8,
             qPrintable(QString::number(course.bearing, 'f', 11)));
    // This holds for every row, including the antipodal one, whose expected bearing is exactly 0
    // rather than 360.
    QVERIFY(course.bearing >= 0 && course.bearing < 360);

    // The solver itself, asked now.
    QProcess solver;
    // GEODSOLVE is a path given at build time. -i asks for the inverse problem: for one line of
    // two points it prints the initial bearing, the final bearing and the distance in metres,
    // hence three figures below.
    solver.start(QStringLiteral(GEODSOLVE), {"-i", "-p", "6"});
    QVERIFY(solver.waitForStarted());
    // Twelve significant digits carry every coordinate of the table unchanged; for example,
    // 52.5208 is written as 52.5208.
    solver.write(QStringLiteral("%1 %2 %3 %4\n")
                     .arg(fromLatitude, 0, 'g', 12)
                     .arg(fromLongitude, 0, 'g', 12)
                     .arg(toLatitude, 0, 'g', 12)
                     .arg(toLongitude, 0, 'g', 12)
                     .toLatin1());
    // Closing the input gives the solver end of input, so it exits after its one line and
    // waitForFinished can return.
    solver.closeWriteChannel();
    QVERIFY(solver.waitForFinished());
    const QStringList figures =
        QString::fromLatin1(solver.readAllStandardOutput()).simplified().split(' ');
    QCOMPARE(figures.size(), 3);
    // A negative solver bearing is west of north; adding 360 maps it into Course's range. For
    // example, -44.21157178399 in the Sydney row becomes 315.78842821601.
    double solved = figures.at(0).toDouble();
    if (solved < 0)
        solved += 360;
    QVERIFY2(std::fabs(course.bearing - solved) < 1e-8, qPrintable(figures.join(' ')));
    // The solver's distance is in metres, so the kilometres are scaled by 1000 and compared to
    // within a millimetre.
    QVERIFY2(std::fabs(course.kilometres * 1000 - figures.at(2).toDouble()) < 1e-3,
             qPrintable(figures.join(' ')));
}

// Rows sit on points and a tenth of a degree from the half-way marks at 337.5, 292.5 and 157.5. So
// 337.6 is already N, while 292.4 is still W and 157.4 still SE.
void TestCourse::compassPoints_data() {
    QTest::addColumn<double>("bearing");
    QTest::addColumn<QString>("point");

    QTest::newRow("north") << 0.0 << "N";
    QTest::newRow("just west of north") << 337.6 << "N";
    QTest::newRow("north-west") << 312.0 << "NW";
    QTest::newRow("edge of NW and W") << 292.4 << "W";
    QTest::newRow("east") << 90.0 << "E";
    QTest::newRow("south-east, upper edge") << 157.4 << "SE";
    QTest::newRow("south") << 180.0 << "S";
    // A full turn names the same point as 0.
    QTest::newRow("full turn") << 360.0 << "N";
}

void TestCourse::compassPoints() {
    QFETCH(double, bearing);
    QFETCH(QString, point);
    QCOMPARE(QString::fromLatin1(Course::compassPoint(bearing)), point);
}

KELVARA_TEST_MAIN(TestCourse)
#include "tst_course.moc"
