/*
 * Checks that the band table's lookups agree: for each frequency, bandLabel, bandIndex and
 * bandLabelAt must give the same band, with an empty label and a negative index outside every
 * band. The rows probe both edges of several bands, fractions just past an edge, gaps between
 * bands, zero and a negative value. The second test fixes the order of the labels from 11 m down
 * to long wave and the "Other" heading one index past the last band.
 */
#include "bandtable.h"
#include "testsupport.h"

class TestBandTable : public QObject {
    Q_OBJECT
private slots:
    void label_data();
    void label();
    void labelsRunFromShortWavelengthToLongWave();
};

void TestBandTable::label_data() {
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("band");

    // Both bounds are inclusive: 25670 and 26100 are inside 11 m, 26101 is not.
    QTest::newRow("11 m lower bound") << 25670.0 << "11 m";
    QTest::newRow("11 m upper bound") << 26100.0 << "11 m";
    QTest::newRow("above 11 m") << 26101.0 << "";
    QTest::newRow("13 m") << 21500.0 << "13 m";
    QTest::newRow("15 m") << 18950.0 << "15 m";
    QTest::newRow("16 m") << 17480.0 << "16 m";
    QTest::newRow("19 m") << 15830.0 << "19 m";
    QTest::newRow("22 m") << 13570.0 << "22 m";
    QTest::newRow("25 m") << 11600.0 << "25 m";
    QTest::newRow("31 m") << 9420.0 << "31 m";
    QTest::newRow("41 m") << 7450.0 << "41 m";
    QTest::newRow("49 m") << 5900.0 << "49 m";
    // A fraction is compared as it stands, not rounded: 6010.1 stays inside 49 m, while 5060.5
    // lies past the 5060 bound of 60 m and gets no label.
    QTest::newRow("49 m fraction") << 6010.1 << "49 m";
    QTest::newRow("60 m lower bound") << 4750.0 << "60 m";
    QTest::newRow("60 m: Radio Rebelde") << 5025.0 << "60 m";
    QTest::newRow("60 m upper bound") << 5060.0 << "60 m";
    QTest::newRow("above 60 m") << 5061.0 << "";
    QTest::newRow("60 m fraction past bound") << 5060.5 << "";
    QTest::newRow("75 m") << 3900.0 << "75 m";
    QTest::newRow("90 m") << 3400.0 << "90 m";
    QTest::newRow("120 m") << 2300.0 << "120 m";
    QTest::newRow("MW upper bound") << 1700.0 << "MW";
    QTest::newRow("above MW") << 1701.0 << "";
    QTest::newRow("MW lower bound") << 530.0 << "MW";
    QTest::newRow("LW lower bound") << 153.0 << "LW";
    QTest::newRow("LW upper bound") << 279.0 << "LW";
    QTest::newRow("below LW") << 152.0 << "";
    QTest::newRow("above LW") << 280.0 << "";
    QTest::newRow("between bands 2000") << 2000.0 << "";
    QTest::newRow("between bands 4500") << 4500.0 << "";
    QTest::newRow("between bands 12500") << 12500.0 << "";
    // Zero and negative frequencies fall outside every band.
    QTest::newRow("zero") << 0.0 << "";
    QTest::newRow("negative") << -9420.0 << "";
}

void TestBandTable::label() {
    QFETCH(double, frequency);
    QFETCH(QString, band);
    QCOMPARE(bandLabel(frequency), band);
    // The place of the band names the same label; outside every band there is none.
    const int index = bandIndex(frequency);
    // A negative index and an empty label go together, in both directions.
    QCOMPARE(index < 0, band.isEmpty());
    if (index >= 0)
        QCOMPARE(bandLabelAt(index), band);
}

void TestBandTable::labelsRunFromShortWavelengthToLongWave() {
    const QStringList expected = {"11 m", "13 m", "15 m", "16 m", "19 m", "22 m",  "25 m", "31 m",
                                  "41 m", "49 m", "60 m", "75 m", "90 m", "120 m", "MW",   "LW"};
    QCOMPARE(bandLabels(), expected);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(bandLabelAt(i), expected.at(i));
    // The heading of the rest comes after long wave.
    QCOMPARE(otherBandIndex(), expected.size());
    // bandLabelAt also answers for the index one past the bands, which bandLabels leaves out.
    QCOMPARE(bandLabelAt(otherBandIndex()), "Other");
}

KELVARA_TEST_MAIN(TestBandTable)
#include "tst_bandtable.moc"
