// A station's transmissions on one UTC day: each line's minutes on the day, split at its
// edges, with the days, dates and season of the day each part belongs to; and, on the real
// season, minute for minute what the on-the-air scan says.
#include "schedulereader.h"
#include "testsupport.h"

#include <QSet>
#include <QTemporaryDir>

namespace {

const QByteArray header = "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;"
                          "Remarks:135;P:35;Start:60;Stop:60;\r\n";

// A line of the Example Radio with the given columns; rest is "P;start;stop".
QByteArray line(const QByteArray &frequency, const QByteArray &window, const QByteArray &days,
                const QByteArray &rest = ";;") {
    return frequency + ';' + window + ';' + days + ";GRC;Example Radio;GR;Eu;;" + rest + ";\r\n";
}

// "frequency start-end" per part, minutes of the day, in the order given.
QStringList parts(const QList<DayTransmission> &day) {
    QStringList texts;
    for (const DayTransmission &t : day)
        texts << QStringLiteral("%1 %2-%3")
                     .arg(t.record.frequency)
                     .arg(t.startMinute)
                     .arg(t.endMinute);
    return texts;
}

} // namespace

class TestReadDay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void partsOfTheDay_data();
    void partsOfTheDay();
    void onlyTheStationInTheListsOrder();
    void otherBandsOnlyWhenAsked();
    void missingFileGivesNothing();
    void agreesWithTheOnAirScanMinuteForMinute_data();
    void agreesWithTheOnAirScanMinuteForMinute();

private:
    QTemporaryDir folder;
    QString path;
};

void TestReadDay::initTestCase() {
    QVERIFY(folder.isValid());
    path = folder.filePath("eibi.csv");
}

void TestReadDay::partsOfTheDay_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("expected");
    const QDate saturday(2026, 6, 13);
    const QDate sunday(2026, 6, 14);
    const QDate monday(2026, 6, 15);

    QTest::newRow("a window") << line("9420", "0800-1000", "") << saturday
                              << QStringList{"9420 480-600"};
    QTest::newRow("the whole day")
        << line("9420", "0000-2400", "") << saturday << QStringList{"9420 0-1440"};
    QTest::newRow("one minute") << line("9420", "1200", "") << saturday
                                << QStringList{"9420 720-721"};
    QTest::newRow("across midnight, split at both edges")
        << line("9420", "2300-0100", "") << saturday << QStringList{"9420 0-60", "9420 1380-1440"};
    QTest::newRow("ending at midnight")
        << line("9420", "2300-0000", "") << saturday << QStringList{"9420 1380-1440"};
    QTest::newRow("weekdays only, on a Saturday")
        << line("9420", "0800-0900", "Mo-Fr") << saturday << QStringList();
    QTest::newRow("weekdays only, on a Monday")
        << line("9420", "0800-0900", "Mo-Fr") << monday << QStringList{"9420 480-540"};
    // After midnight the Saturday broadcast goes on into Sunday morning.
    QTest::newRow("Saturdays across midnight, on Saturday")
        << line("9420", "2300-0100", "Sa") << saturday << QStringList{"9420 1380-1440"};
    QTest::newRow("Saturdays across midnight, on Sunday")
        << line("9420", "2300-0100", "Sa") << sunday << QStringList{"9420 0-60"};
    QTest::newRow("dates from the next day")
        << line("9420", "0800-0900", "", ";1406;3010") << saturday << QStringList();
    QTest::newRow("dates from that day")
        << line("9420", "0800-0900", "", ";1406;3010") << sunday << QStringList{"9420 480-540"};
    QTest::newRow("across midnight, the dates of the day before")
        << line("9420", "2300-0100", "", ";0101;1306") << sunday << QStringList{"9420 0-60"};
    QTest::newRow("inactive") << line("9420", "0800-0900", "", "8;;") << saturday << QStringList();
    QTest::newRow("unreadable window")
        << line("9420", "08x0-0900", "") << saturday << QStringList();
}

void TestReadDay::partsOfTheDay() {
    QFETCH(QByteArray, lines);
    QFETCH(QDate, day);
    QFETCH(QStringList, expected);
    TestSupport::writeFile(path, header + lines);
    ScheduleReader reader;
    QCOMPARE(parts(reader.readDay(path, "Example Radio", day)), expected);
    QCOMPARE(reader.errorCode(), 0);
}

void TestReadDay::onlyTheStationInTheListsOrder() {
    TestSupport::writeFile(path, header + line("9420", "1800-1900", "") +
                                     line("15500", "1000-1100", "") +
                                     line("9420", "0600-0700", "") +
                                     "9420;0000-2400;;GRC;Another Radio;GR;Eu;;;;\r\n" +
                                     line("1350", "2000-2100", ""));
    ScheduleReader reader;
    const QList<DayTransmission> day = reader.readDay(path, "Example Radio", QDate(2026, 6, 13));
    // The list's order (by band, high frequencies first), then by start.
    QCOMPARE(parts(day),
             QStringList({"15500 600-660", "9420 360-420", "9420 1080-1140", "1350 1200-1260"}));
    const StationRecord &first = day.first().record;
    QCOMPARE(first.name, "Example Radio");
    QCOMPARE(first.band, "19 m");
    QCOMPARE(first.time, "10:00 - 11:00");
    QCOMPARE(first.language, "Greek");
    QCOMPARE(first.targetArea, "Europe (often including North Africa/Middle East)");
}

void TestReadDay::otherBandsOnlyWhenAsked() {
    TestSupport::writeFile(path,
                           header + line("9420", "0800-0900", "") + line("4625", "0000-2400", ""));
    ScheduleReader reader;
    QCOMPARE(parts(reader.readDay(path, "Example Radio", QDate(2026, 6, 13))),
             QStringList{"9420 480-540"});
    const QList<DayTransmission> all =
        reader.readDay(path, "Example Radio", QDate(2026, 6, 13), true);
    QCOMPARE(parts(all), QStringList({"9420 480-540", "4625 0-1440"}));
    QCOMPARE(all.last().record.band, "Other");
}

void TestReadDay::missingFileGivesNothing() {
    ScheduleReader reader;
    QVERIFY(reader.readDay(folder.filePath("absent.csv"), "Example Radio", QDate(2026, 6, 13))
                .isEmpty());
    QCOMPARE(reader.errorCode(), -1);
}

void TestReadDay::agreesWithTheOnAirScanMinuteForMinute_data() {
    QTest::addColumn<QString>("station");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("withOtherBands");
    QTest::newRow("BBC, a Saturday") << "BBC" << QDate(2026, 6, 13) << false;
    // Weekday evenings that run past midnight, outside the bands: Friday's goes on into
    // Saturday, Saturday's does not into Sunday.
    QTest::newRow("Voice of America, a Saturday")
        << "Voice of America" << QDate(2026, 6, 27) << true;
    QTest::newRow("WMLK Bethel, a Sunday") << "WMLK Bethel, PA" << QDate(2026, 6, 14) << true;
    QTest::newRow("Voice of Korea, a Monday") << "Voice of Korea" << QDate(2026, 6, 15) << false;
    // The season changes over on 25 October: the day before is still the summer's.
    QTest::newRow("Trans World Radio, the first winter day")
        << "Trans World Radio" << QDate(2026, 10, 25) << true;
    QTest::newRow("E11 Polish Spy Numbers, with the other bands")
        << "E11 Polish Spy Numbers" << QDate(2026, 6, 17) << true;
}

void TestReadDay::agreesWithTheOnAirScanMinuteForMinute() {
    QFETCH(QString, station);
    QFETCH(QDate, day);
    QFETCH(bool, withOtherBands);
    const QString season = TestSupport::dataPath("sked-a26.csv");
    ScheduleReader dayReader;
    const QList<DayTransmission> parts = dayReader.readDay(season, station, day, withOtherBands);
    QVERIFY(!parts.isEmpty());

    ScheduleReader reader;
    const TestSupport::MessageRecorder quiet; // 1440 scans' log lines
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const QDateTime instant(day, QTime(minute / 60, minute % 60), Qt::UTC);
        QMultiMap<qint64, QString> onAir;
        for (const StationRecord &record :
             reader.readOnAir(season, station, instant, withOtherBands).records)
            onAir.insert(record.sourceOffset, record.time + record.frequency + record.language);
        QMultiMap<qint64, QString> inParts;
        for (const DayTransmission &part : parts) {
            if (part.startMinute <= minute && minute < part.endMinute)
                inParts.insert(part.record.sourceOffset,
                               part.record.time + part.record.frequency + part.record.language);
        }
        QVERIFY2(onAir == inParts, qPrintable(instant.toString(Qt::ISODate)));
    }
}

KELVARA_TEST_MAIN(TestReadDay)
#include "tst_readday.moc"
