/*
 * Tests LanguageTable::name, which turns a language code, or a comma-separated list of codes, into
 * names, through both its QString and QLatin1String forms. A known code must log nothing, as
 * MessageRecorder checks. An unknown code yields "Unknown" and logs one warning each time it is
 * looked up. Codes must match exactly, so a change of case or a surrounding blank makes a code
 * unknown.
 */
#include "languagetable.h"
#include "testsupport.h"

class TestLanguageTable : public QObject {
    Q_OBJECT
private slots:
    void name_data();
    void name();
    void unknownCode_data();
    void unknownCode();
    void unknownCodeInAList();
};

void TestLanguageTable::name_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("E") << "E"
                       << "English";
    QTest::newRow("GR") << "GR"
                        << "Greek";
    QTest::newRow("-CW") << "-CW"
                         << "Morse";
    QTest::newRow("-EC") << "-EC"
                         << "Empty";
    QTest::newRow("-HF") << "-HF"
                         << "HFDL";
    QTest::newRow("-MX") << "-MX"
                         << "Music";
    QTest::newRow("-TS") << "-TS"
                         << "Time";
    QTest::newRow("-TY") << "-TY"
                         << "Teletype";
    QTest::newRow("A") << "A"
                       << "Arabic";
    // Each expected name here is a single token without spaces; a trailing colon is dropped (AB,
    // BAS) while a trailing comma stays (HMQ, LUR).
    QTest::newRow("AB colon removed") << "AB"
                                      << "Abkhaz";
    QTest::newRow("AFG") << "AFG"
                         << "Pashto";
    QTest::newRow("Ang mixed case") << "Ang"
                                    << "Angelus";
    QTest::newRow("Aud") << "Aud"
                         << "Papal";
    QTest::newRow("BAS trailing colon") << "BAS"
                                        << "Bashkir/Bashkort";
    QTest::newRow("D-P dash inside") << "D-P"
                                     << "Lower";
    QTest::newRow("HMQ keeps comma") << "HMQ"
                                     << "Hmong/Miao,";
    QTest::newRow("LUR keeps comma") << "LUR"
                                     << "Luri,";
    QTest::newRow("TW") << "TW"
                        << "Taiwanese/Fujian/Hokkien/Min";
    // Codes are case-sensitive: Vn and VN are separate entries with different names.
    QTest::newRow("Vn") << "Vn"
                        << "Vernacular";
    QTest::newRow("VN") << "VN"
                        << "Vietnamese";
    QTest::newRow("YUN") << "YUN"
                         << "Dialects/languages";
    QTest::newRow("ZWE last") << "ZWE"
                              << "Languages";
    // fromUtf8 makes the expected name hold the accented character itself.
    QTest::newRow("BAO accented") << "BAO" << QString::fromUtf8("Baoulé");
    QTest::newRow("KUs") << "KUs"
                         << "Sorani";
    QTest::newRow("C-A") << "C-A"
                         << "Chin-Asho";
    // A list of codes names each, in its order.
    QTest::newRow("list E,F") << "E,F"
                              << "English, French";
    QTest::newRow("list F,E") << "F,E"
                              << "French, English";
    QTest::newRow("list of three") << "A,F,E"
                                   << "Arabic, French, English";
    // An empty item after a comma adds nothing: no "Unknown" and no extra separator.
    QTest::newRow("list with an empty item") << "E,"
                                             << "English";
    // The data set's cross-reference lines carry no code and must not name the empty one.
    QTest::newRow("empty") << ""
                           << "";
}

void TestLanguageTable::name() {
    QFETCH(QString, code);
    QFETCH(QString, name);

    LanguageTable table;
    // The recorder is created before the lookups so that any warning they log is captured.
    TestSupport::MessageRecorder recorder;
    QCOMPARE(table.name(code), name);
    // Both overloads must give the same name for the same input.
    QCOMPARE(table.name(QLatin1String(code.toLatin1())), name);
    QVERIFY(recorder.allLines().isEmpty());
}

void TestLanguageTable::unknownCode_data() {
    QTest::addColumn<QString>("code");

    QTest::newRow("lower case") << "e";
    QTest::newRow("trailing blank") << "E ";
    QTest::newRow("leading blank") << " E";
    QTest::newRow("absent") << "XYZ";
}

void TestLanguageTable::unknownCode() {
    QFETCH(QString, code);

    LanguageTable table;
    // A fresh recorder for each form means each lookup must log exactly one warning of its own.
    for (int form = 0; form < 2; ++form) {
        TestSupport::MessageRecorder recorder;
        const QString name =
            form == 0 ? table.name(code) : table.name(QLatin1String(code.toLatin1()));
        QCOMPARE(name, QStringLiteral("Unknown"));
        // The warning quotes the code exactly as given, so "E " shows its blank inside the quotes.
        QCOMPARE(recorder.lines(QtWarningMsg),
                 QStringList{"************** Unknown language code \"" + code + "\""});
    }
}

void TestLanguageTable::unknownCodeInAList() {
    LanguageTable table;
    TestSupport::MessageRecorder recorder;
    // An unknown code in a list becomes "Unknown" in its place while the others still resolve, and
    // each of the two lookups logs its own warning.
    QCOMPARE(table.name(QStringLiteral("E,XYZ")), "English, Unknown");
    QCOMPARE(table.name(QLatin1String("XYZ,F")), "Unknown, French");
    QCOMPARE(recorder.lines(QtWarningMsg),
             QStringList({"************** Unknown language code \"XYZ\"",
                          "************** Unknown language code \"XYZ\""}));
}

KELVARA_TEST_MAIN(TestLanguageTable)
#include "tst_languagetable.moc"
