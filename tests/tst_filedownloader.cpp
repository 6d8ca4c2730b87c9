/*
 * Drives FileDownloader against a local HttpServer started once for the whole run. Each test sets
 * the canned reply for a path, and fetch() starts a download and waits for the finished signal.
 * The test then reads the body, the error code, the error text and, through MessageRecorder, the
 * logged debug and warning lines. Redirect rules are also checked directly through the static
 * redirectAllowed, and stream() shows which extra request headers reach the server.
 */
#include "filedownloader.h"
#include "httpserver.h"
#include "testsupport.h"

#include <QSignalSpy>

class TestFileDownloader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void goodReplyIsKeptAndLogged();
    void emptyBodyIsNoError();
    void redirectKeepingTheSchemeIsFollowed();
    void failureIsLoggedAndClearsTheBody();
    void silentServerTimesOut();
    void redirectTarget_data();
    void redirectTarget();
    void compressedReplyIsDecoded();
    void redirectChain_data();
    void redirectChain();
    void headerThatWouldSplitTheRequestIsDropped();

private:
    void fetch(FileDownloader &downloader, const QString &path);
    // Shared by every test, so each test sets its replies on paths of its own.
    HttpServer server;
};

void TestFileDownloader::initTestCase() {
    QVERIFY(server.start());
}

void TestFileDownloader::fetch(FileDownloader &downloader, const QString &path) {
    // The spy is made before download is called, so a finished signal emitted early is not missed.
    QSignalSpy finished(&downloader, &FileDownloader::finished);
    downloader.download(server.url(path));
    QVERIFY(downloader.isBusy());
    QVERIFY(finished.wait(10000));
    // A short wait after the first signal gives a second finished signal time to arrive, so the
    // count of one below means exactly one.
    QTest::qWait(20);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!downloader.isBusy());
}

void TestFileDownloader::goodReplyIsKeptAndLogged() {
    server.setResponse("/good", HttpServer::ok("hello"));
    FileDownloader downloader;
    TestSupport::MessageRecorder recorder;
    fetch(downloader, "/good");
    QCOMPARE(downloader.downloadedData(), QByteArray("hello"));
    QCOMPARE(downloader.error(), 0);
    // The second debug line ends with the body's size in bytes: 5 for "hello".
    QCOMPARE(recorder.lines(QtDebugMsg),
             QStringList({"Download file ... \"" + server.url("/good") + "\"",
                          "Downloaded file finished \"" + server.url("/good") + "\" size 5"}));
}

void TestFileDownloader::emptyBodyIsNoError() {
    server.setResponse("/empty", HttpServer::ok(QByteArray()));
    FileDownloader downloader;
    TestSupport::MessageRecorder recorder;
    fetch(downloader, "/empty");
    QVERIFY(downloader.downloadedData().isEmpty());
    QCOMPARE(downloader.error(), 0);
    // Only the last, finishing line is checked; it reports size 0 for the empty body.
    QVERIFY(recorder.lines(QtDebugMsg).last().endsWith("size 0"));
}

void TestFileDownloader::redirectKeepingTheSchemeIsFollowed() {
    HttpServer::Response moved;
    moved.status = 301;
    moved.reason = "Moved Permanently";
    // An absolute target with the same host, port and scheme, which the downloader follows.
    moved.headers = {{"Location", server.url("/target").toLatin1()}};
    server.setResponse("/moved", moved);
    server.setResponse("/target", HttpServer::ok("arrived"));
    FileDownloader downloader;
    fetch(downloader, "/moved");
    QCOMPARE(downloader.error(), 0);
    QCOMPARE(downloader.downloadedData(), QByteArray("arrived"));
}

void TestFileDownloader::failureIsLoggedAndClearsTheBody() {
    server.setResponse("/good", HttpServer::ok("kept for now"));
    FileDownloader downloader;
    fetch(downloader, "/good");
    // The earlier success left a body, so the empty body after the failing fetch shows that a
    // failure clears it.
    QCOMPARE(downloader.downloadedData(), QByteArray("kept for now"));

    TestSupport::MessageRecorder recorder;
    fetch(downloader, "/missing");
    // A missing path gives -1, and the error text ends with the server's "Not Found".
    QCOMPARE(downloader.error(), -1);
    QVERIFY(downloader.downloadedData().isEmpty());
    const QString text =
        "Error transferring " + server.url("/missing") + " - server replied: Not Found";
    QCOMPARE(downloader.errorString(), text);
    QCOMPARE(
        recorder.lines(QtWarningMsg),
        QStringList{"Error download file \"" + server.url("/missing") + "\" \"" + text + "\""});
}

void TestFileDownloader::silentServerTimesOut() {
    HttpServer::Response silent;
    silent.silent = true;
    server.setResponse("/silent", silent);
    FileDownloader downloader;
    // With 300 ms and no bytes from the silent path, the transfer ends; the message gives the
    // limit in seconds, 0.3.
    downloader.setTransferTimeout(300);
    fetch(downloader, "/silent");
    QCOMPARE(downloader.error(), -1);
    QCOMPARE(downloader.errorString(), "The server sent nothing for 0.3 s");
}

void TestFileDownloader::redirectTarget_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("allowed");

    // Allowed targets keep the host, compared without case, and the port. They keep the scheme or
    // move from HTTP to HTTPS, and a relative target is taken against from. Another host is
    // refused, even one that merely begins with the same name, as are another port, HTTPS down to
    // HTTP and another scheme.
    const QString from = "http://www.eibispace.de/dx/sked-b26.csv";
    QTest::newRow("same host, path") << from << "http://www.eibispace.de/new/sked-b26.csv" << true;
    QTest::newRow("relative") << from << "/new/sked-b26.csv" << true;
    QTest::newRow("to HTTPS") << from << "https://www.eibispace.de/dx/sked-b26.csv" << true;
    QTest::newRow("host in capitals") << from << "http://WWW.EIBISPACE.DE/dx/a.csv" << true;
    QTest::newRow("another host") << from << "http://eibispace.de/dx/sked-b26.csv" << false;
    QTest::newRow("HTTPS on another host") << from << "https://login.hotel.example/portal" << false;
    QTest::newRow("another port") << from << "http://www.eibispace.de:8080/dx/a.csv" << false;
    QTest::newRow("HTTPS down to HTTP") << "https://www.eibispace.de/dx/a.csv"
                                        << "http://www.eibispace.de/dx/a.csv" << false;
    QTest::newRow("another scheme") << from << "ftp://www.eibispace.de/dx/a.csv" << false;
    QTest::newRow("host as a suffix")
        << from << "http://www.eibispace.de.evil.example/dx/a.csv" << false;
}

void TestFileDownloader::redirectTarget() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, allowed);

    QCOMPARE(FileDownloader::redirectAllowed(QUrl(from), QUrl(to)), allowed);
}

void TestFileDownloader::compressedReplyIsDecoded() {
    QByteArray document;
    // Two thousand numbered lines give a body long enough that its compressed and plain sizes
    // differ.
    for (int i = 0; i < 2000; ++i)
        document += "line " + QByteArray::number(i) + "\n";
    HttpServer::Response compressed = HttpServer::ok(HttpServer::gzip(document));
    compressed.headers = {{"Content-Encoding", "gzip"}};
    server.setResponse("/compressed", compressed);
    FileDownloader downloader;
    TestSupport::MessageRecorder recorder;
    fetch(downloader, "/compressed");
    QCOMPARE(downloader.error(), 0);
    QCOMPARE(downloader.downloadedData(), document);
    // The downloader must ask for gzip itself, and the logged size is that of the decoded
    // document.
    QVERIFY(server.lastRequestHeaders("/compressed").contains("Accept-Encoding: gzip"));
    QVERIFY(recorder.lines(QtDebugMsg).last().endsWith("size " + QString::number(document.size())));
}

void TestFileDownloader::redirectChain_data() {
    QTest::addColumn<int>("hops");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QString>("error");

    QTest::newRow("five hops") << 5 << false << "";
    QTest::newRow("six hops") << 6 << false << "Redirected more than 5 times";
    QTest::newRow("back to the start") << 3 << true << "The server redirects in a loop";
}

void TestFileDownloader::redirectChain() {
    QFETCH(int, hops);
    QFETCH(bool, loop);
    QFETCH(QString, error);

    // Each row takes its paths from its data tag. For example, "six hops" gives /six-hops/0,
    // /six-hops/1 and so on, so no row follows another row's chain on the shared server.
    const QString prefix = "/" + QString(QTest::currentDataTag()).replace(' ', '-') + "/";
    for (int i = 0; i < hops; ++i) {
        HttpServer::Response moved;
        moved.status = 302;
        moved.reason = "Found";
        // Hop i points to i + 1, so the last hop reaches the final path, which answers "arrived";
        // with loop, the last hop points back to 0. Five hops run 0 to 5 and succeed, six are one
        // redirect over the limit, and three with a loop go 0, 1, 2, 0.
        const int next = loop && i == hops - 1 ? 0 : i + 1;
        moved.headers = {{"Location", (prefix + QString::number(next)).toLatin1()}};
        server.setResponse(prefix + QString::number(i), moved);
    }
    server.setResponse(prefix + QString::number(hops), HttpServer::ok("arrived"));
    FileDownloader downloader;
    fetch(downloader, prefix + "0");
    QCOMPARE(downloader.errorString(), error);
    // On either error the body is empty, so nothing from the final path is kept.
    QCOMPARE(downloader.downloadedData(), QByteArray(error.isEmpty() ? "arrived" : ""));
}

void TestFileDownloader::headerThatWouldSplitTheRequestIsDropped() {
    server.setResponse("/headers", HttpServer::ok("body"));
    FileDownloader downloader;
    QSignalSpy finished(&downloader, &FileDownloader::finished);
    // The If-None-Match value holds CR LF and would start a second header line. The whole header
    // is expected to be dropped, while the plain If-Modified-Since is sent as given.
    downloader.stream(server.url("/headers"), {{"If-None-Match", "\"a\"\r\nX-Injected: 1"},
                                               {"If-Modified-Since", "Sun, 01 Nov 2026"}});
    QVERIFY(finished.wait(10000));
    // The headers the server received for the path, one per line, for searching.
    const QByteArray sent = server.lastRequestHeaders("/headers").join('\n');
    QVERIFY(!sent.contains("X-Injected"));
    QVERIFY(!sent.contains("If-None-Match"));
    QVERIFY(sent.contains("If-Modified-Since: Sun, 01 Nov 2026"));
}

KELVARA_TEST_MAIN(TestFileDownloader)
#include "tst_filedownloader.moc"
