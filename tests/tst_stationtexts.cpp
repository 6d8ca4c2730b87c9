/*
 * Checks StationTexts::limits, which turns a record's days and its first and last dates into the
 * short words a row shows, first on records set by hand and then on season lines read through
 * ScheduleReader. Dates are held as month times 100 plus day, so 1215 shows as 15 Dec and 105 as 5
 * Jan; zero dates add no words. Parts are joined by a middle dot, and days covering the whole week
 * add nothing.
 */
#include "schedulefixture.h"
#include "schedulereader.h"
#include "stationrecord.h"
#include "stationtexts.h"
#include "testsupport.h"

#include <QLocale>

class TestStationTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void limits_data();
    void limits();
    void limitsOfTheSeasonsLines_data();
    void limitsOfTheSeasonsLines();
};

void TestStationTexts::initTestCase() {
    // A fixed English locale keeps month names and their order, 15 Dec, the same on any machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestStationTexts::limits_data() {
    QTest::addColumn<QString>("days");
    QTest::addColumn<int>("firstDate");
    QTest::addColumn<int>("lastDate");
    QTest::addColumn<QString>("words");

    QTest::newRow("every day") << "" << 0 << 0 << "";
    QTest::newRow("the weekend") << "SaSu" << 0 << 0 << "Sa Su";
    QTest::newRow("working days") << "Mo-Fr" << 0 << 0 << "Mo\u2013Fr";
    QTest::newRow("two apart") << "Tu,Th" << 0 << 0 << "Tu Th";
    // A run may wrap past Sunday and is still written as a run.
    QTest::newRow("over the week's end") << "We-Mo" << 0 << 0 << "We\u2013Mo";
    QTest::newRow("a run and a day") << "Mo-We,Sa" << 0 << 0 << "Mo\u2013We Sa";
    // Days may be given as digits counting Monday as 1, so 67 reads as Sa Su.
    QTest::newRow("digits") << "67" << 0 << 0 << "Sa Su";
    QTest::newRow("all seven named") << "Mo-Su" << 0 << 0 << "";
    QTest::newRow("irregular, as written") << "irr" << 0 << 0 << "irr";
    QTest::newRow("dates") << "" << 1215 << 1230 << "from 15 Dec \u00b7 until 30 Dec";
    // A first date later than the last is kept as written, a range over the year's end.
    QTest::newRow("over the new year")
        << "Sa" << 1220 << 105 << "Sa \u00b7 from 20 Dec \u00b7 until 5 Jan";
    QTest::newRow("a leap day") << "" << 229 << 229 << "from 29 Feb \u00b7 until 29 Feb";
}

void TestStationTexts::limits() {
    QFETCH(QString, days);
    QFETCH(int, firstDate);
    QFETCH(int, lastDate);
    QFETCH(QString, words);
    StationRecord record;
    record.days = days;
    record.firstDate = firstDate;
    record.lastDate = lastDate;
    QCOMPARE(StationTexts::limits(record), words);
}

void TestStationTexts::limitsOfTheSeasonsLines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("words");
    // As the season writes them; the reader keeps the days and the dates that restrict.
    QTest::newRow("weekend") << QByteArray("1386;1500-1520;SaSu;J;NHK Radio Japan;R;EEu;/LTU-v;1;;")
                             << "Sa Su";
    // The season writes dates day first, so 2903 reads as 29 Mar, and a bracketed note after a
    // date adds nothing.
    QTest::newRow("dates with notes")
        << QByteArray("1386;1830-1900;;G;BBC;R;EEu;/LTU-v;6;2903;3006[0725]")
        << "from 29 Mar \u00b7 until 30 Jun";
    QTest::newRow("a start alone limits nothing")
        << QByteArray("9420;0000-2400;Mo-Sa;GRC;A;GR;Eu;;;0103;") << "Mo\u2013Sa";
}

void TestStationTexts::limitsOfTheSeasonsLines() {
    QFETCH(QByteArray, line);
    QFETCH(QString, words);
    ScheduleReader reader;
    const QList<DayTransmission> day =
        reader.readDay(ScheduleFixture::header + line + "\r\n", QString(), QDate(2026, 6, 13));
    // Each line runs on the day read, so it yields exactly one part.
    QCOMPARE(day.size(), 1);
    QCOMPARE(StationTexts::limits(day.first().record), words);
}

KELVARA_TEST_MAIN(TestStationTexts)
#include "tst_stationtexts.moc"
