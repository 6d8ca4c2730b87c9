#include "onairsearch.h"
#include "testsupport.h"

namespace {

StationRecord record(const QString &frequency, const QString &name, const QString &language,
                     const QString &target, const QString &country) {
    StationRecord r;
    r.frequency = frequency;
    r.frequencyKhz = frequency.toDouble();
    r.name = name;
    r.language = language;
    r.targetArea = target;
    r.country = country;
    return r;
}

// A record sent from a site: "/CODE-site" or a plain site in the remarks.
StationRecord sentFrom(const QString &relayCode, const QString &relayCountry, const QString &site) {
    StationRecord r = record("11955", "BBC", "English", "South Asia", "G");
    r.homeCountry = "United Kingdom";
    r.relayCountryCode = relayCode;
    r.relayCountry = relayCountry;
    r.siteCode = site;
    return r;
}

} // namespace

Q_DECLARE_METATYPE(StationRecord)

class TestOnAirSearch : public QObject {
    Q_OBJECT
private slots:
    void matching_data();
    void matching();
    void frequencyOfAWord_data();
    void frequencyOfAWord();
};

void TestOnAirSearch::matching_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<StationRecord>("record");
    QTest::addColumn<bool>("found");

    const StationRecord habana =
        record("6000", "Radio Habana Cuba", "Spanish", "Central America", "CUB");
    const StationRecord accented =
        record("15190", QString::fromUtf8("Rádio Inconfidência"), "Portuguese", "", "B");
    const StationRecord espanol = record("9690", QString::fromUtf8("Radio Exterior de España"),
                                         QString::fromUtf8("Español"), "Europe", "E");
    const StationRecord utility = record("7780", "Unid", "", "", "");
    const StationRecord decimal = record("11774.7", "Sound of Hope", "Mandarin", "Far East", "TWN");
    const StationRecord padded = record("9420", "  Example Radio ", "Greek", "Europe", "GRC");

    QTest::newRow("both words, any case") << "radio HABANA" << habana << true;
    QTest::newRow("words in any order") << "cuba radio" << habana << true;
    QTest::newRow("one word missing") << "radio moscow" << habana << false;
    QTest::newRow("part of a word") << "haban" << habana << true;
    QTest::newRow("language") << "spanish" << habana << true;
    QTest::newRow("target area") << "central america" << habana << true;
    QTest::newRow("country") << "cub" << habana << true;
    QTest::newRow("accent typed without") << "inconfidencia" << accented << true;
    QTest::newRow("accent typed with") << QString::fromUtf8("Inconfidência") << accented << true;
    QTest::newRow("accents folded both ways") << QString::fromUtf8("espanol") << espanol << true;
    QTest::newRow("kHz, exact") << "7780" << utility << true;
    QTest::newRow("kHz, 5 off") << "7775" << utility << true;
    QTest::newRow("kHz, 6 off") << "7774" << utility << false;
    QTest::newRow("MHz") << "7.78" << utility << true;
    QTest::newRow("MHz with a comma") << "7,78" << utility << true;
    QTest::newRow("MHz, too far") << "7.79" << utility << false;
    QTest::newRow("decimal kHz") << "11774.7" << decimal << true;
    QTest::newRow("decimal record, whole query") << "11770" << decimal << true;
    QTest::newRow("decimal record, MHz query") << "11.775" << decimal << true;
    QTest::newRow("frequency and word") << "7780 unid" << utility << true;
    QTest::newRow("frequency and wrong word") << "7780 bbc" << utility << false;
    QTest::newRow("two frequencies can't both hold") << "6000 7780" << habana << false;
    QTest::newRow("padded name") << "example radio" << padded << true;
    QTest::newRow("blank query finds all") << "   " << habana << true;
    QTest::newRow("words from different fields") << "cuba spanish central" << habana << true;
    QTest::newRow("words don't run across fields") << "cubaspanish" << habana << false;

    const StationRecord relayed = sentFrom("OMA", "Oman", "a");
    const StationRecord ownSite = sentFrom("", "", "wof");
    QTest::newRow("home country's name") << "kingdom" << relayed << true;
    QTest::newRow("relay country's name") << "oman" << relayed << true;
    QTest::newRow("relay country's code") << "OMA" << relayed << true;
    QTest::newRow("relay site's code") << "bbc a" << relayed << true;
    QTest::newRow("site of its own country") << "wof" << ownSite << true;
    QTest::newRow("not relayed from there") << "oman" << ownSite << false;
    // The row's text around the codes is the interface's and its language's.
    QTest::newRow("display words are not searched") << "relayed" << relayed << false;
    // The record's value, not its text: a frequency written with blanks or a fraction.
    StationRecord padded9420 = record(" 9420 ", "Example", "", "", "");
    padded9420.frequencyKhz = 9420;
    QTest::newRow("frequency by value") << "9.42" << padded9420 << true;
    StationRecord textOnly = record("9420", "Example", "", "", "");
    textOnly.frequencyKhz = 0;
    QTest::newRow("the value counts, not the text") << "9420" << textOnly << false;

    // Frequencies as listeners write them, with their units.
    QTest::newRow("kHz written apart") << "9420 kHz" << padded << true;
    QTest::newRow("kHz written together") << "9420khz" << padded << true;
    QTest::newRow("kHz in capitals") << "9420 KHZ" << padded << true;
    QTest::newRow("kHz, too far") << "9430 kHz" << padded << false;
    QTest::newRow("MHz written apart") << "9.42 MHz" << padded << true;
    QTest::newRow("MHz written together") << "9.42mhz" << padded << true;
    QTest::newRow("MHz with a comma") << "9,42" << padded << true;
    QTest::newRow("MHz above 30, by its unit") << "9420 MHz" << padded << false;
    QTest::newRow("a unit and a word") << "9420 kHz example" << padded << true;
    // A band by its metres narrows to the band, never to a frequency near the number.
    const StationRecord navy = record("27.3", "Navy", "", "", "");
    QTest::newRow("band") << "31 m" << padded << true;
    QTest::newRow("band written together") << "31m" << padded << true;
    QTest::newRow("another band") << "41 m" << padded << false;
    QTest::newRow("band, not a frequency near it") << "31 m" << navy << false;
    QTest::newRow("band and a word") << "31 m greek" << padded << true;
    QTest::newRow("band and a wrong word") << "31 m spanish" << padded << false;
    QTest::newRow("no band of that name") << "32 m" << padded << false;
}

void TestOnAirSearch::matching() {
    QFETCH(QString, query);
    QFETCH(StationRecord, record);
    QFETCH(bool, found);

    const OnAirSearch search(query);
    QCOMPARE(search.matches(record), found);
    QCOMPARE(search.matches(record, OnAirSearch::searchableText(record)), found);
}

void TestOnAirSearch::frequencyOfAWord_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("kHz");

    QTest::newRow("kHz") << "7780" << 7780.0;
    QTest::newRow("long wave") << "153" << 153.0;
    QTest::newRow("MHz") << "7.78" << 7780.0;
    QTest::newRow("MHz, 11 m") << "25.8" << 25800.0;
    QTest::newRow("decimal kHz") << "6010.1" << 6010.1;
    QTest::newRow("a small whole number is kHz") << "25" << 25.0;
    QTest::newRow("word") << "BBC" << -1.0;
    QTest::newRow("digits and letters") << "7780kHz" << -1.0;
    QTest::newRow("a point alone at the end") << "7." << -1.0;
    QTest::newRow("negative") << "-7780" << -1.0;
}

void TestOnAirSearch::frequencyOfAWord() {
    QFETCH(QString, word);
    QFETCH(double, kHz);
    QCOMPARE(OnAirSearch::frequencyOf(word), kHz);
}

KELVARA_TEST_MAIN(TestOnAirSearch)
#include "tst_onairsearch.moc"
