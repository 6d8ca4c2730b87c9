/*
 * Checks that ListenerPlace reads the listener's place from a grid locator or a latitude and
 * longitude, keeps it and the miles flag in QSettings, and writes a Course as text. It also checks
 * that ModelStations, OnAirFilterModel and StationPageModel follow the place. Each model test
 * writes a small schedule to the database path and fixes the instant. It then sets a place and
 * reads the course roles back, counting the change signals. init runs before every test, so no
 * stored place or unit carries over from one test to the next.
 */
#include "listenerplace.h"
#include "minuteclock.h"
#include "modelstations.h"
#include "onairfiltermodel.h"
#include "schedulefixture.h"
#include "stationpagemodel.h"
#include "testsupport.h"
#include "transmittersites.h"
#include "updatedatabase.h"

#include <QAbstractItemModelTester>
#include <QSettings>

// The listener's place in the settings, and the courses to the sites that the rows show.
class TestListenerPlace : public QObject {
    Q_OBJECT

private slots:
    void init();
    void takesAPlaceAndStoresIt();
    void refusesABadPlaceAndKeepsTheOld();
    void problemsInWords_data();
    void problemsInWords();
    void courseInWords_data();
    void courseInWords();
    void rowsShowTheCourse();
    void distanceSortsWithinEachBand();
    void stationPageShowsTheCourse();
};

void TestListenerPlace::init() {
    QSettings().clear();
    // The expected texts depend on this locale's comma grouping, as in "2,140 km".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestListenerPlace::takesAPlaceAndStoresIt() {
    ListenerPlace place;
    QVERIFY(!place.known());
    QSignalSpy changed(&place, &ListenerPlace::placeChanged);
    // The surrounding spaces are trimmed before parsing, and a valid text emits placeChanged
    // exactly once.
    QVERIFY(place.setText(" JO62qm "));
    QCOMPARE(changed.count(), 1);
    QVERIFY(place.known());
    QCOMPARE(place.text(), "JO62qm");
    // The latitude is the middle of the subsquare. JO62 gives 52°, m adds 12 × 2.5′ = 0.5°, and
    // half a subsquare adds 1.25′, giving 52.5208333°.
    QVERIFY(std::fabs(place.latitude() - 52.5208333) < 1e-6);

    // The next start finds it, and the unit.
    place.setMiles(true);
    // A second instance sees the place and the unit only because the first wrote both to
    // QSettings.
    ListenerPlace later;
    QCOMPARE(later.text(), "JO62qm");
    QVERIFY(later.known());
    QVERIFY(later.miles());

    // Nothing clears it.
    QVERIFY(later.setText(""));
    // An empty text is accepted: setText returns true and no place is known. The fresh instances
    // below show the emptiness was stored too.
    QVERIFY(!later.known());
    QCOMPARE(ListenerPlace().text(), QString());
    QVERIFY(!ListenerPlace().known());
}

void TestListenerPlace::refusesABadPlaceAndKeepsTheOld() {
    ListenerPlace place;
    QVERIFY(place.setText("52.52, 13.41"));
    QSignalSpy changed(&place, &ListenerPlace::placeChanged);
    // A five-character locator and a latitude past 90 are both refused. setText returns false and
    // emits nothing, and the old text stays both in memory and in the settings.
    QVERIFY(!place.setText("JO62q"));
    QVERIFY(!place.setText("91, 13"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(place.text(), "52.52, 13.41");
    QCOMPARE(ListenerPlace().text(), "52.52, 13.41");
    // A stored place edited by hand into nonsense sets none, rather than a wrong one.
    QSettings().setValue("user/listener_place", "XX99zz");
    QVERIFY(!ListenerPlace().known());
}

void TestListenerPlace::problemsInWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    // Valid text and empty text both yield an empty problem string.
    QTest::newRow("a place") << "JO62qm"
                             << "";
    QTest::newRow("nothing") << ""
                             << "";
    // Text too short to be judged as either form gets the general hint that names both forms.
    QTest::newRow("typing a locator") << "JO6"
                                      << "Type a locator such as JO62qm, or a latitude and "
                                         "longitude in degrees such as 52.52, 13.41.";
    // Longer text gets a message naming the first part that fails: length, field letters past R,
    // square digits, subsquare letters past X, latitude range, then longitude range.
    QTest::newRow("five characters") << "JO62q"
                                     << "A locator has 4 or 6 characters, such as JO62 or JO62qm.";
    QTest::newRow("field") << "JZ62"
                           << "A locator begins with two letters from A to R.";
    QTest::newRow("square") << "JOx2"
                            << "The third and fourth characters of a locator are digits.";
    QTest::newRow("subsquare")
        << "JO62qz"
        << "The fifth and sixth characters of a locator are letters from A to X.";
    QTest::newRow("latitude") << "-95, 10"
                              << "The latitude lies between -90 and 90 degrees.";
    QTest::newRow("longitude") << "50, 190"
                               << "The longitude lies between -180 and 180 degrees.";
}

void TestListenerPlace::problemsInWords() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QCOMPARE(ListenerPlace().problem(text), problem);
}

void TestListenerPlace::courseInWords_data() {
    QTest::addColumn<double>("kilometres");
    QTest::addColumn<double>("bearing");
    QTest::addColumn<bool>("miles");
    QTest::addColumn<QString>("text");

    // The rows give raw kilometres and a raw bearing. courseText rounds both, groups the thousands
    // and adds a compass name.
    QTest::newRow("kilometres") << 2140.2 << 312.4 << false << "2,140 km, 312° NW";
    // 2140.2 km ÷ 1.609344 = 1329.9 mi, shown as 1,330. The bearing is the same in either unit.
    QTest::newRow("miles") << 2140.2 << 312.4 << true << "1,330 mi, 312° NW";
    QTest::newRow("near") << 34.6 << 294.4 << false << "35 km, 294° NW";
    // Rounded as shown: never 360°.
    QTest::newRow("just west of north") << 5000.0 << 359.7 << false << "5,000 km, 0° N";
    // 20003.93 rounds up to 20,004 and still gets its grouping comma.
    QTest::newRow("antipodes") << 20003.93 << 0.0 << false << "20,004 km, 0° N";
}

void TestListenerPlace::courseInWords() {
    QFETCH(double, kilometres);
    QFETCH(double, bearing);
    QFETCH(bool, miles);
    QFETCH(QString, text);

    ListenerPlace place;
    place.setMiles(miles);
    // Course is filled by hand, so the formatting is checked apart from any distance calculation.
    Course course;
    course.kilometres = kilometres;
    course.bearing = bearing;
    QCOMPARE(place.courseText(course), text);
}

void TestListenerPlace::rowsShowTheCourse() {
    // A site at home, a relay with its site, a relay without a default site, and no site.
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           ScheduleFixture::header +
                               "5990;1000-1600;;D;Studio 52;;Eu;n;0;;\r\n"
                               "702;0900-1700;;G;BBC;FS;IRN;/OMA-a;1;;\r\n"
                               "639;0900-1700;;G;BBC;E;ME;/CYP;1;;\r\n"
                               "963;0900-1700;;TUN;Radio Tunis Chaine Int.;F;TUN;;1;;\r\n");
    ModelStations model;
    QAbstractItemModelTester tester(&model);
    // At 12:00 UTC all four rows (1000-1600 and 0900-1700) are on the air.
    model.setFixedTime(QDateTime(QDate(2026, 6, 13), QTime(12, 0), Qt::UTC));
    model.updateModel(QString(), false);
    QCOMPARE(model.rowCount(), 4);
    // The lookup skips the 639 kHz BBC row, so "BBC" always means the Oman relay. An absent name
    // returns "missing", so it can never pass as an empty course.
    const auto course = [&model](const QString &station, int role) {
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (index.data(ModelStations::NameRole).toString() == station &&
                index.data(ModelStations::FrequencyRole).toString() != "639")
                return index.data(role);
        }
        return QVariant(QStringLiteral("missing"));
    };
    // No place yet: nothing to tell.
    QCOMPARE(course("Studio 52", ModelStations::CourseRole).toString(), QString());
    // With no place, DistanceRole is an invalid QVariant, not zero.
    QVERIFY(!course("Studio 52", ModelStations::DistanceRole).isValid());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.place()->setText("JO62qm"));
    QCOMPARE(changed.count(), 1);
    // One setText gives one dataChanged, and it carries exactly the three course roles.
    QCOMPARE(changed.first().at(2).value<QVector<int>>(),
             QVector<int>({ModelStations::CourseRole, ModelStations::DistanceRole,
                           ModelStations::BearingRole}));
    // GeodSolve from JO62qm's middle: Nauen 34.625 km at 294.43°, A'Seela 5 188.4 km at
    // 112.71°.
    QCOMPARE(course("Studio 52", ModelStations::CourseRole).toString(), "35 km, 294° NW");
    // DistanceRole keeps the unrounded 34.625 km, while CourseRole shows 35.
    QVERIFY(std::fabs(course("Studio 52", ModelStations::DistanceRole).toDouble() - 34.63) < 0.01);
    QCOMPARE(course("BBC", ModelStations::CourseRole).toString(), "5,188 km, 113° SE");
    QVERIFY(std::fabs(course("BBC", ModelStations::BearingRole).toDouble() - 112.71) < 0.01);
    // A row with an empty site field gets neither a course text nor a distance.
    QCOMPARE(course("Radio Tunis Chaine Int.", ModelStations::CourseRole).toString(), QString());
    QVERIFY(!course("Radio Tunis Chaine Int.", ModelStations::DistanceRole).isValid());

    // Another place and unit: every row follows.
    QVERIFY(model.place()->setText("-33.87, 151.21"));
    model.place()->setMiles(true);
    // There are three dataChanged signals: one for JO62qm, one for Sydney and one for the switch
    // to miles.
    QCOMPARE(changed.count(), 3);
    // Nauen is about 16,100 km from Sydney, or about 10,000 mi. A value over 16000 therefore shows
    // that DistanceRole stays in kilometres after the switch to miles.
    QVERIFY(course("Studio 52", ModelStations::DistanceRole).toDouble() > 16000);
    QVERIFY(course("Studio 52", ModelStations::CourseRole).toString().contains(" mi, "));
}

void TestListenerPlace::distanceSortsWithinEachBand() {
    // Two bands: in 49 m Nauen (near Berlin), A'Seela (Oman) and a site not known; in 31 m
    // Tashkent and Nauen.
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           ScheduleFixture::header +
                               "6195;0900-1700;;G;BBC;E;ME;/OMA-a;1;;\r\n"
                               "6100;0900-1700;;TUN;Radio Tunis;F;TUN;;1;;\r\n"
                               "5990;0900-1700;;D;Studio 52;;Eu;n;0;;\r\n"
                               "9600;0900-1700;;CLA;Voice of Martyrs;K;KRE;/UZB;1;;\r\n"
                               "9500;0900-1700;;D;Studio 53;;Eu;n;0;;\r\n");
    ModelStations model;
    model.setFixedTime(QDateTime(QDate(2026, 6, 13), QTime(12, 0), Qt::UTC));
    // At 12:00 five rows are on the air in two bands: 9600 and 9500 in 31 m, and 6195, 6100 and
    // 5990 in 49 m.
    model.updateModel(QString(), false);
    OnAirFilterModel view;
    QAbstractItemModelTester tester(&view);
    view.setSourceModel(&model);
    const auto stations = [&view] {
        QStringList names;
        for (int row = 0; row < view.rowCount(); ++row)
            names << view.stationAt(row);
        return names.join(", ");
    };
    // Unsorted, the rows run from the highest frequency down.
    const QString listOrder = "Voice of Martyrs, Studio 53, BBC, Radio Tunis, Studio 52";
    QCOMPARE(stations(), listOrder);

    QSignalSpy sorted(&view, &OnAirFilterModel::byDistanceChanged);
    view.setByDistance(true);
    // Turning sorting on emits byDistanceChanged once, even while no place is known.
    QCOMPARE(sorted.count(), 1);
    // No place: no distance is known, and the list keeps its order.
    QCOMPARE(stations(), listOrder);
    QVERIFY(model.place()->setText("JO62qm"));
    // From JO62qm each band is sorted on its own. In 31 m, Nauen comes before Tashkent. In 49 m,
    // Nauen comes first, then Oman, and the row without a site comes last.
    QCOMPARE(stations(), "Studio 53, Voice of Martyrs, Studio 52, BBC, Radio Tunis");
    // bands() lists each band once, in the order its first row appears; here those rows are 0 and
    // 2.
    QCOMPARE(view.bands(),
             QList<int>({view.index(0, 0).data(ModelStations::BandIndexRole).toInt(),
                         view.index(2, 0).data(ModelStations::BandIndexRole).toInt()}));
    // From Sydney, Tashkent is nearer than Germany.
    QVERIFY(model.place()->setText("-33.87, 151.21"));
    // From Sydney, Tashkent leads 31 m and Oman comes before Nauen in 49 m. The row without a site
    // stays last.
    QCOMPARE(stations(), "Voice of Martyrs, Studio 53, BBC, Studio 52, Radio Tunis");

    view.setByDistance(false);
    // Turning sorting off restores the frequency order exactly.
    QCOMPARE(stations(), listOrder);
}

void TestListenerPlace::stationPageShowsTheCourse() {
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           ScheduleFixture::header + "702;0900-1000;;G;BBC;FS;IRN;/OMA-a;1;;\r\n"
                                                     "639;1000-1100;;G;BBC;E;ME;/CYP;1;;\r\n");
    MinuteClock clock;
    // The clock's source is fixed at 09:30 UTC, inside the 702 row's 0900-1000 window.
    clock.setSource([] { return QDateTime(QDate(2026, 6, 13), QTime(9, 30), Qt::UTC); });
    ListenerPlace place;
    StationPageModel page;
    QAbstractItemModelTester tester(&page);
    page.setClock(&clock);
    page.setStation("BBC");
    QCOMPARE(page.rowCount(), 2);
    // Before setPlace the page has no place to measure from, so the course is empty.
    QCOMPARE(page.index(0).data(StationPageModel::CourseRole).toString(), QString());

    // The spy is made after setPlace, so it counts only the changes that come from the place.
    page.setPlace(&place);
    QSignalSpy changed(&page, &QAbstractItemModel::dataChanged);
    QVERIFY(place.setText("JO62"));
    // A four-character locator is accepted and gives one dataChanged on the page.
    QCOMPARE(changed.count(), 1);
    // The page's text equals courseText for the course from the locator's middle to the site, so
    // the page and ListenerPlace share one format.
    QCOMPARE(page.index(0).data(StationPageModel::CourseRole).toString(),
             place.courseText(Course::between(52.5, 13, 21.9167, 59.6167)));
    // JO62's middle, 52.5° N 13° E, to A'Seela: 5 211 km at 112.4°, just within the east.
    QCOMPARE(page.index(0).data(StationPageModel::CourseRole).toString(), "5,211 km, 112° E");
    // Cyprus without a default site: no course is made up.
    QCOMPARE(page.index(1).data(StationPageModel::CourseRole).toString(), QString());
    place.setMiles(true);
    // Switching to miles also reaches the page, as a second dataChanged.
    QCOMPARE(changed.count(), 2);
    QVERIFY(page.index(0).data(StationPageModel::CourseRole).toString().contains(" mi, "));
}

KELVARA_TEST_MAIN(TestListenerPlace)
#include "tst_listenerplace.moc"
