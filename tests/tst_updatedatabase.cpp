/*
 * Tests the download of the season schedule against a local HTTP server whose replies each test
 * sets. Each test starts from a fresh data folder that holds only a known old schedule.
 * UpdateDatabase asks for the season file named by the UTC date and checks the reply. It then
 * either replaces the file and writes a record of season, entries and validators beside it, or
 * reports the failure and leaves the old bytes. Quiet checks (checkSchedule, keepCurrent, retry)
 * decide from that record and a settable clock whether to ask, revalidate or replace, and report
 * only through quietUpdateFailed and warnings. The user's updateDatabase reports through finished,
 * notice and errorHappen.
 */
#include "filedownloader.h"
#include "httpserver.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include "schedulefreshness.h"
#include "schedulerecord.h"
#include "season.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>

// QTest data columns of these types need them registered as meta-types.
Q_DECLARE_METATYPE(HttpServer::Response)
Q_DECLARE_METATYPE(ScheduleRecord)
Q_DECLARE_METATYPE(ScheduleFreshness::Need)

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// init writes these bytes before every test; the failure tests compare the stored file with them
// to show it was left untouched.
const QByteArray oldSchedule = "the old schedule;kept byte for byte\r\n" + QByteArray(9000, 'o');

// The header line the schedule files begin with; body and schedule append lines of the same eleven
// fields to it.
const QByteArray header =
    "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;Remarks:135;P:35;Start:60;"
    "Stop:60;\r\n";

// A schedule of exactly size bytes (at least a few hundred): the header, then transmission
// lines, the last one padded.
QByteArray body(int size) {
    // For body(8191): lines are added while more than 200 bytes remain, then the last line's
    // station field is padded with 'x' until the total is exactly 8191. Frequencies cycle through
    // 5900 to 9899 by i % 4000.
    QByteArray bytes = header;
    for (int i = 0; bytes.size() + 200 < size; ++i)
        bytes += QByteArray::number(5900 + i % 4000) + ";0000-0100;;D;Station " +
                 QByteArray::number(i) + ";E;Eu;;1;;\r\n";
    const QByteArray head = "6000;0100-0200;;D;";
    const QByteArray tail = ";E;Eu;;1;;\r\n";
    bytes += head + QByteArray(size - bytes.size() - head.size() - tail.size(), 'x') + tail;
    return bytes;
}

// A schedule of the header and that many transmission lines.
QByteArray schedule(int entries) {
    // Gives exactly that many entries, so the rows of 2000 and 1999 fall on either side of the
    // minimum the updater asks of a season.
    QByteArray bytes = header;
    for (int i = 0; i < entries; ++i)
        bytes += QByteArray::number(5900 + i % 4000) + ";0000-0100;;D;Station " +
                 QByteArray::number(i) + ";E;Eu;;1;;\r\n";
    return bytes;
}

// The bundled real season; the rows that use it expect 9391 entries.
QByteArray realSeason() {
    return TestSupport::readFile(TestSupport::dataPath("sked-a26.csv"));
}

// The real season up to the line break after that share of its bytes.
QByteArray seasonPart(double share) {
    const QByteArray all = realSeason();
    // The search for a line break starts at that share of the bytes, so the cut ends the line
    // under way there, and + 1 keeps its break. If no break follows, indexOf gives -1 and the
    // result is empty.
    return all.left(all.indexOf('\n', int(all.size() * share)) + 1);
}

// Its transmission lines: every one of the real season is well formed.
int entriesOf(const QByteArray &schedule) {
    // Takes off the header's own line break; a blank or stray line would be counted as well.
    return schedule.count('\n') - 1;
}

QDate utcToday() {
    // The season file the updater asks for without a clock follows the UTC date, not the local
    // one.
    return QDateTime::currentDateTimeUtc().date();
}

} // namespace

class TestUpdateDatabase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void seasonFile_data();
    void seasonFile();
    void databasePathIsInTheDataFolder();
    void goodBodyIsStored_data();
    void goodBodyIsStored();
    void failureKeepsTheOldFile_data();
    void failureKeepsTheOldFile();
    void failureThenSuccess();
    void secondRequestWhileBusyIsDropped();
    void cancelKeepsTheOldFile_data();
    void cancelKeepsTheOldFile();
    void missingFoldersAreCreated();
    void unwritableFolderKeepsTheOldFile();
    void shortWriteKeepsTheOldFile();
    void killedWriterLeavesOldOrNewFile();
    void fullSpeedFloodKeepsMemoryBounded();
    void staleScheduleIsReplaced_data();
    void staleScheduleIsReplaced();
    void freshScheduleMakesNoRequest();
    void notModifiedKeepsTheFile();
    void quietFailureLeavesAStateAndRetries();
    void usersRequestReportsTheOutcome();
    void seasonFollowsTheUtcDate();
    void freshness_data();
    void freshness();
    void halfASeasonIsRefused_data();
    void halfASeasonIsRefused();
    void seasonNeverGoesBackQuietly();
    void futureDownloadDateIsCheckedAgain();
    void unwritableRecordStillLimitsRequests();
    void validatorsAreKeptOnlyClean_data();
    void validatorsAreKeptOnlyClean();
    void failureInPlainWords_data();
    void failureInPlainWords();

private:
    // The stored schedule is the old one, with this record beside it (none when empty).
    void storeOld(const ScheduleRecord &record);
    // A quiet check must already have its request under way when the call returns; this then waits
    // for it to end.
    void waitForQuietRequest(UpdateDatabase &updater);
    // The user's request, with the downloader's time-outs; its one outcome is in finished or
    // in errors.
    void runUpdate(UpdateDatabase &updater, QSignalSpy &finished, QSignalSpy &errors,
                   int idleTimeout = 10000, int totalTimeout = 20000,
                   const QString &urlHead = QString());
    // One server for the whole test case. Each test sets the replies of the paths it uses and
    // measures requests as a difference from a count taken first, since counts carry over between
    // tests.
    HttpServer server;
    // Today's season file under "/dx/", the path an updater without a clock asks for.
    QString seasonPath;
};

void TestUpdateDatabase::initTestCase() {
    QVERIFY(server.start());
    seasonPath = "/dx/" + UpdateDatabase::seasonFileName(utcToday());
}

void TestUpdateDatabase::init() {
    // Removing the whole folder drops the record and anything an earlier test left, so each test
    // sees only the old schedule and no record.
    QDir(QFileInfo(UpdateDatabase::databasePath()).absolutePath()).removeRecursively();
    TestSupport::writeFile(UpdateDatabase::databasePath(), oldSchedule);
}

namespace {

// Until the request under way has ended and told its outcome, then until whatever was queued
// behind that has been delivered: a second outcome would be in the spies by then.
bool waitUntilIdle(UpdateDatabase &updater, int timeout = 30000) {
    const bool idle = TestSupport::waitUntil(
        &updater, &UpdateDatabase::stateChanged, [&updater] { return !updater.isUpdating(); },
        timeout);
    // Lets signals already queued be delivered before the spies are read.
    TestSupport::settle();
    return idle;
}

} // namespace

void TestUpdateDatabase::runUpdate(UpdateDatabase &updater, QSignalSpy &finished,
                                   QSignalSpy &errors, int idleTimeout, int totalTimeout,
                                   const QString &urlHead) {
    // An empty urlHead means this test's server; the refused-connection row passes its own.
    updater.setUrlHead(urlHead.isEmpty() ? server.url("/dx/") : urlHead);
    updater.fileDownloader()->setTransferTimeout(idleTimeout);
    updater.fileDownloader()->setTotalTimeout(totalTimeout);
    updater.updateDatabase();
    // The request must be under way as soon as updateDatabase returns, before the event loop runs.
    QVERIFY(updater.fileDownloader()->isBusy());
    QVERIFY(waitUntilIdle(updater));
    // Exactly one outcome in all, so a caller must clear the spy of an earlier outcome before
    // running again.
    QCOMPARE(finished.size() + errors.size(), 1);
    QVERIFY(!updater.fileDownloader()->isBusy());
}

// The lastSunday column is the debug line seasonFileName logs, the last Sunday of the date's own
// month: 15 January 2026 gives 25. A starts on the last Sunday of March and B on the last Sunday
// of October; January and February belong to the previous year's B.
void TestUpdateDatabase::seasonFile_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("lastSunday");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("January") << QDate(2026, 1, 15) << 25 << "sked-b25.csv";
    QTest::newRow("February") << QDate(2026, 2, 28) << 22 << "sked-b25.csv";
    QTest::newRow("Saturday before the A change") << QDate(2026, 3, 28) << 29 << "sked-b25.csv";
    QTest::newRow("A change-over Sunday") << QDate(2026, 3, 29) << 29 << "sked-a26.csv";
    QTest::newRow("March 31") << QDate(2026, 3, 31) << 29 << "sked-a26.csv";
    QTest::newRow("June") << QDate(2026, 6, 1) << 28 << "sked-a26.csv";
    QTest::newRow("Saturday before the B change") << QDate(2026, 10, 24) << 25 << "sked-a26.csv";
    QTest::newRow("B change-over Sunday") << QDate(2026, 10, 25) << 25 << "sked-b26.csv";
    QTest::newRow("December 31") << QDate(2026, 12, 31) << 27 << "sked-b26.csv";
    // 31 October 2027 is itself the last Sunday, so the B season begins on the month's last day.
    QTest::newRow("month ending on a Sunday") << QDate(2027, 10, 31) << 31 << "sked-b27.csv";
    // The year is written by its last two digits: 1 January 2100 falls in the B season of 2099,
    // "sked-b99.csv".
    QTest::newRow("year 2100 in January") << QDate(2100, 1, 1) << 31 << "sked-b99.csv";
    // A single-digit year has no leading zero: "sked-a9.csv".
    QTest::newRow("year 2009") << QDate(2009, 7, 1) << 26 << "sked-a9.csv";
}

void TestUpdateDatabase::seasonFile() {
    QFETCH(QDate, day);
    QFETCH(int, lastSunday);
    QFETCH(QString, fileName);

    TestSupport::MessageRecorder recorder;
    QCOMPARE(UpdateDatabase::seasonFileName(day), fileName);
    QCOMPARE(recorder.lines(QtDebugMsg),
             QStringList{"last Sunday in Month: " + QString::number(lastSunday)});
}

void TestUpdateDatabase::databasePathIsInTheDataFolder() {
    // The schedule lives in the app's writable data location; the test's home is a temporary one,
    // so the path must begin with it.
    QCOMPARE(UpdateDatabase::databasePath(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/eibi.csv");
    QVERIFY(UpdateDatabase::databasePath().startsWith(TestSupport::temporaryHome()));
    QVERIFY(UpdateDatabase::databasePath().endsWith("/VOSTREL/Kelvara/eibi.csv"));
}

void TestUpdateDatabase::goodBodyIsStored_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<HttpServer::Response>("response");
    QTest::addColumn<int>("entries");

    // Each row gives the bytes expected on disk, the server's reply and the entry count the record
    // must hold.
    QTest::newRow("2000 entries") << schedule(2000) << HttpServer::ok(schedule(2000)) << 2000;
    QTest::newRow("real season") << realSeason() << HttpServer::ok(realSeason()) << 9391;
    HttpServer::Response chunked = HttpServer::ok(realSeason());
    chunked.chunked = true;
    // A chunked reply must store the same bytes as a plain one.
    QTest::newRow("chunked") << realSeason() << chunked << 9391;
    HttpServer::Response compressed = HttpServer::ok(HttpServer::gzip(realSeason()));
    compressed.headers = {{"Content-Encoding", "gzip"}};
    // The reply is gzip-compressed; the file stores the season decompressed.
    QTest::newRow("gzip") << realSeason() << compressed << 9391;
    // LF line ends, a blank line and a stray line of the kind the provider's files hold.
    QByteArray loose = realSeason().replace("\r\n", "\n");
    // A blank line and a stray line go in after the first line break at or past byte 60000; the
    // count stays 9391, so neither is counted, and the file keeps the bytes as sent, LF ends
    // included.
    loose.insert(loose.indexOf('\n', 60000) + 1, "\nnote: revised;\n");
    QTest::newRow("loose lines") << loose << HttpServer::ok(loose) << 9391;
}

void TestUpdateDatabase::goodBodyIsStored() {
    QFETCH(QByteArray, content);
    QFETCH(HttpServer::Response, response);
    QFETCH(int, entries);

    server.setResponse(seasonPath, response);
    TestSupport::MessageRecorder recorder;
    UpdateDatabase updater;
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    runUpdate(updater, finished, errors);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), content);
    QVERIFY(updater.existDatabase());
    const QString path = UpdateDatabase::databasePath();
    QVERIFY(recorder.lines(QtDebugMsg).contains("Database file path: \"" + path + "\""));
    QVERIFY(recorder.lines(QtDebugMsg).contains("Write eibi file \"" + path + "\""));
    // The logged size is that of the stored content, so for the gzip row it is the decompressed
    // size.
    QVERIFY(recorder.lines(QtDebugMsg)
                .contains(QString("Downloaded file finished \"%1\" size %2")
                              .arg(server.url(seasonPath))
                              .arg(content.size())));
    // Nothing is left beside the schedule but its record.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
             QStringList({"eibi.csv", "eibi.json"}));
    // Season and entry count are given both by the updater and by the record saved beside the
    // file.
    QCOMPARE(updater.season(), Season::of(utcToday()).code());
    QCOMPARE(updater.entries(), entries);
    const ScheduleRecord stored = ScheduleRecord::load(ScheduleRecord::pathFor(path));
    QCOMPARE(stored.season, Season::of(utcToday()).code());
    QCOMPARE(stored.entries, entries);
    // Without a clock, downloaded is the real time of the store, so it lies within a minute of
    // now.
    QVERIFY(qAbs(stored.downloaded.secsTo(QDateTime::currentDateTimeUtc())) < 60);
}

void TestUpdateDatabase::failureKeepsTheOldFile_data() {
    QTest::addColumn<HttpServer::Response>("response");
    QTest::addColumn<QString>("message");

    // Even in the shape of a schedule, 8191 bytes are refused on size, with a message of their
    // own.
    QTest::newRow("8191 bytes") << HttpServer::ok(body(8191))
                                << "Error download file ... size is too small!";
    HttpServer::Response notFound = HttpServer::notFound();
    // The body is a schedule, yet the 404 status alone decides.
    notFound.body = body(9000);
    QTest::newRow("404")
        << notFound << "Error download file ... Error transferring %1 - server replied: Not Found";
    HttpServer::Response serverError = notFound;
    serverError.status = 500;
    serverError.reason = "Internal Server Error";
    QTest::newRow("500")
        << serverError
        << "Error download file ... Error transferring %1 - server replied: Internal Server Error";
    HttpServer::Response cut = HttpServer::ok(body(200000));
    cut.closeMidBody = true;
    // The server closes the connection before the body's end.
    QTest::newRow("closed mid-body") << cut << "Error download file ... Connection closed";
    HttpServer::Response silent;
    silent.silent = true;
    // This row uses an idle time-out of 100 ms, which the message gives as 0.1 s.
    QTest::newRow("no answer") << silent
                               << "Error download file ... The server sent nothing for 0.1 s";
    HttpServer::Response malformed;
    malformed.raw = "this is not HTTP at all\r\n\r\n" + body(9000);
    QTest::newRow("malformed") << malformed
                               << "Error download file ... The server's reply is not HTTP";
    // Run against a port nothing listens on; the test handles this row apart.
    QTest::newRow("connection refused")
        << HttpServer::Response() << "Error download file ... Connection refused";

    // The messages without the "Error download file ... " prefix come from the check of the
    // content; the test does not require the downloader's error() to be -1 after them.
    const QString notSchedule = "The server did not send a schedule";
    QByteArray page = "<!DOCTYPE html>\n<html><head><title>Sign in</title></head><body>\n";
    while (page.size() < 40000)
        page += "<p>Please accept the terms of use; then connect.</p>\n";
    page += "</body></html>\n";
    // A sign-in page sent with status 200 and over 40000 bytes is large enough but is not a
    // schedule.
    QTest::newRow("HTML 200") << HttpServer::ok(page) << notSchedule;
    HttpServer::Response elsewhere;
    elsewhere.status = 302;
    elsewhere.reason = "Found";
    elsewhere.headers = {
        {"Location", server.url("/elsewhere.csv").replace("127.0.0.1", "localhost").toLatin1()}};
    QTest::newRow("cross-host redirect")
        << elsewhere << "Error download file ... Redirected to another host: localhost";
    HttpServer::Response cutNoLength = HttpServer::ok(realSeason());
    cutNoLength.noLength = true;
    cutNoLength.cutAfter = realSeason().size() / 2;
    // Without a length, a cut in the middle of a line is refused as no schedule; a cut at a line
    // break, below, gets its own message.
    QTest::newRow("cut body without length") << cutNoLength << notSchedule;
    QByteArray damaged = HttpServer::gzip(realSeason());
    // Flips sixteen bytes in the middle of the compressed data.
    for (int i = damaged.size() / 2; i < damaged.size() / 2 + 16; ++i)
        damaged[i] = char(damaged[i] ^ 0x5a);
    HttpServer::Response corrupt = HttpServer::ok(damaged);
    corrupt.headers = {{"Content-Encoding", "gzip"}};
    QTest::newRow("corrupt gzip") << corrupt
                                  << "Error download file ... The compressed reply is damaged";
    HttpServer::Response cutGzip = HttpServer::ok(HttpServer::gzip(realSeason()));
    cutGzip.headers = {{"Content-Encoding", "gzip"}};
    cutGzip.noLength = true;
    // The compressed body ends 100 bytes early, with no length to show the loss.
    cutGzip.cutAfter = cutGzip.body.size() - 100;
    QTest::newRow("cut gzip without length")
        << cutGzip << "Error download file ... The compressed reply is damaged";
    // Shaped as a schedule all the way, so that only the size limit can stop it.
    const QByteArray line = "6000;0000-0100;;D;Station;E;Eu;;1;;\r\n";
    HttpServer::Response bomb =
        HttpServer::ok(HttpServer::gzip(header + line.repeated(40 * 1024 * 1024 / line.size())));
    bomb.headers = {{"Content-Encoding", "gzip"}};
    const QString tooLarge = "Error download file ... The reply is larger than 32 MB";
    QTest::newRow("gzip bomb") << bomb << tooLarge;
    // Its header comes round again every season's worth of lines: one stray line in 9,392.
    HttpServer::Response endless = HttpServer::ok(realSeason());
    endless.endless = true;
    // The real season sent again and again; since it looks like a schedule throughout, only the
    // size limit stops it.
    QTest::newRow("endless body") << endless << tooLarge;
    HttpServer::Response announced = endless;
    announced.headers = {{"Content-Length", "2147483648"}};
    // An announced Content-Length of 2^31 bytes ends with the same message as a body that grows
    // past the limit.
    QTest::newRow("over-size body") << announced << tooLarge;
    HttpServer::Response trickle = HttpServer::ok(realSeason());
    trickle.trickleMs = 10;
    // This row's total time-out is 300 ms, given as 0.3 s in the message.
    QTest::newRow("trickle") << trickle
                             << "Error download file ... The transfer took longer than 0.3 s";
    HttpServer::Response unknown = HttpServer::ok(realSeason());
    // The "br" encoding is not decoded, so the reply is refused.
    unknown.headers = {{"Content-Encoding", "br"}};
    QTest::newRow("unknown encoding")
        << unknown << "Error download file ... The reply uses an unknown encoding: br";

    // Parts of a season, each a schedule in shape.
    HttpServer::Response cutAtLineBreak = HttpServer::ok(realSeason());
    cutAtLineBreak.noLength = true;
    // 80 % of the season ending at a line break, with no length: a schedule in shape, refused
    // because nothing shows it is whole.
    cutAtLineBreak.cutAfter = seasonPart(0.8).size();
    QTest::newRow("cut at a line break, no length")
        << cutAtLineBreak
        << "The server's reply may be cut short: it gave no length and ended with the connection";
    const QByteArray part = seasonPart(0.6);
    HttpServer::Response shortLength = HttpServer::ok(realSeason());
    // The length announced is that of 60 % of the season while the whole is sent; the bytes beyond
    // the announced length are an error.
    shortLength.headers = {{"Content-Length", QByteArray::number(part.size())}};
    QTest::newRow("short length") << shortLength
                                  << QString("Error download file ... The server sent more than "
                                             "the %1 bytes it announced")
                                         .arg(part.size());
    HttpServer::Response partial = HttpServer::ok(part);
    partial.status = 206;
    partial.reason = "Partial Content";
    QTest::newRow("206") << partial
                         << "Error download file ... The server answered with status 206 "
                            "instead of the file";
    // A tenth of the season, ending at a line break, has fewer entries than the 2000 a season
    // needs.
    QTest::newRow("a tenth") << HttpServer::ok(seasonPart(0.1))
                             << QString("The server did not send a whole schedule (entries: %1, "
                                        "a season has at least 2000)")
                                    .arg(entriesOf(seasonPart(0.1)));
    QTest::newRow("1999 entries") << HttpServer::ok(schedule(1999))
                                  << "The server did not send a whole schedule (entries: 1999, a "
                                     "season has at least 2000)";
    // 5000 empty lines add bytes but no entries, so the count is 1.
    QTest::newRow("blank padding")
        << HttpServer::ok(schedule(1) + QByteArray("\r\n").repeated(5000))
        << "The server did not send a whole schedule (entries: 1, a season has at least 2000)";
    // Eleven fields with a number first, as the old check wanted, and nothing else right.
    QByteArray garbage = header;
    for (int i = 0; i < 1744; ++i)
        garbage += QByteArray::number(i) + ";x" + QByteArray::number(i) + ";;;;;;;;;\r\n";
    QTest::newRow("garbage lines") << HttpServer::ok(garbage) << notSchedule;
    // One 1 MiB station field after the whole real season: a single line over 4096 bytes refuses
    // the entire reply.
    QTest::newRow("a 1 MiB field")
        << HttpServer::ok(realSeason() + "26100;0000-2400;;GRC;" + QByteArray(1 << 20, 'N') +
                          ";E;Eu;;1;;\r\n")
        << "The server did not send a schedule: a line is longer than 4096 bytes";
    HttpServer::Response flood = HttpServer::ok(realSeason());
    flood.chunked = true;
    flood.endless = true;
    // The same size limit stops an endless chunked body.
    QTest::newRow("fast chunked flood") << flood << tooLarge;
    HttpServer::Response cutChunked = HttpServer::ok(realSeason());
    cutChunked.chunked = true;
    cutChunked.cutAfter = realSeason().size() / 2;
    // A chunked body cut half way, with no closing chunk, is reported as a closed connection.
    QTest::newRow("cut chunked") << cutChunked << "Error download file ... Connection closed";
    HttpServer::Response loop;
    loop.status = 302;
    loop.reason = "Found";
    // mid(4) drops "/dx/" from the path and it is put back, so the redirect points at the very
    // path that was asked for.
    loop.headers = {{"Location", "/dx/" + seasonPath.mid(4).toLatin1()}};
    QTest::newRow("redirect loop")
        << loop << "Error download file ... The server redirects in a loop";
}

void TestUpdateDatabase::failureKeepsTheOldFile() {
    QFETCH(HttpServer::Response, response);
    QFETCH(QString, message);

    UpdateDatabase updater;
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    // The rows that wait for a time-out wait for a short one; for the others, time-outs far
    // beyond any passing run.
    const int idleTimeout = response.silent ? 100 : 10000;
    const int totalTimeout = response.trickleMs > 0 ? 300 : 20000;
    if (QTest::currentDataTag() == QLatin1String("connection refused")) {
        // Listening on port 0 gets a free port from the system; once the server is closed nothing
        // listens there, so the connection is refused.
        QTcpServer closedPort;
        QVERIFY(closedPort.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closedPort.serverPort();
        closedPort.close();
        runUpdate(updater, finished, errors, idleTimeout, totalTimeout,
                  QString("http://127.0.0.1:%1/dx/").arg(port));
    } else {
        server.setResponse(seasonPath, response);
        // What a redirect to another host would bring: a good schedule.
        server.setResponse("/elsewhere.csv", HttpServer::ok(realSeason()));
        // Taken before the run so that only this row's requests count.
        const int elsewhere = server.requestCount("/elsewhere.csv");
        runUpdate(updater, finished, errors, idleTimeout, totalTimeout);
        QCOMPARE(server.requestCount("/elsewhere.csv"), elsewhere);
    }
    QCOMPARE(finished.size(), 0);
    QCOMPARE(errors.size(), 1);
    // The season URL fills "%1" in the messages that have it; the others stay as they are.
    QCOMPARE(errors.first().first().toString(), message.arg(server.url(seasonPath)));
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), oldSchedule);
    const QString folder = QFileInfo(UpdateDatabase::databasePath()).absolutePath();
    // Only the old schedule is left: no record and no partial file.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"eibi.csv"});
    QVERIFY(!updater.fileDownloader()->isBusy());
    // Failures of the download itself, other than a body too small, leave the downloader's error()
    // at -1.
    if (message.startsWith("Error download file ... ") && !message.endsWith("too small!"))
        QCOMPARE(updater.fileDownloader()->error(), -1);
}

void TestUpdateDatabase::failureThenSuccess() {
    // One updater for three runs: its downloader's state must follow the last run.
    UpdateDatabase updater;
    FileDownloader *downloader = updater.fileDownloader();
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);

    server.setResponse(seasonPath, HttpServer::ok(schedule(2000)));
    runUpdate(updater, finished, errors);
    // bodySize is the size of the whole body just received.
    QCOMPARE(downloader->bodySize(), schedule(2000).size());
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), schedule(2000));

    server.setResponse(seasonPath, HttpServer::notFound());
    // runUpdate wants one outcome in all, so the earlier finished is cleared before the failing
    // run, and the error before the last run.
    finished.clear();
    runUpdate(updater, finished, errors);
    // After a failure error() is -1 with a text; after the success below it is 0 with none, so
    // nothing of the failure carries over.
    QCOMPARE(downloader->error(), -1);
    QVERIFY(!downloader->errorString().isEmpty());
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), schedule(2000));

    server.setResponse(seasonPath, HttpServer::ok(schedule(2100)));
    errors.clear();
    runUpdate(updater, finished, errors);
    QCOMPARE(downloader->error(), 0);
    QVERIFY(downloader->errorString().isEmpty());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), schedule(2100));
}

void TestUpdateDatabase::secondRequestWhileBusyIsDropped() {
    server.setResponse(seasonPath, HttpServer::ok(schedule(2000)));
    const int before = server.requestCount(seasonPath);

    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    TestSupport::MessageRecorder recorder;
    // The reply can only come through the event loop: the first request is under way at the
    // second call.
    updater.updateDatabase();
    // The second call comes before the event loop runs, while the first request is under way; it
    // only logs a warning.
    updater.updateDatabase();
    QCOMPARE(recorder.lines(QtWarningMsg), QStringList{"File downloader busy ..."});
    QVERIFY(waitUntilIdle(updater));
    // No second request is under way, and no second outcome came.
    QVERIFY(!updater.isUpdating());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(errors.size(), 0);
    // Exactly one request reached the server.
    QCOMPARE(server.requestCount(seasonPath) - before, 1);
}

void TestUpdateDatabase::cancelKeepsTheOldFile_data() {
    QTest::addColumn<bool>("sizeKnown");
    QTest::newRow("size known") << true;
    QTest::newRow("size unknown") << false;
}

void TestUpdateDatabase::cancelKeepsTheOldFile() {
    QFETCH(bool, sizeKnown);
    // A part of the file, then nothing: the transfer stays under way until the cancel.
    HttpServer::Response stalled = HttpServer::ok(body(20000));
    // The server sends the first 9000 of the 20000 bytes, then holds the connection open.
    stalled.holdAfter = 9000;
    stalled.noLength = !sizeKnown;
    server.setResponse(seasonPath, stalled);
    const QDir folder = QFileInfo(UpdateDatabase::databasePath()).absoluteDir();
    const QStringList filesBefore = folder.entryList(QDir::Files | QDir::Hidden);

    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    QSignalSpy notices(&updater, &UpdateDatabase::notice);
    QSignalSpy cancelled(&updater, &UpdateDatabase::cancelled);
    updater.updateDatabase();
    QCOMPARE(updater.bytesReceived(), 0);
    // Before any reply the total is unknown, -1.
    QCOMPARE(updater.bytesTotal(), -1);
    QVERIFY(TestSupport::waitUntil(&updater, &UpdateDatabase::progressChanged,
                                   [&updater] { return updater.bytesReceived() >= 9000; }));
    QCOMPARE(updater.bytesReceived(), 9000);
    // The total is the announced length when there is one; without it, it stays -1.
    QCOMPARE(updater.bytesTotal(), sizeKnown ? 20000 : -1);
    QVERIFY(updater.isUpdating());

    // A cancel leads only to cancelled: no error, no notice and no failed quiet update.
    updater.cancel();
    QVERIFY(waitUntilIdle(updater));
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(notices.size(), 0);
    QCOMPARE(finished.size(), 0);
    QVERIFY(!updater.quietUpdateFailed());
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), oldSchedule);
    // Nothing half-written is left beside it.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), filesBefore);
    // A cancel with nothing under way does nothing.
    updater.cancel();
    TestSupport::settle();
    QCOMPARE(cancelled.size(), 1);
}

void TestUpdateDatabase::missingFoldersAreCreated() {
    // The whole data home is removed, so every folder down to the data folder must be made again.
    QDir(qEnvironmentVariable("XDG_DATA_HOME")).removeRecursively();
    QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_DATA_HOME")));
    server.setResponse(seasonPath, HttpServer::ok(schedule(2000)));
    UpdateDatabase updater;
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    runUpdate(updater, finished, errors);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), schedule(2000));
}

void TestUpdateDatabase::unwritableFolderKeepsTheOldFile() {
    // The superuser is not bound by permission bits.
    if (geteuid() == 0)
        QSKIP("File permissions do not bind the superuser; the short-write case covers the path");
    const QString folder = QFileInfo(UpdateDatabase::databasePath()).absolutePath();
    // Read and execute only: the folder can be listed, but no file can be made in it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    server.setResponse(seasonPath, HttpServer::ok(body(9000)));
    UpdateDatabase updater;
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    runUpdate(updater, finished, errors);
    // The permissions come back before the checks, since a failing QCOMPARE returns at once and
    // would leave the folder locked for later tests.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().first().toString().startsWith("Error open file ... "),
             qPrintable(errors.first().first().toString()));
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), oldSchedule);
}

void TestUpdateDatabase::shortWriteKeepsTheOldFile() {
    // The file-size limit makes the disk refuse part of the body, whoever runs the test.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    // Only 10000 bytes of the 20000-byte body can be written, so the store fails half way.
    limited.rlim_cur = 10000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const QString failure =
        UpdateDatabase::storeSchedule(UpdateDatabase::databasePath(), body(20000));
    // The old limit comes back before any check, so a failed check cannot leave it in force.
    setrlimit(RLIMIT_FSIZE, &previous);
    // The message gives the bytes written against the bytes to write, 10000 of 20000.
    QCOMPARE(failure, "Error write file ... 10000 - 20000");
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), oldSchedule);
    const QString folder = QFileInfo(UpdateDatabase::databasePath()).absolutePath();
    // No partial file is left beside the schedule.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"eibi.csv"});
}

void TestUpdateDatabase::killedWriterLeavesOldOrNewFile() {
    const QString path = UpdateDatabase::databasePath();
    // What a complete run of the probe with these arguments must leave: 64 MiB of 'N'.
    const QByteArray newSchedule(64 * 1024 * 1024, 'N');
    // Several delays make the kill land at different points of the write.
    for (int delay : {1, 3, 10, 40, 150}) {
        TestSupport::writeFile(path, oldSchedule);
        QProcess writer;
        writer.start(QStringLiteral(KELVARA_STORE_PROBE), {path, "64", "N"});
        QVERIFY(writer.waitForStarted());
        // The delay is timed from the probe's first output.
        QVERIFY(writer.waitForReadyRead(20000));
        QTest::qSleep(delay);
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(20000));
        const QByteArray stored = TestSupport::readFile(path);
        // Anything but the whole old or the whole new file, such as a mix or a partial file,
        // fails.
        QVERIFY2(stored == oldSchedule || stored == newSchedule,
                 qPrintable(QString("after %1 ms: %2 bytes").arg(delay).arg(stored.size())));
    }
}

namespace {

// The process's resident memory now and at its peak since the peak was last reset, in kB.
qint64 memoryFigure(const char *name) {
    // Reads the Linux status file of this process; a line "VmRSS:   12345 kB" gives 12345.
    QFile status("/proc/self/status");
    // -1 when the file cannot be opened or no line begins with name; the caller checks idle > 0.
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qstrlen(name)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

void TestUpdateDatabase::fullSpeedFloodKeepsMemoryBounded() {
    // A sender in a process of its own, not slowed by this one's event loop.
    QProcess sender;
    sender.start(QStringLiteral(KELVARA_FLOOD_SENDER), QStringList());
    QVERIFY(sender.waitForReadyRead(10000));
    // toInt gives 0 for text that is not a number, which the next check refuses.
    const int port = sender.readLine().trimmed().toInt();
    QVERIFY(port > 0);

    UpdateDatabase updater;
    updater.setUrlHead(QString("http://127.0.0.1:%1/dx/").arg(port));
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    // The peak from here on: the kernel's high-water mark reset to what is resident now.
    QFile clear("/proc/self/clear_refs");
    // Writing "5" to clear_refs resets the kernel's peak resident size, VmHWM, to what is resident
    // now; the write must take the one byte.
    QVERIFY(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1);
    clear.close();
    const qint64 idle = memoryFigure("VmRSS:");
    updater.updateDatabase();
    QVERIFY(TestSupport::waitUntil(
        &updater, &UpdateDatabase::errorHappen, [&errors] { return !errors.isEmpty(); }, 30000));
    const qint64 peak = memoryFigure("VmHWM:");
    sender.kill();
    sender.waitForFinished();

    QCOMPARE(finished.size(), 0);
    QCOMPARE(errors.first().first().toString(),
             "Error download file ... The reply is larger than 32 MB");
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), oldSchedule);
    // The peak may grow by less than 64 * 1024 kB, that is 64 MiB, while the flood runs.
    QVERIFY2(idle > 0 && peak - idle < 64 * 1024,
             qPrintable(QString("idle %1 kB, peak %2 kB").arg(idle).arg(peak)));
}

void TestUpdateDatabase::storeOld(const ScheduleRecord &record) {
    TestSupport::writeFile(UpdateDatabase::databasePath(), oldSchedule);
    const QString recordPath = ScheduleRecord::pathFor(UpdateDatabase::databasePath());
    // An earlier record is removed, so a record without a download time leaves none at all.
    QFile::remove(recordPath);
    if (record.downloaded.isValid())
        QVERIFY(record.save(recordPath));
}

void TestUpdateDatabase::waitForQuietRequest(UpdateDatabase &updater) {
    // checkSchedule starts its request at once, so isUpdating must already be true.
    QVERIFY(updater.isUpdating());
    QVERIFY(waitUntilIdle(updater));
}

namespace {

// Noon by default, well away from a change at midnight.
QDateTime utc(int year, int month, int day, int hour = 12) {
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC);
}

// A record as a fresh download leaves it: confirmed equals downloaded.
ScheduleRecord recordOf(const QString &season, const QDateTime &downloaded) {
    ScheduleRecord record;
    record.season = season;
    record.downloaded = downloaded;
    record.confirmed = downloaded;
    record.entries = 1;
    return record;
}

} // namespace

void TestUpdateDatabase::staleScheduleIsReplaced_data() {
    QTest::addColumn<ScheduleRecord>("record");
    QTest::addColumn<QDateTime>("fileTime");
    QTest::addColumn<QDateTime>("now");

    // B26 begins on Sunday 2026-10-25.
    QTest::newRow("downloaded in A26")
        << recordOf("A26", utc(2026, 9, 20)) << QDateTime() << utc(2026, 10, 26, 8);
    // Without a record, the file's modification time dates the schedule: 23:00 on 24 October is in
    // A26, and now is the first hour of B26.
    QTest::newRow("no record, file from A26")
        << ScheduleRecord() << utc(2026, 10, 24, 23) << utc(2026, 10, 25, 0);
    // The season the record names wins over its download date, which already lies in B26.
    QTest::newRow("record names another season")
        << recordOf("A26", utc(2026, 10, 25, 6)) << QDateTime() << utc(2026, 10, 27);
}

void TestUpdateDatabase::staleScheduleIsReplaced() {
    QFETCH(ScheduleRecord, record);
    QFETCH(QDateTime, fileTime);
    QFETCH(QDateTime, now);

    storeOld(record);
    // A modification time is set only in the row without a record.
    if (fileTime.isValid()) {
        QFile file(UpdateDatabase::databasePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(fileTime, QFileDevice::FileModificationTime));
    }
    server.setResponse("/dx/sked-b26.csv", HttpServer::ok(realSeason()));
    const int before = server.requestCount("/dx/sked-b26.csv");

    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    // The clock is fixed to now, so the season and the download date follow it.
    updater.setClock([now] { return now; });
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    QSignalSpy notices(&updater, &UpdateDatabase::notice);
    QSignalSpy state(&updater, &UpdateDatabase::stateChanged);
    // As the product starts it.
    updater.keepCurrent(0);
    QVERIFY(!updater.isUpdating());
    // Waits for at least two state changes, the request starting and ending, and an idle updater.
    QVERIFY(TestSupport::waitUntil(&updater, &UpdateDatabase::stateChanged,
                                   [&] { return state.size() >= 2 && !updater.isUpdating(); }));
    TestSupport::settle();

    QCOMPARE(server.requestCount("/dx/sked-b26.csv") - before, 1);
    // A file of another season is fetched whole, not asked about.
    const QList<QByteArray> sent = server.lastRequestHeaders("/dx/sked-b26.csv");
    // No conditional header of any kind was sent.
    QVERIFY(!sent.join('\n').contains("If-"));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(notices.size(), 0);
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), realSeason());
    QCOMPARE(updater.season(), "B26");
    // downloaded comes from the clock, not the real time.
    QCOMPARE(updater.downloaded(), now);
    QCOMPARE(updater.entries(), 9391);
    QVERIFY(!updater.quietUpdateFailed());
}

void TestUpdateDatabase::freshScheduleMakesNoRequest() {
    // Downloaded at noon on 2 November, checked at 23:00 on 8 November: under a week, so Fresh.
    storeOld(recordOf("B26", utc(2026, 11, 2)));
    const int before = server.requestCount("/dx/sked-b26.csv");
    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    updater.setClock([] { return utc(2026, 11, 8, 23); });
    QSignalSpy state(&updater, &UpdateDatabase::stateChanged);
    updater.checkSchedule();
    // A request is under way from the moment it is made; none is, and none was queued.
    QVERIFY(!updater.isUpdating());
    TestSupport::settle();
    QVERIFY(!updater.isUpdating());
    QCOMPARE(server.requestCount("/dx/sked-b26.csv"), before);
    // Not even one state change.
    QCOMPARE(state.size(), 0);
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), oldSchedule);
}

void TestUpdateDatabase::notModifiedKeepsTheFile() {
    ScheduleRecord record = recordOf("B26", utc(2026, 11, 2));
    record.entityTag = "\"5f2a-61c\"";
    record.lastModified = "Sun, 01 Nov 2026 09:30:00 GMT";
    storeOld(record);
    HttpServer::Response notModified;
    notModified.status = 304;
    notModified.reason = "Not Modified";
    server.setResponse("/dx/sked-b26.csv", notModified);
    const int before = server.requestCount("/dx/sked-b26.csv");

    QDateTime now = utc(2026, 11, 10);
    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    // The clock reads now by reference, so the loop below can move time on.
    updater.setClock([&now] { return now; });
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    updater.checkSchedule();
    waitForQuietRequest(updater);

    QCOMPARE(server.requestCount("/dx/sked-b26.csv") - before, 1);
    const QList<QByteArray> sent = server.lastRequestHeaders("/dx/sked-b26.csv");
    // Both validators of the record go into the request.
    QVERIFY(sent.contains("If-None-Match: \"5f2a-61c\""));
    QVERIFY(sent.contains("If-Modified-Since: Sun, 01 Nov 2026 09:30:00 GMT"));
    QCOMPARE(finished.size(), 0);
    QVERIFY(!updater.quietUpdateFailed());
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), oldSchedule);
    const ScheduleRecord stored =
        ScheduleRecord::load(ScheduleRecord::pathFor(UpdateDatabase::databasePath()));
    QCOMPARE(stored.downloaded, record.downloaded);
    // The 304 moves confirmed to now; the download date stays.
    QCOMPARE(stored.confirmed, now);

    // Confirmed counts as fresh: a week on, still no request, on any day.
    for (int day = 1; day <= 7; ++day) {
        now = utc(2026, 11, 10 + day);
        updater.checkSchedule();
        QVERIFY(!updater.isUpdating());
    }
    QCOMPARE(server.requestCount("/dx/sked-b26.csv") - before, 1);
}

void TestUpdateDatabase::quietFailureLeavesAStateAndRetries() {
    storeOld(recordOf("A26", utc(2026, 9, 20)));
    server.setResponse("/dx/sked-b26.csv", HttpServer::notFound());
    const int before = server.requestCount("/dx/sked-b26.csv");

    // 01:00 on the B change-over day: the A26 record calls for B26, and the server answers 404.
    QDateTime now = utc(2026, 10, 25, 1);
    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    updater.setClock([&now] { return now; });
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    TestSupport::MessageRecorder recorder;
    updater.checkSchedule();
    waitForQuietRequest(updater);
    QVERIFY(updater.quietUpdateFailed());
    // A quiet failure emits no errorHappen.
    QCOMPARE(errors.size(), 0);
    QCOMPARE(updater.season(), "A26");
    QVERIFY(recorder.lines(QtWarningMsg)
                .contains("Schedule not updated \"Error download file ... Error transferring " +
                          server.url("/dx/sked-b26.csv") + " - server replied: Not Found\""));

    // One quiet request a day, also over a restart.
    now = utc(2026, 10, 25, 23);
    updater.checkSchedule();
    // A new instance asks nothing on the same day either, so the day's limit is kept outside the
    // object.
    UpdateDatabase restarted;
    restarted.setUrlHead(server.url("/dx/"));
    restarted.setClock([&now] { return now; });
    restarted.checkSchedule();
    QVERIFY(!updater.isUpdating());
    QVERIFY(!restarted.isUpdating());
    TestSupport::settle();
    QCOMPARE(server.requestCount("/dx/sked-b26.csv") - before, 1);

    // The quiet line's retry asks at once, and success clears the state.
    server.setResponse("/dx/sked-b26.csv", HttpServer::ok(realSeason()));
    // retry asks at once, past the daily limit.
    updater.retry();
    waitForQuietRequest(updater);
    QCOMPARE(server.requestCount("/dx/sked-b26.csv") - before, 2);
    QVERIFY(!updater.quietUpdateFailed());
    QCOMPARE(errors.size(), 0);
    QCOMPARE(updater.season(), "B26");
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), realSeason());
}

void TestUpdateDatabase::usersRequestReportsTheOutcome() {
    storeOld(recordOf("A26", utc(2026, 6, 1)));
    server.setResponse("/dx/sked-a26.csv", HttpServer::ok(realSeason()));
    UpdateDatabase updater;
    // No setUrlHead here: runUpdate points the updater at the server's /dx/. 13 June 2026 is in
    // A26.
    updater.setClock([] { return utc(2026, 6, 13); });
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    QSignalSpy notices(&updater, &UpdateDatabase::notice);
    // notices is passed where runUpdate expects finished, so its one-outcome check counts the
    // notice; finished is checked apart.
    runUpdate(updater, notices, errors);
    QCOMPARE(notices.size(), 1);
    // The count is written with an English thousands separator.
    QCOMPARE(notices.first().first().toString(), "Updated: A26, 9,391 entries");
    QCOMPARE(finished.size(), 1);
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), realSeason());
    // The stored file was of this season, and still the whole file was asked for.
    QVERIFY(!server.lastRequestHeaders("/dx/sked-a26.csv").join('\n').contains("If-"));

    // A 304 to a request that asked for none confirms nothing.
    HttpServer::Response notModified;
    notModified.status = 304;
    notModified.reason = "Not Modified";
    server.setResponse("/dx/sked-a26.csv", notModified);
    notices.clear();
    finished.clear();
    // The spies of the first run's outcome were cleared, so runUpdate sees only this run's error.
    runUpdate(updater, notices, errors);
    QCOMPARE(notices.size(), 0);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(),
             "Error download file ... The server answered with status 304 instead of the file");
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), realSeason());
}

void TestUpdateDatabase::seasonFollowsTheUtcDate() {
    // 01:00 on the B change-over Sunday three hours east of Greenwich is still Saturday in UTC.
    const QDateTime eastern(QDate(2026, 10, 25), QTime(1, 0), Qt::OffsetFromUTC, 3 * 3600);
    server.setResponse("/dx/sked-a26.csv", HttpServer::ok(realSeason()));
    const int before = server.requestCount("/dx/sked-a26.csv");
    UpdateDatabase updater;
    updater.setClock([eastern] { return eastern; });
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    runUpdate(updater, finished, errors);
    QCOMPARE(server.requestCount("/dx/sked-a26.csv") - before, 1);
    QCOMPARE(updater.season(), "A26");
}

void TestUpdateDatabase::freshness_data() {
    QTest::addColumn<ScheduleRecord>("record");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<ScheduleFreshness::Need>("need");

    const QDateTime now = utc(2026, 11, 20);
    // Five days old is Fresh; eight days old, the next row, calls for revalidation.
    QTest::newRow("this season, recent")
        << recordOf("B26", utc(2026, 11, 15)) << now << ScheduleFreshness::Fresh;
    QTest::newRow("this season, a week old")
        << recordOf("B26", utc(2026, 11, 12)) << now << ScheduleFreshness::Revalidate;
    // A record of an earlier season, or none at all, calls for a new file.
    QTest::newRow("earlier season")
        << recordOf("A26", utc(2026, 9, 1)) << now << ScheduleFreshness::Replace;
    QTest::newRow("nothing known") << ScheduleRecord() << now << ScheduleFreshness::Replace;
    // A clock set back across the change-over: the newer schedule stays.
    QTest::newRow("later season") << recordOf("A27", utc(2027, 4, 1)) << now
                                  << ScheduleFreshness::Fresh;
    ScheduleRecord noSeason = recordOf("", utc(2027, 4, 1));
    // A download date in the future with no season is not trusted, so the file is replaced.
    QTest::newRow("downloaded in the future, no season")
        << noSeason << now << ScheduleFreshness::Replace;
    // Of this season but dated in the future: asked about again rather than replaced.
    QTest::newRow("downloaded in the future, this season")
        << recordOf("B26", utc(2027, 1, 5)) << now << ScheduleFreshness::Revalidate;
    ScheduleRecord confirmedLater = recordOf("B26", utc(2026, 11, 2));
    confirmedLater.confirmed = utc(2030, 1, 1);
    // A confirmation dated in the future is not taken as fresh.
    QTest::newRow("confirmed in the future")
        << confirmedLater << now << ScheduleFreshness::Revalidate;
}

void TestUpdateDatabase::freshness() {
    QFETCH(ScheduleRecord, record);
    QFETCH(QDateTime, now);
    QFETCH(ScheduleFreshness::Need, need);
    QCOMPARE(ScheduleFreshness::need(record, now), need);
}

void TestUpdateDatabase::halfASeasonIsRefused_data() {
    QTest::addColumn<QString>("storedSeason");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("taken");

    QTest::newRow("same season, the user's request") << "B26" << false << false;
    QTest::newRow("same season, the weekly check") << "B26" << true << false;
    QTest::newRow("the season before") << "A26" << false << true;
}

void TestUpdateDatabase::halfASeasonIsRefused() {
    QFETCH(QString, storedSeason);
    QFETCH(bool, quiet);
    QFETCH(bool, taken);

    // The stored schedule is a whole season of 9,391 entries; the server sends 45 % of one.
    const QByteArray stored = realSeason().replace("Voice of", "Old voice of");
    TestSupport::writeFile(UpdateDatabase::databasePath(), stored);
    ScheduleRecord record = recordOf(storedSeason, utc(2026, 11, 2));
    // For A26 the download date moves into A26, so the record is of the season before.
    if (storedSeason == "A26")
        record.downloaded = utc(2026, 9, 2);
    // The record claims a whole season; the part sent is measured against this figure.
    record.entries = 9391;
    QVERIFY(record.save(ScheduleRecord::pathFor(UpdateDatabase::databasePath())));
    const QByteArray part = seasonPart(0.45);
    server.setResponse("/dx/sked-b26.csv", HttpServer::ok(part));

    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    updater.setClock([] { return utc(2026, 11, 20); });
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    TestSupport::MessageRecorder recorder;
    // The record is eighteen days old on 20 November, so the quiet check makes a request.
    if (quiet) {
        updater.checkSchedule();
        waitForQuietRequest(updater);
    } else {
        runUpdate(updater, finished, errors);
    }
    const QString refused = QString("The server's schedule has %1 entries, fewer than half of the "
                                    "stored one's 9391")
                                .arg(entriesOf(part));
    // When the season changes, the smaller file is taken: the half test holds only within one
    // season.
    if (taken) {
        QCOMPARE(finished.size(), 1);
        QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), part);
        return;
    }
    QCOMPARE(finished.size(), 0);
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), stored);
    if (quiet) {
        QCOMPARE(errors.size(), 0);
        QVERIFY(updater.quietUpdateFailed());
        QVERIFY(recorder.lines(QtWarningMsg).contains("Schedule not updated \"" + refused + "\""));
    } else {
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), refused);
    }
}

void TestUpdateDatabase::seasonNeverGoesBackQuietly() {
    // B26 is stored; the clock says A26 (set back), then moves on to the next day.
    storeOld(recordOf("B26", utc(2026, 11, 2)));
    server.setResponse("/dx/sked-a26.csv", HttpServer::ok(realSeason()));
    const int before = server.requestCount("/dx/sked-a26.csv");
    QDateTime now = utc(2026, 10, 20);
    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    updater.setClock([&now] { return now; });
    QSignalSpy state(&updater, &UpdateDatabase::stateChanged);
    updater.checkSchedule();
    // No request at all, not even through retry or on the next day.
    QVERIFY(!updater.isUpdating());
    updater.retry();
    QVERIFY(!updater.isUpdating());
    now = now.addDays(1);
    updater.checkSchedule();
    QVERIFY(!updater.isUpdating());
    QCOMPARE(state.size(), 0);
    QCOMPARE(server.requestCount("/dx/sked-a26.csv"), before);
    QCOMPARE(updater.season(), "B26");
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), oldSchedule);

    // The user may still ask for the season the clock names.
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    // The user's request still fetches A26 and replaces the stored B26.
    runUpdate(updater, finished, errors);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(updater.season(), "A26");
}

void TestUpdateDatabase::futureDownloadDateIsCheckedAgain() {
    // Downloaded in 2031 while the clock says 2026.
    ScheduleRecord record = recordOf("B26", utc(2031, 1, 1));
    record.entityTag = "\"abc\"";
    storeOld(record);
    HttpServer::Response notModified;
    notModified.status = 304;
    notModified.reason = "Not Modified";
    server.setResponse("/dx/sked-b26.csv", notModified);
    const int before = server.requestCount("/dx/sked-b26.csv");
    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    updater.setClock([] { return utc(2026, 11, 20); });
    updater.checkSchedule();
    waitForQuietRequest(updater);
    QCOMPARE(server.requestCount("/dx/sked-b26.csv") - before, 1);
    // Asked by the tag alone: a date in the future would make any server say "not modified".
    const QList<QByteArray> sent = server.lastRequestHeaders("/dx/sked-b26.csv");
    QVERIFY(sent.contains("If-None-Match: \"abc\""));
    QVERIFY(!sent.join('\n').contains("If-Modified-Since"));
    QVERIFY(!updater.quietUpdateFailed());

    // No record, and the file dated in the future: replaced at the first look.
    storeOld(ScheduleRecord());
    QFile file(UpdateDatabase::databasePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The file's modification time lies in the future.
    QVERIFY(file.setFileTime(utc(2031, 1, 1), QFileDevice::FileModificationTime));
    file.close();
    server.setResponse("/dx/sked-b26.csv", HttpServer::ok(realSeason()));
    UpdateDatabase restarted;
    restarted.setUrlHead(server.url("/dx/"));
    restarted.setClock([] { return utc(2026, 11, 20); });
    restarted.checkSchedule();
    waitForQuietRequest(restarted);
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), realSeason());
}

void TestUpdateDatabase::unwritableRecordStillLimitsRequests() {
    storeOld(recordOf("A26", utc(2026, 9, 20)));
    // A folder where the record goes: no one, the superuser included, can write it.
    const QString recordPath = ScheduleRecord::pathFor(UpdateDatabase::databasePath());
    QFile::remove(recordPath);
    // A folder at the record's path makes the record unwritable.
    QVERIFY(QDir().mkpath(recordPath));
    server.setResponse("/dx/sked-b26.csv", HttpServer::notFound());
    const int before = server.requestCount("/dx/sked-b26.csv");

    QDateTime now = utc(2026, 11, 20, 8);
    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    updater.setClock([&now] { return now; });
    QSignalSpy notices(&updater, &UpdateDatabase::notice);
    updater.checkSchedule();
    // The first request, at 08:00, ends with a 404.
    waitForQuietRequest(updater);
    now = utc(2026, 11, 20, 20);
    // At 20:00 the same day, even with no record written, no second request is made.
    updater.lookAgain();
    updater.checkSchedule();
    QVERIFY(!updater.isUpdating());
    QCOMPARE(server.requestCount("/dx/sked-b26.csv") - before, 1);
    // The next day asks again; the user is told only once.
    now = utc(2026, 11, 21, 8);
    updater.checkSchedule();
    waitForQuietRequest(updater);
    QCOMPARE(server.requestCount("/dx/sked-b26.csv") - before, 2);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().first().toString(),
             "Kelvara cannot write " + recordPath +
                 ", so it looks for a new schedule at every start (once a day while it runs).");
    QDir(recordPath).removeRecursively();
}

void TestUpdateDatabase::validatorsAreKeptOnlyClean_data() {
    QTest::addColumn<QByteArray>("entityTag");
    QTest::addColumn<QByteArray>("lastModified");
    QTest::addColumn<bool>("kept");

    QTest::newRow("clean") << QByteArray("W/\"5f2a-61c\"")
                           << QByteArray("Sun, 01 Nov 2026 09:30:00 GMT") << true;
    // 300-byte values count as too long.
    QTest::newRow("too long") << QByteArray(300, 'e') << QByteArray(300, 'm') << false;
    QTest::newRow("control characters")
        << QByteArray("\"a\"\x01") << QByteArray("Sun, 01 Nov 2026\t09:30:00 GMT") << false;
    QTest::newRow("beyond ASCII") << QByteArray("\"\xc3\xa9\"")
                                  << QByteArray("Sun, 01 Nov 2026 09:30:00 GMT\xff") << false;
}

void TestUpdateDatabase::validatorsAreKeptOnlyClean() {
    QFETCH(QByteArray, entityTag);
    QFETCH(QByteArray, lastModified);
    QFETCH(bool, kept);

    // From the server's reply.
    HttpServer::Response reply = HttpServer::ok(realSeason());
    reply.headers = {{"ETag", entityTag}, {"Last-Modified", lastModified}};
    server.setResponse(seasonPath, reply);
    {
        UpdateDatabase updater;
        QSignalSpy finished(&updater, &UpdateDatabase::finished);
        QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
        runUpdate(updater, finished, errors);
        QCOMPARE(finished.size(), 1);
        // An unclean validator is dropped from the record; in each row both are clean or both are
        // not.
        QCOMPARE(updater.scheduleRecord().entityTag, kept ? entityTag : QByteArray());
        QCOMPARE(updater.scheduleRecord().lastModified, kept ? lastModified : QByteArray());
    }

    // From a record written by hand, with a line break that would start a header of its own.
    ScheduleRecord record = recordOf("B26", utc(2026, 11, 2));
    // The kept rows use the clean values; the others add a CRLF and a header line of their own.
    record.entityTag = kept ? entityTag : entityTag + "\r\nX-Injected: 1";
    record.lastModified = kept ? lastModified : lastModified + "\r\nX-Injected: 1";
    storeOld(record);
    HttpServer::Response notModified;
    notModified.status = 304;
    notModified.reason = "Not Modified";
    server.setResponse("/dx/sked-b26.csv", notModified);
    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    updater.setClock([] { return utc(2026, 11, 20); });
    updater.checkSchedule();
    waitForQuietRequest(updater);
    const QByteArray sent = server.lastRequestHeaders("/dx/sked-b26.csv").join('\n');
    QVERIFY(!sent.contains("X-Injected"));
    // Clean validators go out as conditional headers; unclean ones are not sent at all.
    QCOMPARE(sent.contains("If-None-Match: " + entityTag), kept);
    QCOMPARE(sent.contains("If-Modified-Since: " + lastModified), kept);
}

void TestUpdateDatabase::failureInPlainWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("explained");

    // A download failure is explained as what went wrong, that the stored schedule was kept, the
    // advice and the details.
    const QString offline = "Error download file ... Host www.eibispace.de not found";
    QTest::newRow("offline") << offline << true
                             << "The schedule could not be downloaded.\n\n"
                                "The stored schedule was kept.\n\n"
                                "Check the internet connection, then choose Update Database "
                                "again.\n\nDetails: " +
                                    offline;
    // Without a schedule the page offers its own button, not the menu's entry.
    QTest::newRow("offline, nothing stored")
        << offline << false
        << "The schedule could not be downloaded.\n\n"
           "There is no stored schedule yet.\n\n"
           "Check the internet connection, then choose Download schedule again.\n\nDetails: " +
               offline;
    QTest::newRow("sign-in page")
        << "The server did not send a schedule" << true
        << "The server's reply was not a schedule.\n\nThe stored schedule was kept.\n\n"
           "If this network shows a sign-in page (hotel, train, café), sign in with the browser "
           "first. Then choose Update Database again.\n\n"
           "Details: The server did not send a schedule";
    QTest::newRow("disk full")
        << "Error write file ... 10000 - 20000" << true
        << "The new schedule could not be saved.\n\nThe stored schedule was kept.\n\n"
           "Check that the disk has free space and that the data folder can be written to, then "
           "choose Update Database again.\n\nDetails: Error write file ... 10000 - 20000";
    QTest::newRow("no schedule")
        << "The database file does not exist! /x/eibi.csv" << false
        << "There is no schedule yet.\n\nChoose Download schedule on the main page.\n\n"
           "Details: The database file does not exist! /x/eibi.csv";
    // A text the explanations do not know passes through unchanged.
    QTest::newRow("version check")
        << "Host www.vostrel.example not found" << true << "Host www.vostrel.example not found";

    // Each failure in its own words, with the detail after them.
    const auto explained = [](const QString &what, const QString &advice, const QString &text,
                              bool kept = true) {
        return what + (kept ? "\n\nThe stored schedule was kept." : QString()) + "\n\n" + advice +
               "\n\nDetails: " + text;
    };
    const QString again = "Choose Update Database again later.";
    const QString url = "http://www.eibispace.de/dx/sked-b26.csv";
    const QString cut = "The server sent only part of the schedule, or not the file asked for.";
    // Flat triples: the row's tag, the failure text, and the expected explanation with "%1" where
    // the text goes.
    const QStringList rows = {
        "not found",
        "Error download file ... Error transferring " + url + " - server replied: Not Found",
        explained("The schedule was not found on the server.",
                  "The provider may not have published this season's file yet. " + again, "%1"),
        "server error",
        "Error download file ... Error transferring " + url +
            " - server replied: Internal Server Error",
        explained("The server could not send the schedule.", again, "%1"),
        "time-out",
        "Error download file ... The server sent nothing for 30 s",
        explained("The server took too long to answer.",
                  "Check the internet connection, or try again later.", "%1"),
        "trickle",
        "Error download file ... The transfer took longer than 120 s",
        explained("The server took too long to answer.",
                  "Check the internet connection, or try again later.", "%1"),
        "loop",
        "Error download file ... The server redirects in a loop",
        explained("The server sent the request round in a loop.",
                  "The provider's site is probably being changed. " + again, "%1"),
        "long chain",
        "Error download file ... Redirected more than 5 times",
        explained("The server sent the request round in a loop.",
                  "The provider's site is probably being changed. " + again, "%1"),
        "portal elsewhere",
        "Error download file ... Redirected to another host: login.example",
        explained("The server's reply was not a schedule.",
                  "If this network shows a sign-in page (hotel, train, café), sign in with the "
                  "browser first. Then choose Update Database again.",
                  "%1"),
        "long line",
        "The server did not send a schedule: a line is longer than 4096 bytes",
        explained("The server's reply was not a schedule.", again, "%1"),
        "no length",
        "The server's reply may be cut short: it gave no length and ended with the connection",
        explained(cut, again, "%1"),
        "short length",
        "Error download file ... The server sent more than the 51234 bytes it "
        "announced",
        explained(cut, again, "%1"),
        "206",
        "Error download file ... The server answered with status 206 instead of the file",
        explained(cut, again, "%1"),
        "too few",
        "The server did not send a whole schedule (entries: 951, a season has at "
        "least 2000)",
        explained(cut, again, "%1"),
        "half",
        "The server's schedule has 4000 entries, fewer than half of the stored one's 9391",
        explained(cut, again, "%1"),
        "cut",
        "Error download file ... Connection closed",
        explained(cut, again, "%1"),
        "unreadable file",
        "The database file cannot be read! /x/eibi.csv: Permission denied",
        explained("The stored schedule cannot be read.",
                  "Check that your user may read the file (its place is below), or remove it "
                  "and download the schedule again.",
                  "%1", false),
        "version document",
        "The version document cannot be read: no current_version",
        explained("The published version could not be read.", "Try Check for Updates again later.",
                  "%1", false),
    };
    // Steps three at a time; every row here has a stored schedule, and arg puts the failure text
    // in place of "%1".
    for (int i = 0; i < rows.size(); i += 3)
        QTest::newRow(qPrintable(rows.at(i)))
            << rows.at(i + 1) << true << rows.at(i + 2).arg(rows.at(i + 1));
}

void TestUpdateDatabase::failureInPlainWords() {
    QFETCH(QString, text);
    QFETCH(bool, stored);
    QFETCH(QString, explained);

    // Removing the file makes explainFailure see no stored schedule.
    if (!stored)
        QVERIFY(QFile::remove(UpdateDatabase::databasePath()));
    UpdateDatabase updater;
    QCOMPARE(updater.explainFailure(text), explained);
}

KELVARA_TEST_MAIN(TestUpdateDatabase)
#include "tst_updatedatabase.moc"
