/*
 * Qt Test cases for OnAirSearch, most of them data-driven rows that pair a query with a
 * StationRecord and the expected match. They cover words spread across fields, case and accent
 * folding, frequency tolerance in kHz and MHz, written units, bands by metres, and languages typed
 * by their own names. matching runs each row through both matches overloads, the second given
 * precomputed searchableText, so the two paths must agree. The last test reads the bundled
 * schedule over a week, ranks its languages by line count, and checks that each of the top forty
 * is found by its first endonym.
 */
#include "languageendonyms.h"
#include "onairsearch.h"
#include "schedulereader.h"
#include "testsupport.h"
#include "transmittersites.h"

#include <QSet>

namespace {

// frequencyKhz is parsed from the frequency text here; rows that need the value and the text to
// differ overwrite frequencyKhz after building.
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
    // Every relay record is the same BBC line at 11955, so only the relay and site fields decide
    // what the rows below test.
    StationRecord r = record("11955", "BBC", "English", "South Asia", "G");
    r.homeCountry = "United Kingdom";
    r.relayCountryCode = relayCode;
    r.relayCountry = relayCountry;
    r.siteCode = site;
    return r;
}

} // namespace

// Needed so QTest::addColumn<StationRecord> and QFETCH can carry a record through a data row.
Q_DECLARE_METATYPE(StationRecord)

class TestOnAirSearch : public QObject {
    Q_OBJECT
private slots:
    void matching_data();
    void matching();
    void frequencyOfAWord_data();
    void frequencyOfAWord();
    void languagesByTheirOwnNames_data();
    void languagesByTheirOwnNames();
    void theSeasonsFortyLanguagesByTheirOwnNames();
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

    // Each word of the query must be found somewhere in the record, in any order and any case.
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
    // The tolerance is 5 kHz: 7775 is 5 below 7780 and matches, while 7774 is 6 below and does
    // not.
    QTest::newRow("kHz, 5 off") << "7775" << utility << true;
    QTest::newRow("kHz, 6 off") << "7774" << utility << false;
    // A number with a fraction is read as MHz: 7.78 becomes 7780 kHz, and 7.79 becomes 7790, which
    // is 10 off.
    QTest::newRow("MHz") << "7.78" << utility << true;
    QTest::newRow("MHz with a comma") << "7,78" << utility << true;
    QTest::newRow("MHz, too far") << "7.79" << utility << false;
    QTest::newRow("decimal kHz") << "11774.7" << decimal << true;
    // 11770 is 4.7 kHz from 11774.7 and 11.775 MHz is 0.3 kHz from it, so both fall inside the
    // tolerance.
    QTest::newRow("decimal record, whole query") << "11770" << decimal << true;
    QTest::newRow("decimal record, MHz query") << "11.775" << decimal << true;
    QTest::newRow("frequency and word") << "7780 unid" << utility << true;
    QTest::newRow("frequency and wrong word") << "7780 bbc" << utility << false;
    // A record has one frequency, so two different frequency terms cannot both hold.
    QTest::newRow("two frequencies can't both hold") << "6000 7780" << habana << false;
    QTest::newRow("padded name") << "example radio" << padded << true;
    // A query of blanks has no terms and so matches any record.
    QTest::newRow("blank query finds all") << "   " << habana << true;
    QTest::newRow("words from different fields") << "cuba spanish central" << habana << true;
    // Fields are searched apart; a word made by joining two fields' text is not found.
    QTest::newRow("words don't run across fields") << "cubaspanish" << habana << false;

    const StationRecord relayed = sentFrom("OMA", "Oman", "a");
    const StationRecord ownSite = sentFrom("", "", "wof");
    QTest::newRow("home country's name") << "kingdom" << relayed << true;
    QTest::newRow("relay country's name") << "oman" << relayed << true;
    QTest::newRow("relay country's code") << "OMA" << relayed << true;
    // The single-letter site code is searched as a word of its own.
    QTest::newRow("relay site's code") << "bbc a" << relayed << true;
    QTest::newRow("site of its own country") << "wof" << ownSite << true;
    QTest::newRow("not relayed from there") << "oman" << ownSite << false;
    // The site's name, as the row shows it, without its accents.
    StationRecord named = sentFrom("OMA", "Oman", "a");
    // The site is looked up by relay code and site code and attached to the record; its name
    // becomes searchable.
    named.site = TransmitterSites::find(u"OMA", u"a");
    QTest::newRow("site's name") << "bbc seela" << named << true;
    StationRecord atBechar = sentFrom("", "", "b");
    // The site is attached directly, so its name is searched even though the record has no relay
    // country code.
    atBechar.site = TransmitterSites::find(u"ALG", u"b");
    QTest::newRow("site's name, accents left out") << "bechar" << atBechar << true;
    // The row's text around the codes is the interface's and its language's.
    QTest::newRow("display words are not searched") << "relayed" << relayed << false;
    // The record's value, not its text: a frequency written with blanks or a fraction.
    StationRecord padded9420 = record(" 9420 ", "Example", "", "", "");
    // The text carries blanks, but the value is set outright, so the match depends on frequencyKhz
    // alone.
    padded9420.frequencyKhz = 9420;
    QTest::newRow("frequency by value") << "9.42" << padded9420 << true;
    StationRecord textOnly = record("9420", "Example", "", "", "");
    // With the value at 0, the text "9420" alone does not make the record match a frequency query.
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
    // Written with MHz, 9420 means 9420 MHz, far above the record's 9.42 MHz, so it does not
    // match.
    QTest::newRow("MHz above 30, by its unit") << "9420 MHz" << padded << false;
    QTest::newRow("a unit and a word") << "9420 kHz example" << padded << true;
    // A band by its metres narrows to the band, never to a frequency near the number.
    const StationRecord navy = record("27.3", "Navy", "", "", "");
    // 9420 kHz lies in the 31 m band and not in the 41 m one.
    QTest::newRow("band") << "31 m" << padded << true;
    QTest::newRow("band written together") << "31m" << padded << true;
    QTest::newRow("another band") << "41 m" << padded << false;
    // The value here is 27.3 kHz, which is 3.7 from 31 and inside the frequency tolerance, so this
    // row shows that "31 m" is read only as a band.
    QTest::newRow("band, not a frequency near it") << "31 m" << navy << false;
    QTest::newRow("band and a word") << "31 m greek" << padded << true;
    QTest::newRow("band and a wrong word") << "31 m spanish" << padded << false;
    QTest::newRow("no band of that name") << "32 m" << padded << false;
}

void TestOnAirSearch::matching() {
    QFETCH(QString, query);
    QFETCH(StationRecord, record);
    QFETCH(bool, found);

    // Both overloads must give the same answer for every row.
    const OnAirSearch search(query);
    QCOMPARE(search.matches(record), found);
    QCOMPARE(search.matches(record, OnAirSearch::searchableText(record)), found);
}

void TestOnAirSearch::frequencyOfAWord_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("kHz");

    // frequencyOf returns -1 for any word that is not a bare, non-negative number.
    QTest::newRow("kHz") << "7780" << 7780.0;
    QTest::newRow("long wave") << "153" << 153.0;
    QTest::newRow("MHz") << "7.78" << 7780.0;
    // A small number with a fraction is taken as MHz: 25.8 becomes 25800 kHz, while the whole
    // number 25 stays 25 kHz.
    QTest::newRow("MHz, 11 m") << "25.8" << 25800.0;
    // 6010.1 keeps its fraction as kHz rather than being read as MHz.
    QTest::newRow("decimal kHz") << "6010.1" << 6010.1;
    QTest::newRow("a small whole number is kHz") << "25" << 25.0;
    QTest::newRow("word") << "BBC" << -1.0;
    // Units are not taken by frequencyOf; the matching rows show the query itself handling
    // "9420khz".
    QTest::newRow("digits and letters") << "7780kHz" << -1.0;
    QTest::newRow("a point alone at the end") << "7." << -1.0;
    QTest::newRow("negative") << "-7780" << -1.0;
}

void TestOnAirSearch::frequencyOfAWord() {
    QFETCH(QString, word);
    QFETCH(double, kHz);
    QCOMPARE(OnAirSearch::frequencyOf(word), kHz);
}

void TestOnAirSearch::languagesByTheirOwnNames_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("found");

    // The language's own name matches whether typed with or without its accent and in either case.
    QTest::newRow("español") << QString::fromUtf8("español") << "Spanish/Castellano" << true;
    QTest::newRow("espanol") << "espanol"
                             << "Spanish/Castellano" << true;
    QTest::newRow("ESPAÑOL") << QString::fromUtf8("ESPAÑOL") << "Spanish/Castellano" << true;
    QTest::newRow("deutsch") << "deutsch"
                             << "German" << true;
    QTest::newRow("français") << QString::fromUtf8("français") << "French" << true;
    QTest::newRow("francais") << "francais"
                              << "French" << true;
    QTest::newRow("русский") << QString::fromUtf8("русский") << "Russian" << true;
    QTest::newRow("Русский") << QString::fromUtf8("Русский") << "Russian" << true;
    QTest::newRow("中文") << QString::fromUtf8("中文") << "Mandarin" << true;
    // A language field naming two languages matches a query for either one, but not for a third.
    QTest::newRow("one of two languages") << "francais"
                                          << "French, English" << true;
    QTest::newRow("the other of two") << "english"
                                      << "French, English" << true;
    QTest::newRow("another language's name") << "deutsch"
                                             << "French, English" << false;
    QTest::newRow("not a language of the table") << "deutsch"
                                                 << "Klingon" << false;
}

void TestOnAirSearch::languagesByTheirOwnNames() {
    QFETCH(QString, query);
    QFETCH(QString, language);
    QFETCH(bool, found);
    // Only the language is set, so a match can come only from the language or its own names.
    QCOMPARE(OnAirSearch(query).matches(record("9420", "Example", language, "", "")), found);
}

// Counted on the bundled season, every line once over a week of it: each of the 40 languages
// most often heard is found by a name its speakers use, folded as the search folds.
void TestOnAirSearch::theSeasonsFortyLanguagesByTheirOwnNames() {
    ScheduleReader reader;
    QHash<QString, int> lines;
    QSet<qint64> seen;
    // Seven days are read from the given date, matching the week named in the comment above.
    for (const QList<DayTransmission> &day : reader.readDays(
             TestSupport::dataPath("sked-a26.csv"), QString(), QDate(2026, 6, 13), 7, true)) {
        for (const DayTransmission &part : day) {
            // A line that recurs on several days keeps its sourceOffset, so skipping offsets
            // already seen counts each line once.
            if (seen.contains(part.record.sourceOffset))
                continue;
            seen << part.record.sourceOffset;
            // A multi-language line counts once toward each language it names.
            for (const QString &language : part.record.language.split(", "))
                ++lines[language];
        }
    }
    // What the schedule names in the language column that nobody speaks.
    const QSet<QString> noLanguage = {"", "Morse", "HFDL", "Time", "Teletype", "Unknown", "Music"};
    QList<QPair<int, QString>> ranked;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        if (!noLanguage.contains(it.key()))
            ranked << qMakePair(it.value(), it.key());
    }
    // Higher counts come first and ties go by name, so the top forty are the same on every run.
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // At least forty spoken languages must remain once the non-language entries are set aside.
    QVERIFY(ranked.size() >= 40);
    for (int i = 0; i < 40; ++i) {
        const QString language = ranked.at(i).second;
        QVERIFY2(LanguageEndonyms::knows(language), qPrintable(language));
        // Each of its own names finds it; the first in native script where it has one.
        const QString name = LanguageEndonyms::of(language).split(' ').first();
        QVERIFY2(OnAirSearch(name).matches(record("9420", "Example", language, "", "")),
                 qPrintable(language + ": " + name));
    }
}

// The moc include after this line is needed because the Q_OBJECT test class is declared in this
// .cpp file.
KELVARA_TEST_MAIN(TestOnAirSearch)
#include "tst_onairsearch.moc"
