/*
 * Checks how target-area codes of schedule lines become readable names, and which warnings unknown
 * codes log. The name rows try table entries, country codes and one leading capital direction
 * letter, with the direction reading allowed or not. name runs every row through both the QString
 * and the Latin-1 overload and records the warnings logged around each call. The directionPrefix
 * rows check the word that a leading direction letter gives on its own.
 */
#include "targetareatable.h"
#include "testsupport.h"

class TestTargetAreaTable : public QObject {
    Q_OBJECT
private slots:
    void name_data();
    void name();
    void directionPrefix_data();
    void directionPrefix();
};

void TestTargetAreaTable::name_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("withDirection");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("warnings");

    // Shared so that the "EEu" row can show the direction word put in front of the whole table
    // text.
    const QString europe = "Europe (often including North Africa/Middle East)";
    QTest::newRow("Eu") << "Eu" << true << europe << QStringList();
    QTest::newRow("Car") << "Car" << true << "Caribbean, Gulf of Mexico, Florida Waters"
                         << QStringList();
    // Each of these codes could also be read as a direction letter and a rest; the rows prove the
    // table's own entry is taken instead.
    QTest::newRow("table wins: ENA") << "ENA" << true << "Eastern North America" << QStringList();
    QTest::newRow("table wins: NE") << "NE" << true << "Northeast" << QStringList();
    QTest::newRow("table wins: SEA") << "SEA" << true << "South East Asia" << QStringList();
    QTest::newRow("table wins: SE") << "SE" << true << "Southeast" << QStringList();
    QTest::newRow("WSW") << "WSW" << true << "West-southwest" << QStringList();
    QTest::newRow("NAf") << "NAf" << true << "North Africa" << QStringList();
    QTest::newRow("SAm") << "SAm" << true << "South America" << QStringList();
    QTest::newRow("CAf") << "CAf" << true << "Central Africa" << QStringList();
    QTest::newRow("WAf") << "WAf" << true << "West Africa" << QStringList();
    QTest::newRow("EAs") << "EAs" << true << "East Asia" << QStringList();
    QTest::newRow("CAs") << "CAs" << true << "Central Asia" << QStringList();
    QTest::newRow("EEu") << "EEu" << true << "East " + europe << QStringList();
    QTest::newRow("CIS") << "CIS" << true << "Commonwealth of Independent States" << QStringList();
    // "SAm" reaches "South America" only through its direction letter, so with the direction
    // reading off it is unknown and warns once.
    QTest::newRow("compound without direction")
        << "SAm" << false << "Unknown" << QStringList{"Unknown target area \"SAm\""};
    // Domestic and single-country services give a country code.
    QTest::newRow("country code") << "RUS" << true << "Russia" << QStringList();
    QTest::newRow("country code of one letter") << "B" << true << "Brazil" << QStringList();
    QTest::newRow("country code without direction") << "CHN" << false << "China" << QStringList();
    // "E" alone is both a direction letter and a country code; the country is taken.
    QTest::newRow("a country code wins over a direction: E")
        << "E" << true << "Spain" << QStringList();
    QTest::newRow("area wins over a country code: SEA")
        << "SEA" << true << "South East Asia" << QStringList();
    QTest::newRow("direction before a country code")
        << "WRUS" << true << "West Russia" << QStringList();
    QTest::newRow("single direction letter")
        << "N" << true << "Unknown" << QStringList{"Unknown target area \"N\""};
    // Codes are matched by case: lower case finds neither the table nor a direction letter.
    QTest::newRow("lower case eu")
        << "eu" << true << "Unknown" << QStringList{"Unknown target area \"eu\""};
    QTest::newRow("lower case sam")
        << "sam" << true << "Unknown" << QStringList{"Unknown target area \"sam\""};
    // An empty code gives empty text and logs no warning.
    QTest::newRow("empty") << "" << true << "" << QStringList();
    // After a direction letter is taken off, the rest is tried on its own, and each failed try
    // warns: the rest first, then the whole code. Here "E" is read as a direction and "u,ME"
    // fails.
    QTest::newRow("list of codes")
        << "Eu,ME" << true << "Unknown"
        << QStringList{"Unknown target area \"u,ME\"", "Unknown target area \"Eu,ME\""};
    // Only one direction letter is taken: the rest "WEu" is looked up without a direction reading,
    // so "W" is not read as a second direction and "WEu" fails.
    QTest::newRow("two direction letters")
        << "NWEu" << true << "Unknown"
        << QStringList{"Unknown target area \"WEu\"", "Unknown target area \"NWEu\""};
}

void TestTargetAreaTable::name() {
    QFETCH(QString, code);
    QFETCH(bool, withDirection);
    QFETCH(QString, text);
    QFETCH(QStringList, warnings);

    // The recorder keeps the messages logged while it lives, so the warnings compared are only
    // those of the call below.
    TestSupport::MessageRecorder recorder;
    QCOMPARE(targetAreaName(code, withDirection), text);
    QCOMPARE(recorder.lines(QtWarningMsg), warnings);
    // The byte look-up of the scan answers alike.
    recorder.clear();
    // toLatin1 gives the bytes the Latin-1 overload takes; its warnings are compared alone because
    // the recorder was cleared.
    QCOMPARE(targetAreaName(QLatin1String(code.toLatin1()), withDirection), text);
    QCOMPARE(recorder.lines(QtWarningMsg), warnings);
}

void TestTargetAreaTable::directionPrefix_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("E") << "EAs"
                       << "East ";
    QTest::newRow("N") << "NAf"
                       << "North ";
    QTest::newRow("S") << "SAm"
                       << "South ";
    QTest::newRow("W") << "WAf"
                       << "West ";
    QTest::newRow("C") << "CAf"
                       << "Central ";
    // The direction letter must be a capital: "eAs" gives no prefix.
    QTest::newRow("lower case") << "eAs"
                                << "";
    // "A" is not a direction letter, so nothing is prefixed.
    QTest::newRow("not a direction") << "Af"
                                     << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTargetAreaTable::directionPrefix() {
    QFETCH(QString, code);
    QFETCH(QString, prefix);
    // The leading :: reaches the free function, which the slot of the same name would otherwise
    // hide.
    QCOMPARE(::directionPrefix(code), prefix);
}

KELVARA_TEST_MAIN(TestTargetAreaTable)
#include "tst_targetareatable.moc"
