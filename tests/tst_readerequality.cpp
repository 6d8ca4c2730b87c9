#include "languagetable.h"
#include "schedulereader.h"
#include "straightforwardreader.h"
#include "testsupport.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QString describe(const StationRecord &r) {
    QStringList fields;
    for (int i = 0; i < StationRecord::fieldCount; ++i)
        fields << r.field(i);
    return fields.join('|');
}

} // namespace

// The fast scan against the same rules written the obvious way, over a real season.
class TestReaderEquality : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameRecords_data();
    void sameRecords();

private:
    QtMessageHandler previousHandler = nullptr;
};

void TestReaderEquality::initTestCase() {
    // Both readers warn about the same unknown codes; thousands of lines say nothing here.
    previousHandler = qInstallMessageHandler(quiet);
}

void TestReaderEquality::cleanupTestCase() {
    qInstallMessageHandler(previousHandler);
}

void TestReaderEquality::sameRecords_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("station");
    QTest::addColumn<bool>("withOtherBands");

    // Every 47 minutes over eight days, so that each weekday and many minutes of the day are
    // seen, and around midnight and the turn of the year; then a few stations.
    const QDateTime first(QDate(2026, 6, 12), QTime(0, 0), Qt::UTC);
    for (QDateTime at = first; at < first.addDays(8); at = at.addSecs(47 * 60))
        QTest::newRow(qPrintable(at.toString(Qt::ISODate))) << at << QString() << false;
    // Every hour of a day with the transmissions outside the bands, and at the season's
    // turns, where the season-only lines change places.
    for (QDateTime at = first; at < first.addDays(1); at = at.addSecs(61 * 60))
        QTest::newRow(qPrintable(at.toString(Qt::ISODate) + " other")) << at << QString() << true;
    for (const char *instant :
         {"2026-03-29T00:00:00Z", "2026-03-29T00:30:00Z", "2026-10-24T23:59:00Z",
          "2026-10-25T00:30:00Z", "2026-12-31T23:30:00Z", "2027-01-01T00:30:00Z"})
        QTest::newRow(instant) << QDateTime::fromString(QString(instant), Qt::ISODate) << QString()
                               << false;
    for (const char *station :
         {"BBC", "Voice of America", "China Radio Int.", "Radio Nikkei", "Nobody at all"}) {
        for (int hour : {0, 7, 14, 21})
            QTest::newRow(qPrintable(QString(station) + QString::number(hour)))
                << QDateTime(QDate(2026, 6, 13), QTime(hour, 10), Qt::UTC) << QString(station)
                << false;
    }
}

void TestReaderEquality::sameRecords() {
    QFETCH(QDateTime, instant);
    QFETCH(QString, station);
    QFETCH(bool, withOtherBands);

    static const LanguageTable languages;
    static ScheduleReader reader;
    const QString path = TestSupport::dataPath("sked-a26.csv");
    const QList<StationRecord> fast =
        reader.readOnAir(path, station, instant, withOtherBands).records;
    const QList<StationRecord> plain =
        straightforwardRead(path, instant, languages, station, withOtherBands);
    QCOMPARE(reader.errorCode(), 0);
    for (int i = 0; i < qMin(fast.size(), plain.size()); ++i)
        QCOMPARE(describe(fast.at(i)), describe(plain.at(i)));
    QCOMPARE(fast.size(), plain.size());
    if (station.isEmpty())
        QVERIFY(fast.size() > 100);
}

KELVARA_TEST_MAIN(TestReaderEquality)
#include "tst_readerequality.moc"
