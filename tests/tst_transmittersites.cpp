/*
 * Checks how the transmitter-site field of schedule lines is resolved to a named site with
 * coordinates. Single lines go through ScheduleReader::readOnAir, and each row compares the
 * record's site, the wording StationTexts gives it and the warnings logged. A repeated unknown
 * code must be logged once per scan with its count of lines. The whole bundled season is then
 * resolved straight through TransmitterSites::resolve to check the share it names, and the site
 * list is checked with find, at and count against the TSV it is read from.
 */
#include "codewarnings.h"
#include "schedulefixture.h"
#include "schedulereader.h"
#include "stationtexts.h"
#include "testsupport.h"
#include "transmittersites.h"

#include <QFile>
#include <QTextCodec>

#include <cmath>

// Where a transmission is sent from: the site list read against real lines of the season.
class TestTransmitterSites : public QObject {
    Q_OBJECT

private slots:
    void siteOfARealLine_data();
    void siteOfARealLine();
    void unknownSiteIsLoggedOncePerScan();
    void nearlyTheWholeSeasonResolves();
    void coordinatesAreRead();
    void everyCoordinateAsTheGeneralReaderReadsIt();
};

void TestTransmitterSites::siteOfARealLine_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("site");  // TransmitterSite::text(), empty when none
    QTest::addColumn<QString>("words"); // what a row says of it
    QTest::addColumn<QStringList>("warnings");

    // A plain code is looked up under the line's own country; the site text is the site's name and
    // its country, and the row says the same.
    QTest::newRow("own country's site")
        << QByteArray("5990;1000-1600;irr;D;Studio 52;;Eu;n;0;;") << "2026-06-13T12:00:00Z"
        << "Nauen, Germany"
        << "Nauen, Germany" << QStringList();
    // Site codes are told apart by case: Greece has "L", and no "l".
    QTest::newRow("capital site code")
        << QByteArray("2730;0033-0043;;GRC;Olimpia Radio;E;SEE;L;1;;") << "2026-06-13T00:40:00Z"
        << "Limnos (Myrina), Greece"
        << "Limnos (Myrina), Greece" << QStringList();
    // "/OMA-a" names a relay country and a site code there; the row's wording then begins with
    // "relayed from".
    QTest::newRow("/ABC-x") << QByteArray("702;1630-1700;;G;BBC;FS;IRN;/OMA-a;1;;")
                            << "2026-06-13T16:40:00Z"
                            << "A'Seela, Oman"
                            << "relayed from A'Seela, Oman" << QStringList();
    // The relay country differs from the station's, and the site is looked up under the relay
    // country.
    QTest::newRow("/ABC-x of the station's relay")
        << QByteArray("6165;0430-0450;;J;NHK Radio Japan;R;EEu;/D-n;0;;") << "2026-06-13T04:40:00Z"
        << "Nauen, Germany"
        << "relayed from Nauen, Germany" << QStringList();
    // "/UZB" with no site code takes that country's default site.
    QTest::newRow("/ABC, the default site")
        << QByteArray("7530;1530-1600;;CLA;Voice of Martyrs;K;KRE;/UZB;1;;[0126]")
        << "2026-06-13T15:40:00Z"
        << "Tashkent, Uzbekistan"
        << "relayed from Tashkent, Uzbekistan" << QStringList();
    // Cyprus lists several sites and no default: the country alone, and nothing is unknown.
    QTest::newRow("/ABC without a default")
        << QByteArray("639;0600-0700;;G;BBC;E;ME;/CYP;1;;") << "2026-06-13T06:30:00Z"
        << ""
        << "relayed from Cyprus" << QStringList();
    // An unknown code gives no site and no wording, and one warning that joins country and code
    // with a hyphen and counts the lines using it.
    QTest::newRow("unknown code") << QByteArray("1071;0400-0430;;VTN;Voice of Vietnam;E;SEA;pd;1;;")
                                  << "2026-06-13T04:10:00Z"
                                  << ""
                                  << ""
                                  << QStringList{"Unknown transmitter site \"VTN-pd\" lines: 1"};
    // Even with its site unknown, a relay still names its country in the wording.
    QTest::newRow("unknown code of a relay")
        << QByteArray("27184;0000-2400;irr;USA;K-LOVE/Air1 Pirate Enid;E;CNA;/USA-en;1;;")
        << "2026-06-13T04:10:00Z"
        << ""
        << "relayed from United States"
        << QStringList{"Unknown transmitter site \"USA-en\" lines: 1"};
    // An empty site field gives no site and logs nothing.
    QTest::newRow("no site given")
        << QByteArray("963;0500-0903;;TUN;Radio Tunis Chaine Int.;F;TUN;;1;;")
        << "2026-06-13T06:00:00Z"
        << ""
        << "" << QStringList();
}

void TestTransmitterSites::siteOfARealLine() {
    QFETCH(QByteArray, line);
    QFETCH(QString, at);
    QFETCH(QString, site);
    QFETCH(QString, words);
    QFETCH(QStringList, warnings);

    TestSupport::MessageRecorder recorder;
    ScheduleReader reader;
    // The fixture header comes first so the reader sees a whole file; each row's time falls within
    // its line's time span, and exactly one record is expected back.
    const auto records = reader
                             .readOnAir(ScheduleFixture::header + line + "\r\n", QString(),
                                        QDateTime::fromString(at, Qt::ISODate), true)
                             .records;
    QCOMPARE(records.size(), 1);
    const StationRecord &record = records.first();
    // A record without a site compares as empty text.
    QCOMPARE(record.site ? record.site->text() : QString(), site);
    QCOMPARE(StationTexts::transmitterSite(record), words);
    QCOMPARE(recorder.lines(QtWarningMsg), warnings);
}

void TestTransmitterSites::unknownSiteIsLoggedOncePerScan() {
    // Three lines use "VTN-pd", but at 04:10 only the two 0400-0430 lines come back, and the
    // warning counts 2, the lines returned.
    const QByteArray lines = ScheduleFixture::header +
                             "1071;0400-0430;;VTN;Voice of Vietnam;E;SEA;pd;1;;\r\n"
                             "1071;0400-0430;;VTN;Voice of Vietnam;E;SEA;pd;1;;\r\n"
                             "1071;0430-0500;;VTN;Voice of Vietnam;M;SEA;pd;1;;\r\n";
    ScheduleReader reader;
    // The same reader scans twice and each scan logs its own warning, so the set of sites already
    // reported lasts one scan, not the reader's life.
    for (int scan = 0; scan < 2; ++scan) {
        TestSupport::MessageRecorder recorder;
        QCOMPARE(reader
                     .readOnAir(lines, QString(),
                                QDateTime::fromString("2026-06-13T04:10:00Z", Qt::ISODate))
                     .records.size(),
                 2);
        QCOMPARE(recorder.lines(QtWarningMsg),
                 QStringList{"Unknown transmitter site \"VTN-pd\" lines: 2"});
    }
}

// The rules and the list together name the site of nearly every line that gives one; a
// fault in either (codes folded to one case, the default site missed, a country read as the
// site) drops the share far below.
void TestTransmitterSites::nearlyTheWholeSeasonResolves() {
    // The file's bytes are decoded as Windows-1252 before being split on CRLF.
    const QString season =
        QTextCodec::codecForName("Windows-1252")
            ->toUnicode(TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")));
    CodeWarnings warnings;
    int given = 0;
    int named = 0;
    const QStringList lines = season.split(QStringLiteral("\r\n"));
    // Starts at 1 to pass over the header line.
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(';'));
        // Lines with fewer than eight fields, such as the empty piece after the last CRLF, and
        // lines with an empty site field are not counted in given.
        if (fields.size() < 8 || fields.at(7).trimmed().isEmpty())
            continue;
        const QString remark = fields.at(7).trimmed();
        QString relay;
        QString code = remark;
        // "/OMA-a" gives relay "OMA" and code "a"; "/UZB" gives relay "UZB" and an empty code; any
        // other field is a code under the line's own country, with no relay.
        if (remark.size() > 1 && remark.startsWith(QLatin1Char('/')) && remark.at(1) != '-') {
            relay = remark.mid(1).section(QLatin1Char('-'), 0, 0);
            code = remark.mid(1).section(QLatin1Char('-'), 1);
        }
        ++given;
        // Field 3 is the station's country, the one a plain code is looked up under.
        if (TransmitterSites::resolve(fields.at(3).trimmed(), relay, code, &warnings))
            ++named;
    }
    QVERIFY(given > 7000);
    const double share = double(named) / given;
    // The band is narrow on both sides: a change to the list or the rules that moves the share
    // either way fails here.
    QVERIFY2(share > 0.965 && share < 0.975, qPrintable(QString::number(share)));
}

void TestTransmitterSites::coordinatesAreRead() {
    // find takes a country and a site code, both matched by case. QCOMPARE of doubles compares
    // with a tolerance, unlike the exact == of the next test.
    const TransmitterSite *nauen = TransmitterSites::find(u"D", u"n");
    QVERIFY(nauen);
    QCOMPARE(nauen->latitude, 52.6486);
    QCOMPARE(nauen->longitude, 12.9092);
    // South and west are negative.
    const TransmitterSite *meyerton = TransmitterSites::find(u"AFS", u"");
    QVERIFY(meyerton);
    QCOMPARE(meyerton->name, "Meyerton");
    QCOMPARE(meyerton->latitude, -26.5833);
    const TransmitterSite *ezeiza = TransmitterSites::find(u"ARG", u"e");
    QVERIFY(ezeiza);
    QCOMPARE(ezeiza->longitude, -58.5319);
    // Named, but without coordinates in the list.
    const TransmitterSite *unknown = TransmitterSites::find(u"ARG", u"xx");
    QVERIFY(unknown);
    QVERIFY(!unknown->hasPosition());
    // Germany has "n" but no "N": no fallback to the other case.
    QVERIFY(!TransmitterSites::find(u"D", u"N"));
    // Brazil lists "cp" and "Cp", two masts of one place.
    const TransmitterSite *cp = TransmitterSites::find(u"B", u"cp");
    const TransmitterSite *capitalCp = TransmitterSites::find(u"B", u"Cp");
    QVERIFY(cp && capitalCp && cp != capitalCp);
    QCOMPARE(cp->latitude, -22.6458);
    QCOMPARE(capitalCp->latitude, -22.6442);
    // Pins the list's length, so adding or removing a row changes this figure.
    QCOMPARE(TransmitterSites::count(), 1661);
}

// The list's own reading of its decimals gives the very same doubles as Qt's general reader,
// row by row over the whole bundled list.
void TestTransmitterSites::everyCoordinateAsTheGeneralReaderReadsIt() {
    // The same TSV the list is built from, read from the resources.
    QFile file(QStringLiteral(":/schedule/transmitter-sites.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    int row = 0;
    int compared = 0;
    // Row 0 is the header. Rows of fewer than five fields are skipped without advancing row, so
    // row follows the list's index only if the list holds exactly the five-field rows in file
    // order.
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).split('\t');
        if (fields.size() < 5)
            continue;
        const TransmitterSite &site = TransmitterSites::at(row++);
        // Field 2 is the site's name, read as UTF-8; fields 3 and 4 are latitude and longitude.
        QCOMPARE(site.name, QString::fromUtf8(fields.at(2)));
        const auto check = [&](const QByteArray &text, double read) {
            bool ok = false;
            const double expected = text.toDouble(&ok);
            if (!ok)
                return std::isnan(read);
            ++compared;
            return read == expected;
        };
        QVERIFY2(check(fields.at(3), site.latitude) && check(fields.at(4), site.longitude),
                 lines.at(i).constData());
    }
    // Equal counts show that the list holds every five-field row and nothing more.
    QCOMPARE(row, TransmitterSites::count());
    // Without this, a list whose coordinates all came out as NaN could pass only by unreadable
    // fields.
    QVERIFY(compared > 3000);
}

KELVARA_TEST_MAIN(TestTransmitterSites)
#include "tst_transmittersites.moc"
