/*
 * Checks PlaceReading::read against two tables of typed places. Accepted texts must come back with
 * problem None, ok() true and both coordinates within 1e-9 degrees of the expected ones. These are
 * Maidenhead locators of four or six characters in any case, and latitude-longitude pairs in
 * several spellings. Refused texts must come back with the expected problem code and ok() false.
 */
#include "placereading.h"
#include "testsupport.h"

// The listener's place as typed: locators and coordinates, and what is refused.
class TestPlaceReading : public QObject {
    Q_OBJECT

private slots:
    void places_data();
    void places();
    void refused_data();
    void refused();
};

void TestPlaceReading::places_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");

    // A locator stands for its square's middle: JO62qm is 13°20'-13°25' E, 52°30'-52°32.5' N.
    QTest::newRow("six characters") << "JO62qm" << 52.5 + 1.25 / 60 << 13 + 22.5 / 60;
    QTest::newRow("any case") << "jo62QM" << 52.5 + 1.25 / 60 << 13 + 22.5 / 60;
    // Four characters give the middle of a 2° by 1° square: JO62 spans 12°-14° E and 52°-53° N,
    // hence 13.0 and 52.5.
    QTest::newRow("four characters") << "JO62" << 52.5 << 13.0;
    // Surrounding blanks are ignored. For FN20xr, longitude is -180 + 5·20 + 2·2 = -76 plus the
    // middle of x, 23.5 subsquares of 5', which is -74 - 1/24; latitude is 40 plus the middle of
    // r, 17.5 subsquares of 2.5'.
    QTest::newRow("blanks around") << "  FN20xr " << 40.0 + 17.5 * 2.5 / 60 << -74 - 1 / 24.0;
    // The corners of the grid: the south-west square and the north-east subsquare.
    QTest::newRow("first square") << "AA00aa" << -90 + 1.25 / 60 << -180 + 2.5 / 60;
    QTest::newRow("last square") << "RR99xx" << 90 - 1.25 / 60 << 180 - 2.5 / 60;
    // G and F put the field at -60° and -40°, squares 1 and 5 add 2° and 5°, and the square's
    // middle gives -57 and -34.5.
    QTest::newRow("south and west") << "GF15" << -34.5 << -57.0;

    QTest::newRow("degrees with a comma") << "52.52, 13.41" << 52.52 << 13.41;
    QTest::newRow("degrees with blanks") << "52.52 13.41" << 52.52 << 13.41;
    QTest::newRow("negative") << "-33.87,-58.5" << -33.87 << -58.5;
    // Hemisphere letters S and W make the numbers negative, as a minus sign does.
    QTest::newRow("hemisphere letters") << "33.87S 58.5W" << -33.87 << -58.5;
    QTest::newRow("degree signs") << "52.5°N, 13.4°E" << 52.5 << 13.4;
    QTest::newRow("semicolon") << "52;13" << 52.0 << 13.0;
    QTest::newRow("the poles' edge") << "-90, 180" << -90.0 << 180.0;
}

void TestPlaceReading::places() {
    QFETCH(QString, text);
    QFETCH(double, latitude);
    QFETCH(double, longitude);

    const PlaceReading reading = PlaceReading::read(text);
    QCOMPARE(reading.problem, PlaceReading::None);
    QVERIFY(reading.ok());
    QVERIFY2(std::fabs(reading.latitude - latitude) < 1e-9,
             qPrintable(QString::number(reading.latitude, 'f', 9)));
    QVERIFY2(std::fabs(reading.longitude - longitude) < 1e-9,
             qPrintable(QString::number(reading.longitude, 'f', 9)));
}

void TestPlaceReading::refused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("problem");

    QTest::newRow("nothing") << "  " << int(PlaceReading::Empty);
    QTest::newRow("five characters") << "JO62q" << int(PlaceReading::LocatorLength);
    // Eight characters are refused as Unreadable, while five and seven are refused as a wrong
    // locator length.
    QTest::newRow("eight characters") << "JO62qm12" << int(PlaceReading::Unreadable);
    QTest::newRow("seven letters") << "JO62qmx" << int(PlaceReading::LocatorLength);
    QTest::newRow("field beyond R") << "JS62qm" << int(PlaceReading::LocatorField);
    QTest::newRow("field beyond R, first") << "ZZ00" << int(PlaceReading::LocatorField);
    QTest::newRow("letter for a digit") << "JOX2" << int(PlaceReading::LocatorSquare);
    // Only ASCII digits count as a locator's square digits; digits of another script make the text
    // unreadable.
    QTest::newRow("other digits") << QString::fromUtf8("JO٦٢") << int(PlaceReading::Unreadable);
    QTest::newRow("subsquare beyond X") << "JO62qy" << int(PlaceReading::LocatorSubsquare);
    QTest::newRow("subsquare digits") << "JO6212" << int(PlaceReading::LocatorSubsquare);
    QTest::newRow("a word") << "Berlin" << int(PlaceReading::Unreadable);
    QTest::newRow("one number") << "52.52" << int(PlaceReading::Unreadable);
    QTest::newRow("three numbers") << "52, 13, 4" << int(PlaceReading::Unreadable);
    // The comma separates the two numbers, so decimal commas make four numbers and the text is
    // unreadable.
    QTest::newRow("decimal commas") << "52,52, 13,41" << int(PlaceReading::Unreadable);
    QTest::newRow("latitude too far") << "91, 13" << int(PlaceReading::LatitudeRange);
    QTest::newRow("longitude too far") << "52, -180.5" << int(PlaceReading::LongitudeRange);
    // Hemisphere letters must fit their place: E on the first number and N on the second is
    // refused.
    QTest::newRow("east as latitude") << "52E, 13N" << int(PlaceReading::Unreadable);
    QTest::newRow("not a number") << "nan, 13" << int(PlaceReading::Unreadable);
}

void TestPlaceReading::refused() {
    QFETCH(QString, text);
    QFETCH(int, problem);

    const PlaceReading reading = PlaceReading::read(text);
    QCOMPARE(int(reading.problem), problem);
    QVERIFY(!reading.ok());
}

KELVARA_TEST_MAIN(TestPlaceReading)
#include "tst_placereading.moc"
