#include "languagetable.h"
#include "schedulefixture.h"
#include "schedulereader.h"
#include "straightforwardreader.h"
#include "testsupport.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QString season() {
    return TestSupport::dataPath("sked-a26.csv");
}

} // namespace

// The fast scan against the same rules written the obvious way: over a real season at a few
// instants, and over every value of the season's rule columns at many.
class TestReaderEquality : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void realSeason_data();
    void realSeason();
    void ruleVariety_data();
    void ruleVariety();
    void stations_data();
    void stations();

private:
    void compare(const QByteArray &schedule, const QDateTime &instant, const QString &station,
                 bool withOtherBands);

    QtMessageHandler previousHandler = nullptr;
    LanguageTable languages;
    ScheduleReader reader;
    QByteArray variety;
    QByteArray stationLines;
};

void TestReaderEquality::initTestCase() {
    // Both readers warn about the same unknown codes; thousands of lines say nothing here.
    previousHandler = qInstallMessageHandler(quiet);
    const QByteArray real = TestSupport::readFile(season());
    variety = ScheduleFixture::ruleVariety(real);
    QVERIFY(variety.count('\n') > 1000);
    stationLines = ScheduleFixture::stationLines(
        real, {"BBC", "Voice of America", "China Radio Int.", "Radio Nikkei"});
}

void TestReaderEquality::cleanupTestCase() {
    qInstallMessageHandler(previousHandler);
}

void TestReaderEquality::compare(const QByteArray &schedule, const QDateTime &instant,
                                 const QString &station, bool withOtherBands) {
    const QList<StationRecord> fast =
        reader.readOnAir(schedule, station, instant, withOtherBands).records;
    const QList<StationRecord> plain =
        straightforwardRead(schedule, instant, languages, station, withOtherBands);
    QCOMPARE(reader.errorCode(), 0);
    for (int i = 0; i < qMin(fast.size(), plain.size()); ++i) {
        QCOMPARE(ScheduleFixture::describe(fast.at(i)), ScheduleFixture::describe(plain.at(i)));
        // The values beside the texts, which the row's order and its typed roles use.
        QVERIFY2(fast.at(i) == plain.at(i), qPrintable(ScheduleFixture::describe(fast.at(i))));
    }
    QCOMPARE(fast.size(), plain.size());
}

void TestReaderEquality::realSeason_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("station");
    QTest::addColumn<bool>("withOtherBands");

    // A Saturday afternoon and the season's busiest minute; after midnight, where the part
    // belongs to the day before, also on the nights the season and the year change; with the
    // transmissions outside the bands, and for one station.
    for (const char *instant :
         {"2026-06-13T14:10:00Z", "2026-06-06T11:31:00Z", "2026-06-15T00:30:00Z",
          "2026-03-29T00:30:00Z", "2026-10-25T00:30:00Z", "2027-01-01T00:30:00Z"})
        QTest::newRow(instant) << QDateTime::fromString(QString(instant), Qt::ISODate) << QString()
                               << false;
    const QDateTime saturday(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC);
    QTest::newRow("other bands") << saturday << QString() << true;
    QTest::newRow("BBC") << saturday << "BBC" << false;
}

void TestReaderEquality::realSeason() {
    QFETCH(QDateTime, instant);
    QFETCH(QString, station);
    QFETCH(bool, withOtherBands);

    static const QByteArray schedule = TestSupport::readFile(season());
    compare(schedule, instant, station, withOtherBands);
    if (station.isEmpty())
        QVERIFY(reader.readOnAir(schedule, station, instant).records.size() > 100);
}

void TestReaderEquality::ruleVariety_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("station");
    QTest::addColumn<bool>("withOtherBands");

    // Every 47 minutes over eight days, so that each weekday and many minutes of the day are
    // seen; every 61 minutes of a day with the transmissions outside the bands; around the
    // season's turns, where the season-only lines change places, and the turn of the year.
    const QDateTime first(QDate(2026, 6, 12), QTime(0, 0), Qt::UTC);
    for (QDateTime at = first; at < first.addDays(8); at = at.addSecs(47 * 60))
        QTest::newRow(qPrintable(at.toString(Qt::ISODate))) << at << QString() << false;
    for (QDateTime at = first; at < first.addDays(1); at = at.addSecs(61 * 60))
        QTest::newRow(qPrintable(at.toString(Qt::ISODate) + " other")) << at << QString() << true;
    for (const char *instant :
         {"2026-03-29T00:00:00Z", "2026-03-29T00:30:00Z", "2026-10-24T23:59:00Z",
          "2026-10-25T00:30:00Z", "2026-12-31T23:30:00Z", "2027-01-01T00:30:00Z"})
        QTest::newRow(instant) << QDateTime::fromString(QString(instant), Qt::ISODate) << QString()
                               << false;
    for (const char *station : {"Example Radio", "Nobody at all"})
        QTest::newRow(station) << first.addSecs(14 * 3600) << QString(station) << false;
}

void TestReaderEquality::ruleVariety() {
    QFETCH(QDateTime, instant);
    QFETCH(QString, station);
    QFETCH(bool, withOtherBands);

    compare(variety, instant, station, withOtherBands);
}

void TestReaderEquality::stations_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("station");

    for (const char *station :
         {"BBC", "Voice of America", "China Radio Int.", "Radio Nikkei", "Nobody at all"}) {
        for (int hour : {0, 7, 14, 21})
            QTest::newRow(qPrintable(QString(station) + QString::number(hour)))
                << QDateTime(QDate(2026, 6, 13), QTime(hour, 10), Qt::UTC) << QString(station);
    }
}

void TestReaderEquality::stations() {
    QFETCH(QDateTime, instant);
    QFETCH(QString, station);

    // The season's lines of these stations are all that a scan for one of them reads.
    compare(stationLines, instant, station, false);
}

KELVARA_TEST_MAIN(TestReaderEquality)
#include "tst_readerequality.moc"
