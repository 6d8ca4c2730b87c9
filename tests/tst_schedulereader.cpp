#include "schedulereader.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

const QByteArray header = "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;"
                          "Remarks:135;P:35;Start:60;Stop:60;\r\n";

QDateTime utc(const QString &text) {
    QDateTime instant = QDateTime::fromString(text, Qt::ISODate);
    instant.setTimeSpec(Qt::UTC);
    return instant;
}

// A line of the schedule with the given columns and the rest empty.
QByteArray line(const QByteArray &frequency, const QByteArray &window, const QByteArray &days = "",
                const QByteArray &station = "Example Radio", const QByteArray &extra = ";;;") {
    return frequency + ';' + window + ';' + days + ";GRC;" + station + ";GR;Eu;" + extra + ";\r\n";
}

} // namespace

class TestScheduleReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void workedExample();
    void timeWindow_data();
    void timeWindow();
    void badTimeWindowIsReportedWithItsFields();
    void days_data();
    void days();
    void dateColumns_data();
    void dateColumns();
    void inactiveMark_data();
    void inactiveMark();
    void frequency_data();
    void frequency();
    void stationFilter_data();
    void stationFilter();
    void accentedNameIsDecodedAsWindows1252();
    void emptyLanguageCodeReadsUnknown();
    void lookupWarningsComeBeforeTheBandTest();
    void resultRunsInReverseFileOrder();
    void oddFiles_data();
    void oddFiles();
    void missingFile();
    void notARegularFile_data();
    void notARegularFile();
    void logLinesAndSummary();
    void realSeason_data();
    void realSeason();

private:
    QList<StationRecord> read(const QByteArray &content, const QDateTime &instant,
                              const QString &station = QString());
    QTemporaryDir folder;
    QString path;
};

void TestScheduleReader::initTestCase() {
    QVERIFY(folder.isValid());
    path = folder.filePath("eibi.csv");
}

QList<StationRecord> TestScheduleReader::read(const QByteArray &content, const QDateTime &instant,
                                              const QString &station) {
    TestSupport::writeFile(path, content);
    ScheduleReader reader;
    const QList<StationRecord> records = reader.readOnAir(path, station, instant).records;
    [&] { QCOMPARE(reader.errorCode(), 0); }();
    return records;
}

void TestScheduleReader::workedExample() {
    const auto records = read(header + "9420;1400-1530;;GRC;Example Radio;GR;Eu;;;;\r\n",
                              utc("2026-12-12T14:10:00"));
    QCOMPARE(records.size(), 1);
    const StationRecord &record = records.first();
    QCOMPARE(record.name, "Example Radio");
    QCOMPARE(record.frequency, "9420");
    QCOMPARE(record.band, "31 m");
    QCOMPARE(record.time, "14:00 - 15:30");
    QCOMPARE(record.language, "Greek");
    QCOMPARE(record.country, "GRC");
    QCOMPARE(record.targetArea, "Europe (often including North Africa/Middle East)");
}

void TestScheduleReader::timeWindow_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<bool>("onAir");
    QTest::addColumn<QString>("timeText");

    QTest::newRow("start included")
        << QByteArray("1400-1530") << "14:00" << true << "14:00 - 15:30";
    QTest::newRow("end included") << QByteArray("1400-1530") << "15:30" << true << "14:00 - 15:30";
    QTest::newRow("before start") << QByteArray("1400-1530") << "13:59" << false << "";
    QTest::newRow("after end") << QByteArray("1400-1530") << "15:31" << false << "";
    QTest::newRow("whole day at 00:00")
        << QByteArray("0000-2400") << "00:00" << true << "00:00 - 24:00";
    QTest::newRow("whole day at 23:59")
        << QByteArray("0000-2400") << "23:59" << true << "00:00 - 24:00";
    QTest::newRow("midnight: start")
        << QByteArray("2300-0100") << "23:00" << true << "23:00 - 01:00";
    QTest::newRow("midnight: before") << QByteArray("2300-0100") << "22:59" << false << "";
    QTest::newRow("midnight: 00:00")
        << QByteArray("2300-0100") << "00:00" << true << "23:00 - 01:00";
    QTest::newRow("midnight: end") << QByteArray("2300-0100") << "01:00" << true << "23:00 - 01:00";
    QTest::newRow("midnight: after") << QByteArray("2300-0100") << "01:01" << false << "";
    QTest::newRow("single time") << QByteArray("1200") << "12:00" << true << "12:00 - 12:00";
    QTest::newRow("single time, next minute") << QByteArray("1200") << "12:01" << false << "";
    QTest::newRow("short piece not padded")
        << QByteArray("930-1000") << "09:45" << true << "93:0 - 10:00";
    QTest::newRow("blanks around pieces")
        << QByteArray(" 1400 - 1530 ") << "14:30" << true << "14:00 - 15:30";
    QTest::newRow("several dashes: first and last")
        << QByteArray("1400-xx-1530") << "14:30" << true << "14:00 - 15:30";
}

void TestScheduleReader::timeWindow() {
    QFETCH(QByteArray, window);
    QFETCH(QString, clock);
    QFETCH(bool, onAir);
    QFETCH(QString, timeText);

    const auto records = read(header + line("9420", window), utc("2026-12-12T" + clock + ":00"));
    QCOMPARE(records.size(), onAir ? 1 : 0);
    if (onAir)
        QCOMPARE(records.first().time, timeText);
}

void TestScheduleReader::badTimeWindowIsReportedWithItsFields() {
    const QByteArray content = header + "9420;14x0-1530;;GRC;Example Radio;GR;Eu;;;;\r\n" +
                               "9500;1400-;;GRC;Other;GR;Eu;;;;\r\n";
    {
        TestSupport::MessageRecorder recorder;
        QVERIFY(read(content, utc("2026-12-12T14:10:00")).isEmpty());
        QCOMPARE(recorder.lines(QtWarningMsg),
                 QStringList({"Error parse time! (\"9420\", \"14x0-1530\", \"\", \"GRC\", "
                              "\"Example Radio\", \"GR\", \"Eu\", \"\", \"\", \"\", \"\")",
                              "Error parse time! (\"9500\", \"1400-\", \"\", \"GRC\", \"Other\", "
                              "\"GR\", \"Eu\", \"\", \"\", \"\", \"\")"}));
    }
    {
        // The station test comes first: a line of another station is passed over silently.
        TestSupport::MessageRecorder recorder;
        QVERIFY(read(content, utc("2026-12-12T14:10:00"), "Other").isEmpty());
        QCOMPARE(recorder.lines(QtWarningMsg).size(), 1);
        QVERIFY(recorder.lines(QtWarningMsg).first().contains("\"Other\""));
    }
}

void TestScheduleReader::days_data() {
    QTest::addColumn<QByteArray>("days");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QString>("instant");
    QTest::addColumn<bool>("onAir");

    // 2026-12-12 is a Saturday, 2026-12-13 a Sunday, 2026-12-07 a Monday.
    const QByteArray allDay = "0000-2400";
    QTest::newRow("empty: every day") << QByteArray("") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("blank: every day") << QByteArray("  ") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("digits: Monday in 135")
        << QByteArray("135") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("digits: Saturday not in 135")
        << QByteArray("135") << allDay << "2026-12-12T10:00" << false;
    QTest::newRow("digits: Sunday is 7")
        << QByteArray("67") << allDay << "2026-12-13T10:00" << true;
    QTest::newRow("names together: SaSu")
        << QByteArray("SaSu") << allDay << "2026-12-12T10:00" << true;
    QTest::newRow("names together: SaSu on Monday")
        << QByteArray("SaSu") << allDay << "2026-12-07T10:00" << false;
    QTest::newRow("names listed: Mo,We on Monday")
        << QByteArray("Mo,We") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("names listed: Mo,We on Saturday")
        << QByteArray("Mo,We") << allDay << "2026-12-12T10:00" << false;
    QTest::newRow("range: Mo-Fr on Saturday")
        << QByteArray("Mo-Fr") << allDay << "2026-12-12T10:00" << false;
    QTest::newRow("range: Mo-Fr on Monday")
        << QByteArray("Mo-Fr") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("wrapping range: We-Mo on Sunday")
        << QByteArray("We-Mo") << allDay << "2026-12-13T10:00" << true;
    QTest::newRow("wrapping range: We-Mo on Monday")
        << QByteArray("We-Mo") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("wrapping range: We-Mo on Tuesday")
        << QByteArray("We-Mo") << allDay << "2026-12-08T10:00" << false;
    QTest::newRow("mixed: Mo-Fr,Su on Sunday")
        << QByteArray("Mo-Fr,Su") << allDay << "2026-12-13T10:00" << true;
    QTest::newRow("mixed: Mo-Fr,Su on Saturday")
        << QByteArray("Mo-Fr,Su") << allDay << "2026-12-12T10:00" << false;
    QTest::newRow("date: 25Dec on the day")
        << QByteArray("25Dec") << allDay << "2026-12-25T10:00" << true;
    QTest::newRow("date: 25Dec the day before")
        << QByteArray("25Dec") << allDay << "2026-12-24T10:00" << false;
    QTest::newRow("date: 9Mar") << QByteArray("9Mar") << allDay << "2026-03-09T10:00" << true;
    QTest::newRow("date: 9Mar in December")
        << QByteArray("9Mar") << allDay << "2026-12-09T10:00" << false;
    QTest::newRow("nth: 2.Sa on the second Saturday")
        << QByteArray("2.Sa") << allDay << "2026-12-12T10:00" << true;
    QTest::newRow("nth: 1.Sa on the second Saturday")
        << QByteArray("1.Sa") << allDay << "2026-12-12T10:00" << false;
    QTest::newRow("nth: 1.Tu on the first Tuesday")
        << QByteArray("1.Tu") << allDay << "2026-12-01T10:00" << true;
    QTest::newRow("remark: irr") << QByteArray("irr") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("remark: alt") << QByteArray("alt") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("remark: Ram") << QByteArray("Ram") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("remark: Test") << QByteArray("Test") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("remark: 1WeFr") << QByteArray("1WeFr") << allDay << "2026-12-07T10:00" << true;
    QTest::newRow("remark: LSB") << QByteArray("LSB") << allDay << "2026-12-07T10:00" << true;
    // The part after midnight belongs to the day on which the broadcast began.
    QTest::newRow("after midnight: Sa line on Sunday 00:30")
        << QByteArray("Sa") << QByteArray("2300-0100") << "2026-12-13T00:30" << true;
    QTest::newRow("after midnight: Sa line on Saturday 00:30")
        << QByteArray("Sa") << QByteArray("2300-0100") << "2026-12-12T00:30" << false;
    QTest::newRow("before midnight: Sa line on Saturday 23:30")
        << QByteArray("Sa") << QByteArray("2300-0100") << "2026-12-12T23:30" << true;
}

void TestScheduleReader::days() {
    QFETCH(QByteArray, days);
    QFETCH(QByteArray, window);
    QFETCH(QString, instant);
    QFETCH(bool, onAir);

    QCOMPARE(read(header + line("9420", window, days), utc(instant + ":00")).size(), onAir ? 1 : 0);
}

void TestScheduleReader::dateColumns_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<QString>("instant");
    QTest::addColumn<bool>("onAir");

    QTest::newRow("both empty") << QByteArray("") << QByteArray("") << "2026-12-12T10:00" << true;
    QTest::newRow("blank") << QByteArray(" ") << QByteArray(" ") << "2026-12-12T10:00" << true;
    QTest::newRow("last-heard note only")
        << QByteArray("") << QByteArray("[0923]") << "2026-12-12T10:00" << true;
    QTest::newRow("range: inside")
        << QByteArray("0112") << QByteArray("3112") << "2026-12-12T10:00" << true;
    QTest::newRow("range: first day")
        << QByteArray("1212") << QByteArray("3112") << "2026-12-12T10:00" << true;
    QTest::newRow("range: last day")
        << QByteArray("0112") << QByteArray("1212") << "2026-12-12T10:00" << true;
    QTest::newRow("range: after") << QByteArray("0107") << QByteArray("1112") << "2026-12-12T10:00"
                                  << false;
    QTest::newRow("range: before")
        << QByteArray("1312") << QByteArray("3112") << "2026-12-12T10:00" << false;
    QTest::newRow("range with note")
        << QByteArray("0109") << QByteArray("3110[0924]") << "2026-12-12T10:00" << false;
    QTest::newRow("wrapping range: December")
        << QByteArray("0112") << QByteArray("3101") << "2026-12-12T10:00" << true;
    QTest::newRow("wrapping range: January")
        << QByteArray("0112") << QByteArray("3101") << "2026-01-20T10:00" << true;
    QTest::newRow("wrapping range: February")
        << QByteArray("0112") << QByteArray("3101") << "2026-02-01T10:00" << false;
    QTest::newRow("start only: a note")
        << QByteArray("0107") << QByteArray("") << "2026-12-12T10:00" << true;
    QTest::newRow("end only: a note")
        << QByteArray("") << QByteArray("3105") << "2026-12-12T10:00" << true;
    QTest::newRow("unreadable end")
        << QByteArray("0107") << QByteArray("3107f") << "2026-07-15T10:00" << false;
    QTest::newRow("five digits") << QByteArray("0102") << QByteArray("28021") << "2026-02-15T10:00"
                                 << false;
    QTest::newRow("words") << QByteArray("soon") << QByteArray("") << "2026-12-12T10:00" << false;
    // The range is tested on the day the broadcast began (a 23:00 to 01:00 window at 00:30).
    QTest::newRow("after midnight: previous day in range")
        << QByteArray("0112") << QByteArray("1212") << "2026-12-13T00:30" << true;
}

void TestScheduleReader::dateColumns() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, last);
    QFETCH(QString, instant);
    QFETCH(bool, onAir);
    const QByteArray window = instant.endsWith("T00:30") ? "2300-0100" : "0000-2400";

    const QByteArray extra = ";;;" + first + ';' + last;
    const auto records =
        read(header + "9420;" + window + ";;GRC;Example Radio;GR;Eu" + extra + "\r\n",
             utc(instant + ":00"));
    QCOMPARE(records.size(), onAir ? 1 : 0);
}

void TestScheduleReader::inactiveMark_data() {
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<bool>("onAir");

    QTest::newRow("active 1") << QByteArray("1") << true;
    QTest::newRow("empty") << QByteArray("") << true;
    QTest::newRow("inactive 8") << QByteArray("8") << false;
    QTest::newRow("inactive 98 with blanks") << QByteArray(" 98 ") << false;
    QTest::newRow("9 is active") << QByteArray("9") << true;
    QTest::newRow("88 is active") << QByteArray("88") << true;
}

void TestScheduleReader::inactiveMark() {
    QFETCH(QByteArray, mark);
    QFETCH(bool, onAir);

    const auto records =
        read(header + "9420;0000-2400;;GRC;Example Radio;GR;Eu;;" + mark + ";;\r\n",
             utc("2026-12-12T10:00:00"));
    QCOMPARE(records.size(), onAir ? 1 : 0);
}

void TestScheduleReader::frequency_data() {
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<QString>("band");

    QTest::newRow("whole") << QByteArray("9420") << "31 m";
    QTest::newRow("fraction") << QByteArray("6010.1") << "49 m";
    QTest::newRow("fraction past the band") << QByteArray("26100.5") << "";
    QTest::newRow("not a number") << QByteArray("abc") << "";
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("out of every band") << QByteArray("16.3") << "";
}

void TestScheduleReader::frequency() {
    QFETCH(QByteArray, frequency);
    QFETCH(QString, band);

    const auto records = read(header + line(frequency, "0000-2400"), utc("2026-12-12T10:00:00"));
    QCOMPARE(records.size(), band.isEmpty() ? 0 : 1);
    if (!band.isEmpty()) {
        QCOMPARE(records.first().band, band);
        QCOMPARE(records.first().frequency, QString::fromLatin1(frequency));
    }
}

void TestScheduleReader::stationFilter_data() {
    QTest::addColumn<QString>("station");
    QTest::addColumn<QStringList>("frequencies");

    QTest::newRow("no filter") << "" << QStringList{"9600", "9500", "9420"};
    QTest::newRow("exact name") << "Example Radio" << QStringList{"9500", "9420"};
    QTest::newRow("other letter case") << "example radio" << QStringList();
    QTest::newRow("a blank is a name") << " " << QStringList();
    QTest::newRow("name with blanks is not trimmed") << " Example Radio" << QStringList();
    QTest::newRow("absent name") << "Nobody" << QStringList();
}

void TestScheduleReader::stationFilter() {
    QFETCH(QString, station);
    QFETCH(QStringList, frequencies);

    const QByteArray content = header + line("9420", "0000-2400") +
                               line("9500", "0000-2400", "", "  Example Radio ") +
                               line("9600", "0000-2400", "", "Other Radio");
    QStringList found;
    for (const StationRecord &record : read(content, utc("2026-12-12T10:00:00"), station))
        found << record.frequency;
    QCOMPARE(found, frequencies);
}

void TestScheduleReader::accentedNameIsDecodedAsWindows1252() {
    const QByteArray content = header +
                               "690;0000-2400;;B;R\xe1"
                               "dio Clube do Par\xe1;P;B;be;1;;\r\n" +
                               "9420;0000-2400;;F;\x80 Radio \x9c;F;Eu;;;;\r\n";
    const auto records = read(content, utc("2026-12-12T10:00:00"));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(1).name, QString::fromUtf8("Rádio Clube do Pará"));
    QCOMPARE(records.at(1).band, "MW");
    QCOMPARE(records.at(1).language, "Portuguese");
    QCOMPARE(records.at(0).name, QString::fromUtf8("€ Radio œ"));
    // A station is chosen by its decoded name.
    const auto chosen =
        read(content, utc("2026-12-12T10:00:00"), QString::fromUtf8("Rádio Clube do Pará"));
    QCOMPARE(chosen.size(), 1);
}

void TestScheduleReader::emptyLanguageCodeReadsUnknown() {
    TestSupport::MessageRecorder recorder;
    const auto records =
        read(header + "9420;0000-2400;;IND;Navy;;SAs;;;;\r\n", utc("2026-12-12T10:00:00"));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().language, "Unknown");
    QCOMPARE(records.first().targetArea, "South Asia");
    QCOMPARE(recorder.lines(QtWarningMsg),
             QStringList{"************** Unknown language code \"\""});
}

void TestScheduleReader::lookupWarningsComeBeforeTheBandTest() {
    TestSupport::MessageRecorder recorder;
    const auto records = read(header + "16.3;0000-2400;;IND;Navy;XYZ;Qq;;;;\r\n" +
                                  "9420;0100-0200;;IND;Navy;XYZ;Qq;;;;\r\n",
                              utc("2026-12-12T10:00:00"));
    QVERIFY(records.isEmpty());
    // Only the line inside its window is looked up; the band drops it afterwards.
    QCOMPARE(recorder.lines(QtWarningMsg),
             QStringList(
                 {"************** Unknown language code \"XYZ\"", "Unknown target area \"Qq\""}));
}

void TestScheduleReader::resultRunsInReverseFileOrder() {
    const QByteArray content =
        header + line("6000", "0000-2400") + line("9420", "0000-2400") + line("15100", "0000-2400");
    const auto records = read(content, utc("2026-12-12T10:00:00"));
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(0).band, "19 m");
    QCOMPARE(records.at(1).band, "31 m");
    QCOMPARE(records.at(2).band, "49 m");
}

void TestScheduleReader::oddFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("frequencies");

    const QByteArray good = "9420;0000-2400;;GRC;Example Radio;GR;Eu;;;;";
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("header only") << header << QStringList();
    QTest::newRow("header only without newline") << header.left(header.size() - 2) << QStringList();
    QTest::newRow("data-like first line is the header") << good + "\r\n" << QStringList();
    QTest::newRow("no final newline") << header + good << QStringList{"9420"};
    QTest::newRow("LF line ends") << QByteArray("h\n") + good + "\n" +
                                         "9500;0000-2400;;G;R;E;Eu;;;;\n"
                                  << QStringList{"9500", "9420"};
    QTest::newRow("lone CR stays inside the line")
        << header + good + "\r9500;0000-2400;;G;R;E;Eu;;;;\r\n"
        << QStringList();
    QTest::newRow("ten fields") << header + "9420;0000-2400;;GRC;Example Radio;GR;Eu;;;\r\n"
                                << QStringList();
    QTest::newRow("twelve fields") << header + good + ";extra\r\n" << QStringList{"9420"};
    QTest::newRow("NUL byte in a line") << header +
                                               QByteArray("94\0"
                                                          "20;0000-2400;;G;R;E;Eu;;;;\r\n",
                                                          31) +
                                               good
                                        << QStringList{"9420"};
    QTest::newRow("quoted semicolon still cuts")
        << header + "9420;0000-2400;;GRC;\"Radio;Example\";GR;Eu;;;;\r\n"
        << QStringList{"9420"};
    QTest::newRow("1 MB line") << header + QByteArray(1 << 20, 'x') + "\r\n" + good
                               << QStringList{"9420"};
    QTest::newRow("1 MB of semicolons")
        << header + QByteArray(1 << 20, ';') + "\r\n" + good << QStringList{"9420"};
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 7919) % 256));
    QTest::newRow("binary") << binary << QStringList();
}

void TestScheduleReader::oddFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, frequencies);

    TestSupport::MessageRecorder recorder;
    QStringList found;
    for (const StationRecord &record : read(content, utc("2026-12-12T10:00:00")))
        found << record.frequency;
    QCOMPARE(found, frequencies);
}

void TestScheduleReader::notARegularFile_data() {
    QTest::addColumn<QString>("kind");

    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
}

void TestScheduleReader::notARegularFile() {
    QFETCH(QString, kind);

    // A FIFO with no writer would block the open, and the start-up with it.
    QString odd = folder.filePath("odd-" + kind);
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir(folder.path()).mkpath("odd-folder/inside"));
    else
        odd = "/dev/zero";
    ScheduleReader reader;
    QVERIFY(reader.readOnAir(odd, QString(), utc("2026-12-12T10:00:00")).records.isEmpty());
    QCOMPARE(reader.errorCode(), -1);
    QCOMPARE(reader.errorText(), "The database file is not a regular file! " + odd);
}

void TestScheduleReader::missingFile() {
    const QString missing = folder.filePath("nothing/eibi.csv");
    TestSupport::MessageRecorder recorder;
    ScheduleReader reader;
    QVERIFY(reader.readOnAir(missing, QString(), utc("2026-12-12T10:00:00")).records.isEmpty());
    QCOMPARE(reader.errorCode(), -1);
    QCOMPARE(reader.errorText(), "The database file does not exist! " + missing);
    QCOMPARE(recorder.lines(QtDebugMsg),
             QStringList{"Start parsing on the air. Current UTC time: \"10:00\""});

    // A later good read clears the error.
    TestSupport::writeFile(path, header);
    reader.readOnAir(path, QString(), utc("2026-12-12T10:00:00"));
    QCOMPARE(reader.errorCode(), 0);
    QVERIFY(reader.errorText().isEmpty());
}

void TestScheduleReader::logLinesAndSummary() {
    TestSupport::writeFile(path, header + line("9420", "0000-2400") + line("9500", "0000-2400"));
    TestSupport::MessageRecorder recorder;
    ScheduleReader reader;
    const OnAirScan scan = reader.readOnAir(path, QString(), utc("2026-12-12T09:05:00"));
    QCOMPARE(scan.records.size(), 2);
    QCOMPARE(scan.clock, "09:05");

    const QStringList lines = recorder.lines(QtDebugMsg);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), "Start parsing on the air. Current UTC time: \"09:05\"");
    QCOMPARE(lines.at(1), "Parsing complete, ms: " + QString::number(scan.milliseconds));

    // An empty schedule is a scan of no rows, not a failure.
    TestSupport::writeFile(path, header);
    QVERIFY(reader.readOnAir(path, QString(), utc("2026-12-12T09:05:00")).records.isEmpty());
    QCOMPARE(reader.errorCode(), 0);
}

void TestScheduleReader::realSeason_data() {
    QTest::addColumn<QString>("instant");
    QTest::addColumn<QString>("station");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Records as name|frequency|band|time|language|country|target area.
    const QString bbcEnglish = "BBC|639|MW|14:00 - 14:30|English|G|Middle East";
    const QString bbcArabic = "BBC|639|MW|14:00 - 14:30|Arabic|G|Middle East";
    const QString pastMidnight =
        "CNR1 Jammer/Firedrake|21550|13 m|21:30 - 15:00|Mandarin|CHN|Unknown";
    const QString accented =
        QString::fromUtf8("Rádio Inconfidência|15190|19 m|00:00 - 24:00|Portuguese|B|Unknown");
    const QString saturdayOnly = "Trans World Radio|1467|MW|14:00 - 14:15|Kangri|IND|South Asia";

    QTest::newRow("Saturday afternoon")
        << "2026-06-13T14:10"
        << "" << 503 << QStringList{bbcEnglish, pastMidnight, accented, saturdayOnly}
        << QStringList{bbcArabic};
    QTest::newRow("Monday afternoon") << "2026-06-15T14:10"
                                      << "" << 498 << QStringList{bbcArabic, pastMidnight, accented}
                                      << QStringList{bbcEnglish, saturdayOnly};
    QTest::newRow("Saturday, BBC only")
        << "2026-06-13T14:10"
        << "BBC" << 8 << QStringList{bbcEnglish} << QStringList{accented};
    QTest::newRow("July, after midnight") << "2026-07-04T00:30"
                                          << "" << 485 << QStringList{accented} << QStringList();
    QTest::newRow("December, after midnight") << "2026-12-12T00:30"
                                              << "" << 474 << QStringList() << QStringList();
}

void TestScheduleReader::realSeason() {
    QFETCH(QString, instant);
    QFETCH(QString, station);
    QFETCH(int, count);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    ScheduleReader reader;
    TestSupport::MessageRecorder recorder;
    const auto records =
        reader.readOnAir(TestSupport::dataPath("sked-a26.csv"), station, utc(instant + ":00"))
            .records;
    QCOMPARE(reader.errorCode(), 0);
    QCOMPARE(records.size(), count);
    QStringList all;
    for (const StationRecord &r : records) {
        all << QStringList{r.name, r.frequency, r.band, r.time, r.language, r.country, r.targetArea}
                   .join('|');
    }
    for (const QString &record : present)
        QVERIFY2(all.contains(record), qPrintable(record));
    for (const QString &record : absent)
        QVERIFY2(!all.contains(record), qPrintable(record));
}

KELVARA_TEST_MAIN(TestScheduleReader)
#include "tst_schedulereader.moc"
