/*
 * Checks the command-line lister of on-air transmissions against the station model and against its
 * own promises. Most tests call list(), which runs an OnAirLister in-process and captures its exit
 * status, standard output and error output as text. Those checks cover tab-separated and JSON
 * output, the day and next listings, the error messages with their statuses, help wrapping, how
 * the country of a relayed transmission is written, search, and distance and bearing from a
 * locator. installedProgram then starts the built program as a separate process to check real
 * streams, time zones and a German locale. Most tests read the bundled season file that season()
 * names.
 */
#include "modelstations.h"
#include "onairlister.h"
#include "testsupport.h"
#include "transmittersites.h"
#include "updatedatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Exit status plus everything written to each stream, kept as text for exact comparison.
struct Outcome {
    int status = 0;
    QString out;
    QString err;
};

// A file in a folder of the test's own, written when bytes are given.
QString scratchFile(const QString &name, const QByteArray &bytes = QByteArray()) {
    // Static, so the folder and the files written while building badInput's data rows stay on disk
    // until the run ends and badInput can still read them.
    static QTemporaryDir folder;
    const QString path = folder.filePath(name);
    // Without bytes the path alone is returned, so a row's expected message can name the same file
    // that an earlier call wrote.
    if (!bytes.isEmpty())
        TestSupport::writeFile(path, bytes);
    return path;
}

Outcome list(const QStringList &options, const QString &defaultFile = QString()) {
    OnAirLister lister;
    // Set even when empty, so a call without a default file relies only on --file.
    lister.setDefaultFile(defaultFile);
    Outcome outcome;
    QTextStream out(&outcome.out);
    QTextStream err(&outcome.err);
    // The first element stands where a program's name goes; the options follow it.
    outcome.status = lister.run(QStringList{"kelvara-list"} + options, out, err);
    return outcome;
}

QString season() {
    return TestSupport::dataPath("sked-a26.csv");
}

// Discards every message so in-process runs log nothing to the test output.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

class TestOnAirLister : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameRowsAsTheModel_data();
    void sameRowsAsTheModel();
    void jsonCarriesTheSameRows();
    void dayListsThePartsOfTheDay();
    void nextAndAFrequencysDay();
    void badInput_data();
    void badInput();
    void helpDescribesTheOptions();
    void helpWrapsBetweenWords();
    void countryNamesTheRelay_data();
    void countryNamesTheRelay();
    void defaultFileIsUsed();
    void search_data();
    void search();
    void fieldsNeverBreakTheColumns();
    void fromAddsDistanceAndBearing();
    void installedProgram();

private:
    // Saved in initTestCase and put back in cleanupTestCase.
    QtMessageHandler previousHandler = nullptr;
};

void TestOnAirLister::initTestCase() {
    previousHandler = qInstallMessageHandler(quiet);
}

void TestOnAirLister::cleanupTestCase() {
    qInstallMessageHandler(previousHandler);
}

void TestOnAirLister::sameRowsAsTheModel_data() {
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("station");

    // The empty station name lists every station; only the last row narrows to one.
    QTest::newRow("Saturday afternoon") << "2026-06-13 14:10"
                                        << "";
    QTest::newRow("after midnight") << "2026-07-04 00:30"
                                    << "";
    QTest::newRow("winter evening") << "2026-12-12 19:45"
                                    << "";
    QTest::newRow("one station") << "2026-06-13 14:10"
                                 << "BBC";
}

void TestOnAirLister::sameRowsAsTheModel() {
    QFETCH(QString, at);
    QFETCH(QString, station);

    QStringList options{"--file", season(), "--at", at};
    if (!station.isEmpty())
        options << "--station" << station;
    const Outcome outcome = list(options);
    QCOMPARE(outcome.status, 0);
    QVERIFY(outcome.err.isEmpty());
    QStringList lines = outcome.out.split('\n');
    // split leaves an empty last element only when the output ends in a line break.
    QCOMPARE(lines.takeLast(), QString()); // every line ends with a line break
    QCOMPARE(lines.takeFirst(), "band\tfrequency\ttime\tstation\tlanguage\ttarget\tcountry\tsite");

    // The model reads the database path, so the season is copied there first, replacing any
    // earlier file.
    QFile::remove(UpdateDatabase::databasePath());
    QDir().mkpath(QFileInfo(UpdateDatabase::databasePath()).absolutePath());
    QVERIFY(QFile::copy(season(), UpdateDatabase::databasePath()));
    ModelStations model;
    // The model is pinned to the same instant the lister parsed, so both list the same moment.
    model.setFixedTime(OnAirLister::readInstant(at));
    model.updateModel(station, false);
    QVERIFY(model.rowCount() > 0);
    QStringList expected;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        const QModelIndex index = model.index(row);
        for (int role :
             {ModelStations::BandRole, ModelStations::FrequencyRole, ModelStations::TimeRole,
              ModelStations::NameRole, ModelStations::LanguageRole, ModelStations::TargetAreaRole})
            cells << index.data(role).toString().trimmed();
        // The country as the row says it: the station's, and the relay's where there is one.
        QStringList country{index.data(ModelStations::HomeCountryRole).toString()};
        // The relay part is added only when the row has a relay country code.
        if (!index.data(ModelStations::RelayCountryCodeRole).toString().isEmpty())
            country << index.data(ModelStations::TransmitterSiteRole).toString();
        // Drops an empty home country, so a relayed row without one starts with the relay text.
        country.removeAll(QString());
        cells << country.join(", ");
        const TransmitterSite *site = model.record(row).site;
        // A row without a known site gets an empty last cell, keeping the column count.
        cells << (site ? site->text() : QString());
        expected << cells.join('\t');
    }
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines.at(i), expected.at(i));
    // The full lists must contain at least one relayed row, so the country composition above is
    // exercised.
    if (station.isEmpty())
        QVERIFY(outcome.out.contains(", relayed from "));
}

void TestOnAirLister::jsonCarriesTheSameRows() {
    const QStringList options{"--file", season(), "--at", "2026-06-13 14:10"};
    const Outcome plain = list(options);
    const Outcome json = list(options + QStringList{"--json"});
    QCOMPARE(json.status, 0);
    QJsonParseError error;
    const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QStringList lines = plain.out.split('\n', Qt::SkipEmptyParts);
    // Drops the header; JSON has no header row.
    lines.removeFirst();
    QCOMPARE(rows.size(), lines.size());
    for (int i = 0; i < rows.size(); ++i) {
        QStringList cells;
        // Each object is read in the lister's column order, so its values joined with tabs must
        // equal the plain line.
        for (const QString &column : OnAirLister::columnNames())
            cells << rows.at(i).toObject().value(column).toString();
        QCOMPARE(cells.join('\t'), lines.at(i));
    }
}

void TestOnAirLister::dayListsThePartsOfTheDay() {
    QTemporaryDir folder;
    const QString path = folder.filePath("day.csv");
    // Four schedule lines: one across midnight, one on weekdays only, one daily, and one of
    // another station that the station filter leaves out.
    TestSupport::writeFile(
        path, "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;Remarks:135;P:35;"
              "Start:60;Stop:60;\r\n"
              "9420;2300-0100;;GRC;Example Radio;GR;Eu;;;;\r\n"
              "15500;0800-0900;Mo-Fr;GRC;Example Radio;GR;Eu;;;;\r\n"
              "15500;1200-1300;;GRC;Example Radio;E;Eu;;;;\r\n"
              "9500;0000-2400;;GRC;Another Radio;GR;Eu;;;;\r\n");
    // A Saturday: the weekday line is left out; the one across midnight shows at both edges.
    // In the order of the day, by start.
    QStringList options{"--file", path, "--at", "2026-06-13 10:00"};
    options << "--station"
            << "Example Radio"
            << "--day";
    // --day lists each transmission's part of the day with from and to columns in front.
    const Outcome plain = list(options);
    QCOMPARE(plain.status, 0);
    QCOMPARE(plain.out.split('\n'),
             QStringList({"from\tto\tband\tfrequency\ttime\tstation\tlanguage\ttarget\tcountry"
                          "\tsite",
                          "00:00\t01:00\t31 m\t9420\t23:00 - 01:00\tExample Radio\tGreek\t"
                          "Europe (often including North Africa/Middle East)\tGreece\t",
                          "12:00\t13:00\t19 m\t15500\t12:00 - 13:00\tExample Radio\tEnglish\t"
                          "Europe (often including North Africa/Middle East)\tGreece\t",
                          "23:00\t24:00\t31 m\t9420\t23:00 - 01:00\tExample Radio\tGreek\t"
                          "Europe (often including North Africa/Middle East)\tGreece\t",
                          ""}));

    const Outcome json = list(options + QStringList{"--json"});
    QCOMPARE(json.status, 0);
    const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).array();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(2).toObject().value("from").toString(), "23:00");
    QCOMPARE(rows.at(2).toObject().value("to").toString(), "24:00");
    QCOMPARE(rows.at(2).toObject().value("frequency").toString(), "9420");
    // The values as numbers, the window's ends apart.
    QCOMPARE(rows.at(2).toObject().value("frequencyKhz").toDouble(), 9420.0);
    QVERIFY(rows.at(2).toObject().value("frequencyKhz").isDouble());
    QCOMPARE(rows.at(2).toObject().value("start").toString(), "23:00");
    QCOMPARE(rows.at(2).toObject().value("end").toString(), "01:00");
    // 23 * 60 is 1380 and 24 * 60 is 1440: the late part of the midnight-crossing line runs to the
    // day's end.
    QCOMPARE(rows.at(2).toObject().value("fromMinute").toInt(), 23 * 60);
    QCOMPARE(rows.at(2).toObject().value("toMinute").toInt(), 24 * 60);

    // A date alone is the day; the station's name in any case, or a part of it.
    for (const QStringList &other :
         {QStringList{"--file", path, "--at", "2026-06-13", "--station", "Example Radio", "--day"},
          QStringList{"--file", path, "--at", "2026-06-13 10:00:59", "--station", "example radio",
                      "--day"},
          QStringList{"--file", path, "--at", "2026-06-13T10:00", "--station", "EXAMPLE",
                      "--day"}}) {
        const Outcome same = list(other);
        QCOMPARE(same.status, 0);
        QCOMPARE(same.out, plain.out);
    }
    // A part of a name finds every station that has it.
    const Outcome both =
        list({"--file", path, "--at", "2026-06-13", "--station", "radio", "--day"});
    // "radio" is part of both names: the 3 rows of one station and the 1 row of the other.
    QCOMPARE(both.out.count("Example Radio"), 3);
    QCOMPARE(both.out.count("Another Radio"), 1);
    // A whole name wins over the names that hold it.
    TestSupport::writeFile(path,
                           TestSupport::readFile(path) + "7300;0000-2400;;GRC;Radio;GR;Eu;;;;\r\n");
    const Outcome whole =
        list({"--file", path, "--at", "2026-06-13", "--station", "RADIO", "--day"});
    // The header and one row give 2 line breaks: only the station named exactly "Radio" is listed.
    QCOMPARE(whole.out.count('\n'), 2);
    QVERIFY(whole.out.contains("\tRadio\t"));

    // On a Monday the weekday line is there too.
    QStringList monday = options;
    // Index 3 is the value after --at in options.
    monday[3] = "2026-06-15 10:00";
    // The weekday line now shows at its place in the day.
    QVERIFY(list(monday).out.contains("08:00\t09:00\t19 m\t15500\t08:00 - 09:00"));
}

// What starts next on 1386 kHz after 12:08 on a winter Saturday, and the frequency's day.
void TestOnAirLister::nextAndAFrequencysDay() {
    const QStringList at{"--file", season(), "--at", "2026-12-12 12:08"};
    const Outcome next = list(at + QStringList{"--frequency", "1386", "--next", "3"});
    QCOMPARE(next.status, 0);
    // SkipEmptyParts drops the empty element after the final line break.
    QStringList lines = next.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.takeFirst(),
             "start\tband\tfrequency\ttime\tstation\tlanguage\ttarget\tcountry\tsite");
    QStringList starts;
    for (const QString &line : lines)
        starts << line.section('\t', 0, 0) + ' ' + line.section('\t', 4, 4);
    QCOMPARE(starts,
             QStringList({"2026-12-12 13:00 Polskie Radio", "2026-12-12 15:00 NHK Radio Japan",
                          "2026-12-12 15:30 Polskie Radio"}));
    // Within 24 hours only: Sunday's 13:00 is past them, its early morning is not.
    const Outcome all = list(at + QStringList{"--frequency", "1386", "--next", "1000"});
    // From Saturday 12:08 the window runs to Sunday 12:08: Sunday's 05:30 falls inside it and
    // Sunday's 13:00 does not.
    QVERIFY(all.out.contains("2026-12-13 05:30"));
    QVERIFY(!all.out.contains("2026-12-13 13:00"));
    const QJsonArray rows =
        QJsonDocument::fromJson(
            list(at + QStringList{"--frequency", "1386", "--next", "1", "--json"}).out.toUtf8())
            .array();
    QCOMPARE(rows.size(), 1);
    // The start is written as an ISO instant with Z marking UTC.
    QCOMPARE(rows.at(0).toObject().value("startsAt").toString(), "2026-12-12T13:00:00Z");
    QCOMPARE(rows.at(0).toObject().value("frequencyKhz").toDouble(), 1386.0);

    // The frequency's day is the search's day for the same frequency, with its unit too.
    const QStringList day{"--file", season(), "--at", "2026-12-12", "--day"};
    const Outcome byFrequency = list(day + QStringList{"--frequency", "1386 kHz"});
    QCOMPARE(byFrequency.status, 0);
    // More than 10 lines, so the equality below compares a real listing.
    QVERIFY(byFrequency.out.count('\n') > 10);
    // A unit after the number is accepted and gives the same rows as a plain-number search.
    QCOMPARE(byFrequency.out, list(day + QStringList{"--search", "1386"}).out);
}

void TestOnAirLister::badInput_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    // Status 1 marks a problem with the schedule file or with finding a station; status 2 marks
    // options that cannot be read.
    QTest::newRow("missing file") << QStringList{"--file", "/nonexistent/eibi.csv"} << 1
                                  << "kelvara-list: there is no schedule at /nonexistent/eibi.csv "
                                     "(Kelvara downloads one; or name a file with --file)";
    QTest::newRow("unreadable --at") << QStringList{"--file", season(), "--at", "tomorrow"} << 2
                                     << "kelvara-list: cannot read --at \"tomorrow\": give a UTC "
                                        "instant as \"YYYY-MM-DD HH:MM\"";
    QTest::newRow("impossible --at")
        << QStringList{"--file", season(), "--at", "2026-02-30 25:00"} << 2
        << "kelvara-list: cannot read --at \"2026-02-30 25:00\": give a UTC instant as "
           "\"YYYY-MM-DD HH:MM\"";
    // A date alone is rejected here; it is accepted only together with --day.
    QTest::newRow("a date alone, for the air now")
        << QStringList{"--file", season(), "--at", "2026-06-13"} << 2
        << "kelvara-list: cannot read --at \"2026-06-13\": give a UTC instant as "
           "\"YYYY-MM-DD HH:MM\"";
    QTest::newRow("no such station")
        << QStringList{"--file", season(), "--station", "no such radio"} << 1
        << "kelvara-list: no station in " + season() + " matches \"no such radio\"";
    // Zero is refused; the count must be 1 or more.
    QTest::newRow("no count for --next")
        << QStringList{"--file", season(), "--next", "0"} << 2
        << "kelvara-list: cannot read --next \"0\": give how many, 1 or more";
    QTest::newRow("a word for --frequency")
        << QStringList{"--file", season(), "--frequency", "bbc"} << 2
        << "kelvara-list: cannot read --frequency \"bbc\": give it in kHz (1386) or MHz (9.42)";
    QTest::newRow("unknown option")
        << QStringList{"--colour"} << 2 << "kelvara-list: Unknown option 'colour'.";
    QTest::newRow("option without its value")
        << QStringList{"--file"} << 2 << "kelvara-list: Missing value after '--file'.";
    QTest::newRow("bad --from") << QStringList{"--file", season(), "--from", "JO62q"} << 2
                                << "kelvara-list: cannot read --from \"JO62q\": give a Maidenhead "
                                   "locator of 4 or 6 characters (JO62qm) or latitude,longitude "
                                   "in degrees (52.52,13.41)";
    // A latitude of 91 degrees is out of range, so it gets the same message as an unreadable
    // locator.
    QTest::newRow("--from beyond the pole")
        << QStringList{"--file", season(), "--from", "91,13"} << 2
        << "kelvara-list: cannot read --from \"91,13\": give a Maidenhead locator of 4 or 6 "
           "characters (JO62qm) or latitude,longitude in degrees (52.52,13.41)";
    QTest::newRow("stray argument") << QStringList{"--file", season(), "7780"} << 2
                                    << "kelvara-list: unexpected argument \"7780\"";
    // Files that are no schedule, checked as a download is.
    const QString binary = KELVARA_LIST;
    // The built program itself is given as a file: it does not start with the header line, so it
    // is rejected.
    QTest::newRow("a program") << QStringList{"--file", binary} << 1
                               << "kelvara-list: " + binary +
                                      " is not a schedule: it does not start with the data "
                                      "set's header line";
    QTest::newRow("a line of 1 MiB")
        << QStringList{"--file", scratchFile("long.csv", TestSupport::readFile(season()) +
                                                             QByteArray(1 << 20, ';') + "\r\n")}
        << 1
        << "kelvara-list: " + scratchFile("long.csv") +
               " is not a schedule: a line is longer than 4096 bytes";
    // Keeps only the header line, so the header line must fit in the first 100 bytes; without a
    // line break there, indexOf gives -1 and words starts empty.
    QByteArray words = TestSupport::readFile(season()).left(100);
    words = words.left(words.indexOf('\n') + 1);
    // Two hundred lines that follow the header but are not schedule lines.
    for (int i = 0; i < 200; ++i)
        words += "some words; nothing else\n";
    QTest::newRow("other lines") << QStringList{"--file", scratchFile("words.csv", words)} << 1
                                 << "kelvara-list: " + scratchFile("words.csv") +
                                        " is not a schedule: its lines are not the data set's";
}

void TestOnAirLister::badInput() {
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, message);

    const Outcome outcome = list(options);
    QCOMPARE(outcome.status, status);
    // The message is the whole error output, one line ending in a line break, and nothing goes to
    // standard output.
    QCOMPARE(outcome.err, message + '\n');
    QVERIFY(outcome.out.isEmpty());
}

void TestOnAirLister::helpDescribesTheOptions() {
    // The default file is passed so the help can be checked to name it.
    const Outcome outcome = list({"--help"}, "/home/someone/eibi.csv");
    QCOMPARE(outcome.status, 0);
    for (const char *text : {"--file <path>", "--at <instant>", "--station <name>", "--json",
                             "/home/someone/eibi.csv", "tab-separated"})
        QVERIFY2(outcome.out.contains(text), text);
}

void TestOnAirLister::helpWrapsBetweenWords() {
    // A long default path makes the help wrap, giving the check below real line breaks to test.
    const Outcome outcome =
        list({"--help"}, "/home/someone-with-a-long-name/.local/share/VOSTREL/Kelvara/eibi.csv");
    const QStringList lines = outcome.out.split('\n');
    QVERIFY(lines.size() > 20);
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines.at(i).size() <= 80, qPrintable(lines.at(i)));
        if (i == 0)
            continue;
        // A line that goes on from the one before came there only because its first word did
        // not fit: a break in the middle of a sentence leaves room unused.
        const QString previous = lines.at(i - 1);
        const QString next = lines.at(i).trimmed();
        // Blank lines, option lines, headings and their first lines, and the usage line start
        // afresh, so the rule does not apply to them.
        if (previous.trimmed().isEmpty() || next.isEmpty() || next.startsWith('-') ||
            next.endsWith(':') || previous.endsWith(':') || previous.startsWith("Usage:"))
            continue;
        const QString firstWord = next.section(' ', 0, 0);
        // The word on the next line must not have fit: a previous line of 70 characters with a
        // 5-letter word gives 70 + 1 + 5 = 76, below 79, and fails.
        QVERIFY2(previous.size() + 1 + firstWord.size() >= 79, qPrintable(previous + " | " + next));
    }
}

void TestOnAirLister::countryNamesTheRelay_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("relayCode");
    QTest::addColumn<QString>("relay");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("expected");

    QTest::newRow("own country, a site") << "Poland"
                                         << ""
                                         << ""
                                         << "v"
                                         << "Poland";
    QTest::newRow("relayed from a site") << "Poland"
                                         << "LTU"
                                         << "Lithuania"
                                         << "v"
                                         << "Poland, relayed from Viesintos, Lithuania";
    // The site code "zz" is not in the site list, so find gives no site and only the relay country
    // is named.
    QTest::newRow("relayed from a site not in the list") << "Poland"
                                                         << "LTU"
                                                         << "Lithuania"
                                                         << "zz"
                                                         << "Poland, relayed from Lithuania";
    QTest::newRow("relayed, no site") << "United Kingdom"
                                      << "CYP"
                                      << "Cyprus"
                                      << ""
                                      << "United Kingdom, relayed from Cyprus";
    QTest::newRow("no country of its own") << ""
                                           << "ASC"
                                           << "Ascension Island"
                                           << ""
                                           << "relayed from Ascension Island";
}

void TestOnAirLister::countryNamesTheRelay() {
    QFETCH(QString, home);
    QFETCH(QString, relayCode);
    QFETCH(QString, relay);
    QFETCH(QString, site);
    QFETCH(QString, expected);

    // The record is built by hand, so only the country fields decide the country cell.
    StationRecord record;
    record.homeCountry = home;
    record.relayCountryCode = relayCode;
    record.relayCountry = relay;
    record.siteCode = site;
    record.site = TransmitterSites::find(relayCode, site);
    QCOMPARE(OnAirLister::tabSeparated({record}).split('\n').at(1).section('\t', 6, 6), expected);
    const QJsonArray array = QJsonDocument::fromJson(OnAirLister::json({record}).toUtf8()).array();
    QCOMPARE(array.first().toObject().value("country").toString(), expected);
}

void TestOnAirLister::defaultFileIsUsed() {
    // Only the default file, no --file: the output must match the same file named with --file.
    const Outcome fromDefault = list({"--at", "2026-06-13 14:10"}, season());
    const Outcome fromOption = list({"--file", season(), "--at", "2026-06-13 14:10"});
    QCOMPARE(fromDefault.status, 0);
    QVERIFY(fromDefault.out.count('\n') > 100);
    QCOMPARE(fromDefault.out, fromOption.out);
}

void TestOnAirLister::search_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("frequencies");

    // Saturday 2026-06-13 14:10 UTC on the bundled season.
    const QStringList habana{"15230", "15140", "11760", "9710"};
    QTest::newRow("kHz, within 5") << "9420" << QStringList{"9425", "9420", "9420"};
    QTest::newRow("MHz") << "9.42" << QStringList{"9425", "9420", "9420"};
    QTest::newRow("station words, any case") << "radio HABANA" << habana;
    // Found by the station's name, the target area of the services to Cuba, and the country
    // the station is from (Radio Rebelde's name does not say).
    QTest::newRow("country in words")
        << "cuba" << QStringList{"15230", "15140", "13720", "13570", "11930", "11860",
                                 "11760", "9710",  "9410",  "5025",  "1620"};
    QTest::newRow("frequency in 60 m") << "5.025" << QStringList{"5025"};
    QTest::newRow("time signals outside the bands")
        << "5.0" << QStringList{"5000", "5000", "5000", "5000", "4996"};
    QTest::newRow("station and language")
        << "bbc english" << QStringList{"21470", "17640", "15310", "1413", "720", "639"};
    QTest::newRow("accents") << "inconfidencia" << QStringList{"15190", "6010.1", "880"};
    // Where a transmission is sent from: the relay country by name and by code.
    QTest::newRow("relay country") << "bbc cyprus" << QStringList{"720", "639"};
    QTest::newRow("relay country's code") << "uae" << QStringList{"21470", "11630"};
    QTest::newRow("nothing") << "zzzz" << QStringList{};
}

void TestOnAirLister::search() {
    QFETCH(QString, text);
    QFETCH(QStringList, frequencies);

    const Outcome outcome =
        list({"--file", season(), "--at", "2026-06-13 14:10", "--search", text});
    QCOMPARE(outcome.status, 0);
    QStringList lines = outcome.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.takeFirst(), OnAirLister::columnNames().join('\t'));
    QStringList found;
    for (const QString &line : lines)
        found << line.section('\t', 1, 1);
    QCOMPARE(found, frequencies);
}

void TestOnAirLister::fieldsNeverBreakTheColumns() {
    StationRecord record;
    record.band = "31 m";
    record.frequency = "9420";
    record.time = "14:00 - 15:30";
    // A tab and a carriage return inside the name, plus spaces around it, must not add columns or
    // lines.
    record.name = " Radio\tTab\r ";
    record.language = "Greek";
    record.targetArea = "Europe";
    record.homeCountry = "Greece";
    QCOMPARE(OnAirLister::tabSeparated({record}).split('\n').at(1),
             "31 m\t9420\t14:00 - 15:30\tRadio Tab\tGreek\tEurope\tGreece\t");
}

// The BBC at 14:10 on 2026-06-13: Dhabbaya, Ascension and A'Seela among its sites. The figures
// are GeodSolve's from JO62qm's middle (52.520833, 13.375): A'Seela 5 188.4 km at 112.7°.
void TestOnAirLister::fromAddsDistanceAndBearing() {
    const QStringList options{"--file",    season(), "--at",   "2026-06-13 14:10",
                              "--station", "BBC",    "--from", "JO62qm"};
    const Outcome plain = list(options);
    QCOMPARE(plain.status, 0);
    QStringList lines = plain.out.split('\n', Qt::SkipEmptyParts);
    // --from adds two columns after the site.
    QCOMPARE(lines.takeFirst(), "band\tfrequency\ttime\tstation\tlanguage\ttarget\tcountry\tsite"
                                "\tdistance\tbearing");
    bool oman = false;
    bool unknown = false;
    for (const QString &line : lines) {
        const QStringList cells = line.split('\t');
        // Every row keeps all 10 cells, even without a site.
        QCOMPARE(cells.size(), 10);
        if (cells.at(7) == "A'Seela, Oman") {
            oman = true;
            // The text columns round to whole numbers: 5188.4 km gives 5188 and 112.7 degrees
            // gives 113.
            QCOMPARE(cells.at(8), "5188");
            QCOMPARE(cells.at(9), "113");
        }
        // Without a known site, nothing is made up.
        if (cells.at(7).isEmpty()) {
            unknown = true;
            QCOMPARE(cells.at(8), QString());
            QCOMPARE(cells.at(9), QString());
        }
    }
    QVERIFY(oman);
    QVERIFY(unknown);

    const Outcome json = list(options + QStringList{"--json"});
    QCOMPARE(json.status, 0);
    const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).array();
    QCOMPARE(rows.size(), lines.size());
    // JSON keeps one decimal where the text columns round.
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        if (row.value("site").toString() == "A'Seela, Oman") {
            QCOMPARE(row.value("latitude").toDouble(), 21.9167);
            QCOMPARE(row.value("longitude").toDouble(), 59.6167);
            QCOMPARE(row.value("distance").toDouble(), 5188.4);
            QCOMPARE(row.value("bearing").toDouble(), 112.7);
        }
        if (row.value("site").toString().isEmpty()) {
            QVERIFY(row.value("latitude").isNull());
            QVERIFY(row.value("distance").isNull());
            QVERIFY(row.value("bearing").isNull());
        }
    }
    // Without --from, the site and its coordinates, but no course.
    const QJsonObject first =
        QJsonDocument::fromJson(list(QStringList(options.mid(0, 6)) << "--json").out.toUtf8())
            .array()
            .first()
            .toObject();
    QVERIFY(first.contains("site"));
    QVERIFY(first.contains("latitude"));
    // Coordinates come from the site alone; distance needs --from.
    QVERIFY(!first.contains("distance"));
}

void TestOnAirLister::installedProgram() {
    // The real program: its exit status, its output on stdout, its complaints on stderr.
    QProcess process;
    // KELVARA_LIST is the path the program is started from.
    process.start(KELVARA_LIST,
                  {"--file", season(), "--at", "2026-06-13 14:10", "--station", "BBC"});
    // Waits up to 10 seconds for the program to end.
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    const QByteArray out = process.readAllStandardOutput();
    QVERIFY(out.startsWith("band\tfrequency\ttime\tstation\tlanguage\ttarget\tcountry\tsite\n"));
    QVERIFY(out.contains("\tBBC\t"));

    // A UTC instant inside the local clock's spring-forward gap is still an instant.
    QProcessEnvironment berlin = QProcessEnvironment::systemEnvironment();
    berlin.insert("TZ", "Europe/Berlin");
    process.setProcessEnvironment(berlin);
    // The --at value falls in the hour the Berlin clock skips; it is read as UTC, so the run must
    // still succeed.
    process.start(KELVARA_LIST, {"--file", season(), "--at", "2026-03-29 02:30"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().count('\n') > 100);

    // In German, the help is the program's and the framework's German, and wraps as cleanly.
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    // These are removed so LANG alone decides the language of the messages.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        german.remove(name);
    german.insert("LANG", "de_DE.UTF-8");
    process.setProcessEnvironment(german);
    process.start(KELVARA_LIST, {"--help"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(help.contains("Optionen:") && help.contains("Zeigt Hilfe") &&
                 help.contains("Funkdienste"),
             qPrintable(help));
    // The German help must keep within 80 columns like the English one.
    for (const QString &line : help.split('\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));
    process.start(KELVARA_LIST,
                  {"--file", season(), "--at", "2026-06-13 14:10", "--search", "5.0"});
    QVERIFY(process.waitForFinished(10000));
    // Out-of-band rows carry the translated band label.
    QVERIFY(process.readAllStandardOutput().contains("\nAndere\t5000\t"));
    // The German environment is left behind so the last check runs without it.
    process.setProcessEnvironment(berlin);

    // An unreadable --at placed before --file still gives status 2 and exactly one line of
    // complaint on stderr, with nothing on stdout.
    process.start(KELVARA_LIST, {"--at", "noon", "--file", season()});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(process.readAllStandardError().count('\n'), 1);
}

KELVARA_TEST_MAIN(TestOnAirLister)
#include "tst_onairlister.moc"
