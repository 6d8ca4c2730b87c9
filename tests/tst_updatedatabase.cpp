#include "filedownloader.h"
#include "httpserver.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>

Q_DECLARE_METATYPE(HttpServer::Response)

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QByteArray oldSchedule = "the old schedule;kept byte for byte\r\n" + QByteArray(9000, 'o');

QByteArray body(int size) {
    QByteArray bytes(size, 'n');
    for (int i = 0; i < size; i += 100)
        bytes[i] = char('0' + (i / 100) % 10);
    return bytes;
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
    void missingFoldersAreCreated();
    void unwritableFolderKeepsTheOldFile();
    void shortWriteKeepsTheOldFile();
    void killedWriterLeavesOldOrNewFile();

private:
    void runUpdate(UpdateDatabase &updater, QSignalSpy &finished, QSignalSpy &errors);
    HttpServer server;
    QString seasonPath;
};

void TestUpdateDatabase::initTestCase() {
    QVERIFY(server.start());
    seasonPath = "/dx/" + UpdateDatabase::seasonFileName(QDate::currentDate());
}

void TestUpdateDatabase::init() {
    QDir(QFileInfo(UpdateDatabase::databasePath()).absolutePath()).removeRecursively();
    TestSupport::writeFile(UpdateDatabase::databasePath(), oldSchedule);
}

void TestUpdateDatabase::runUpdate(UpdateDatabase &updater, QSignalSpy &finished,
                                   QSignalSpy &errors) {
    updater.setUrlHead(server.url("/dx/"));
    updater.fileDownloader()->setTransferTimeout(1500);
    updater.updateDatabase();
    QVERIFY(updater.fileDownloader()->isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() + errors.size() > 0, 10000);
    QTest::qWait(50);
    QCOMPARE(finished.size() + errors.size(), 1);
    QVERIFY(!updater.fileDownloader()->isBusy());
}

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
    QTest::newRow("month ending on a Sunday") << QDate(2027, 10, 31) << 31 << "sked-b27.csv";
    QTest::newRow("year 2100 in January") << QDate(2100, 1, 1) << 31 << "sked-b99.csv";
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
    QCOMPARE(UpdateDatabase::databasePath(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/eibi.csv");
    QVERIFY(UpdateDatabase::databasePath().startsWith(TestSupport::temporaryHome()));
    QVERIFY(UpdateDatabase::databasePath().endsWith("/VOSTREL/Kelvara/eibi.csv"));
}

void TestUpdateDatabase::goodBodyIsStored_data() {
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("8192 bytes") << body(8192);
    QTest::newRow("real season") << TestSupport::readFile(TestSupport::dataPath("sked-a26.csv"));
}

void TestUpdateDatabase::goodBodyIsStored() {
    QFETCH(QByteArray, content);

    server.setResponse(seasonPath, HttpServer::ok(content));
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
    QVERIFY(recorder.lines(QtDebugMsg)
                .contains(QString("Downloaded file finished \"%1\" size %2")
                              .arg(server.url(seasonPath))
                              .arg(content.size())));
    // Nothing is left beside the schedule.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"eibi.csv"});
}

void TestUpdateDatabase::failureKeepsTheOldFile_data() {
    QTest::addColumn<HttpServer::Response>("response");
    QTest::addColumn<QString>("message");

    QTest::newRow("8191 bytes") << HttpServer::ok(body(8191))
                                << "Error download file ... size is too small!";
    HttpServer::Response notFound;
    notFound.status = 404;
    notFound.reason = "Not Found";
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
    QTest::newRow("closed mid-body") << cut << "Error download file ... Connection closed";
    HttpServer::Response silent;
    silent.silent = true;
    QTest::newRow("no answer") << silent << "Error download file ... Operation canceled";
    HttpServer::Response malformed;
    malformed.raw = "this is not HTTP at all\r\n\r\n" + body(9000);
    QTest::newRow("malformed") << malformed << "Error download file ... Connection closed";
    QTest::newRow("connection refused")
        << HttpServer::Response() << "Error download file ... Connection refused";
}

void TestUpdateDatabase::failureKeepsTheOldFile() {
    QFETCH(HttpServer::Response, response);
    QFETCH(QString, message);

    UpdateDatabase updater;
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    QTcpServer closedPort;
    if (QTest::currentDataTag() == QLatin1String("connection refused")) {
        QVERIFY(closedPort.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closedPort.serverPort();
        closedPort.close();
        updater.setUrlHead(QString("http://127.0.0.1:%1/dx/").arg(port));
        updater.fileDownloader()->setTransferTimeout(1500);
        updater.updateDatabase();
        QTRY_VERIFY_WITH_TIMEOUT(errors.size() > 0, 10000);
    } else {
        server.setResponse(seasonPath, response);
        runUpdate(updater, finished, errors);
    }
    QCOMPARE(finished.size(), 0);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), message.arg(server.url(seasonPath)));
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), oldSchedule);
    QVERIFY(!updater.fileDownloader()->isBusy());
    if (QTest::currentDataTag() != QLatin1String("8191 bytes"))
        QCOMPARE(updater.fileDownloader()->error(), -1);
}

void TestUpdateDatabase::failureThenSuccess() {
    UpdateDatabase updater;
    FileDownloader *downloader = updater.fileDownloader();
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);

    server.setResponse(seasonPath, HttpServer::ok(body(10000)));
    runUpdate(updater, finished, errors);
    QCOMPARE(downloader->downloadedData().size(), 10000);

    HttpServer::Response notFound;
    notFound.status = 404;
    notFound.reason = "Not Found";
    server.setResponse(seasonPath, notFound);
    finished.clear();
    runUpdate(updater, finished, errors);
    QCOMPARE(downloader->error(), -1);
    QVERIFY(downloader->downloadedData().isEmpty());
    QVERIFY(!downloader->errorString().isEmpty());

    server.setResponse(seasonPath, HttpServer::ok(body(12000)));
    errors.clear();
    runUpdate(updater, finished, errors);
    QCOMPARE(downloader->error(), 0);
    QVERIFY(downloader->errorString().isEmpty());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), body(12000));
}

void TestUpdateDatabase::secondRequestWhileBusyIsDropped() {
    HttpServer::Response slow = HttpServer::ok(body(10000));
    slow.delayMs = 300;
    server.setResponse(seasonPath, slow);
    const int before = server.requestCount(seasonPath);

    UpdateDatabase updater;
    updater.setUrlHead(server.url("/dx/"));
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    TestSupport::MessageRecorder recorder;
    updater.updateDatabase();
    updater.updateDatabase();
    QCOMPARE(recorder.lines(QtWarningMsg), QStringList{"File downloader busy ..."});
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QTest::qWait(400);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(server.requestCount(seasonPath) - before, 1);
}

void TestUpdateDatabase::missingFoldersAreCreated() {
    QDir(qEnvironmentVariable("XDG_DATA_HOME")).removeRecursively();
    QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_DATA_HOME")));
    server.setResponse(seasonPath, HttpServer::ok(body(8192)));
    UpdateDatabase updater;
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    runUpdate(updater, finished, errors);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), body(8192));
}

void TestUpdateDatabase::unwritableFolderKeepsTheOldFile() {
    if (geteuid() == 0)
        QSKIP("File permissions do not bind the superuser; the short-write case covers the path");
    const QString folder = QFileInfo(UpdateDatabase::databasePath()).absolutePath();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    server.setResponse(seasonPath, HttpServer::ok(body(9000)));
    UpdateDatabase updater;
    QSignalSpy finished(&updater, &UpdateDatabase::finished);
    QSignalSpy errors(&updater, &UpdateDatabase::errorHappen);
    runUpdate(updater, finished, errors);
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
    limited.rlim_cur = 10000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const QString failure =
        UpdateDatabase::storeSchedule(UpdateDatabase::databasePath(), body(20000));
    setrlimit(RLIMIT_FSIZE, &previous);
    QCOMPARE(failure, "Error write file ... 10000 - 20000");
    QCOMPARE(TestSupport::readFile(UpdateDatabase::databasePath()), oldSchedule);
    const QString folder = QFileInfo(UpdateDatabase::databasePath()).absolutePath();
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"eibi.csv"});
}

void TestUpdateDatabase::killedWriterLeavesOldOrNewFile() {
    const QString path = UpdateDatabase::databasePath();
    const QByteArray newSchedule(64 * 1024 * 1024, 'N');
    for (int delay : {1, 3, 10, 40, 150}) {
        TestSupport::writeFile(path, oldSchedule);
        QProcess writer;
        writer.start(QStringLiteral(KELVARA_STORE_PROBE), {path, "64", "N"});
        QVERIFY(writer.waitForStarted());
        QVERIFY(writer.waitForReadyRead(20000));
        QTest::qSleep(delay);
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(20000));
        const QByteArray stored = TestSupport::readFile(path);
        QVERIFY2(stored == oldSchedule || stored == newSchedule,
                 qPrintable(QString("after %1 ms: %2 bytes").arg(delay).arg(stored.size())));
    }
}

KELVARA_TEST_MAIN(TestUpdateDatabase)
#include "tst_updatedatabase.moc"
