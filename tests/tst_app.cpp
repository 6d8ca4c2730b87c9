/*
 * Tests the App singleton's update check and update start against a local HttpServer whose reply
 * for /version.json each test sets. initTestCase starts the server once and points the shared
 * UpdateChecker at it, so every check test only changes that reply, calls checkUpdates and watches
 * errorHappen, newVersion and noUpdate with QSignalSpy. versionComparison calls the static
 * UpdateChecker::isNewer directly and reads the debug lines it logs through a MessageRecorder. The
 * two startUpdate tests route https URLs of QDesktopServices to a UrlRecorder, so no real browser
 * is asked to open the page.
 */
#include "app.h"
#include "filedownloader.h"
#include "httpserver.h"
#include "testsupport.h"
#include "updatechecker.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>

// Receives the URLs QDesktopServices hands to the https handler; open must be a slot because
// setUrlHandler calls it by name, and opened keeps each URL in call order.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// All slots share one App::instance() and one server, so state one test leaves, such as the reply
// set for /version.json, carries into the next; each test therefore sets the reply it needs before
// asking.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void checkResult_data();
    void checkResult();
    void secondCheckWhileOneRunsSendsNothing();
    void versionComparison_data();
    void versionComparison();
    void startUpdateWithoutBrowserReportsAndStays();
    // Last: once the application has been asked to quit, no later event loop runs.
    void startUpdateOpensTheDownloadPageAndQuits();

private:
    // Started once in initTestCase and kept for the life of the test object, so the URL given to
    // the UpdateChecker stays valid for every later check.
    HttpServer server;
};

void TestApp::initTestCase() {
    QVERIFY(server.start());
    App::instance()->updateChecker()->setVersionDocumentUrl(server.url("/version.json"));
}

void TestApp::checkResult_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("outcome");

    // The rows expect the application's own version to compare equal to 1.4: "1.4.1" is newer by
    // its third part, and "1.4.0" is equal, so a missing part counts as zero.
    QTest::newRow("newer") << 200 << QByteArray(R"({"current_version": "1.5"})") << "newVersion";
    QTest::newRow("newer patch") << 200 << QByteArray(R"({"current_version": "1.4.1"})")
                                 << "newVersion";
    QTest::newRow("same") << 200 << QByteArray(R"({"current_version": "1.4"})") << "noUpdate";
    QTest::newRow("same with trailing zero")
        << 200 << QByteArray(R"({"current_version": "1.4.0"})") << "noUpdate";
    QTest::newRow("older") << 200 << QByteArray(R"({"current_version": "1.3.9"})") << "noUpdate";
    // A document that names no version is unreadable, never "no updates".
    const QString unreadable = "error:The version document cannot be read: ";
    // Error rows hold the expected message after an "error:" prefix, which checkResult strips
    // before comparing.
    QTest::newRow("number instead of text")
        << 200 << QByteArray(R"({"current_version": 1.5})") << unreadable + "no current_version";
    QTest::newRow("member missing")
        << 200 << QByteArray(R"({"version": "2.0"})") << unreadable + "no current_version";
    QTest::newRow("not a version number") << 200 << QByteArray(R"({"current_version": "soon"})")
                                          << unreadable + "\"soon\" is no version number";
    QTest::newRow("not JSON") << 200 << QByteArray("<html>moved</html>")
                              << unreadable + "illegal value";
    QTest::newRow("JSON array") << 200 << QByteArray(R"(["1.5"])")
                                << unreadable + "no current_version";
    // %1 is filled in checkResult with the server's URL of the document, since the transfer error
    // names the URL that was asked for.
    QTest::newRow("not found") << 404 << QByteArray("gone")
                               << "error:Error transferring %1 - server replied: Not Found";
}

void TestApp::checkResult() {
    QFETCH(int, status);
    QFETCH(QByteArray, document);
    QFETCH(QString, outcome);

    // Status and reason are overwritten after ok(), so the same helper also builds the 404 reply.
    HttpServer::Response response = HttpServer::ok(document);
    response.status = status;
    response.reason = status == 200 ? "OK" : "Not Found";
    server.setResponse("/version.json", response);

    App *app = App::instance();
    QSignalSpy errors(app, &App::errorHappen);
    QSignalSpy newer(app, &App::newVersion);
    QSignalSpy none(app, &App::noUpdate);
    app->checkUpdates();
    // Waits until any of the three signals has come, then demands exactly one in all: a check that
    // reported both an error and a result, or reported twice, fails here.
    QTRY_VERIFY_WITH_TIMEOUT(errors.size() + newer.size() + none.size() > 0, 10000);
    QCOMPARE(errors.size() + newer.size() + none.size(), 1);
    if (outcome.startsWith("error:")) {
        // mid(6) drops the six characters of "error:"; for the not-found row the rest becomes the
        // transfer message with %1 replaced by the document URL.
        QCOMPARE(errors.first().first().toString(),
                 outcome.mid(6).arg(server.url("/version.json")));
        // A failed check never reports a newer version.
        QVERIFY(!app->updateChecker()->isNewVersion());
    } else {
        QCOMPARE(newer.size(), outcome == "newVersion" ? 1 : 0);
        QCOMPARE(none.size(), outcome == "noUpdate" ? 1 : 0);
        QCOMPARE(app->updateChecker()->isNewVersion(), outcome == "newVersion");
    }
}

void TestApp::secondCheckWhileOneRunsSendsNothing() {
    HttpServer::Response slow = HttpServer::ok(R"({"current_version": "1.5"})");
    // 300 ms keeps the first request unanswered while the second checkUpdates call is made, so the
    // second call meets a check still running.
    slow.delayMs = 300;
    server.setResponse("/version.json", slow);
    // Requests are counted as a difference, because the server's count can include requests made
    // by earlier tests.
    const int before = server.requestCount("/version.json");
    App *app = App::instance();
    QSignalSpy newer(app, &App::newVersion);
    // Created before the calls, so it captures the debug line logged as the request goes out.
    TestSupport::MessageRecorder recorder;
    app->checkUpdates();
    app->checkUpdates();
    // The request goes out as it is asked for: the second ask has sent nothing.
    QCOMPARE(recorder.lines(QtDebugMsg).filter("Download file ...").size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(newer.size(), 1, 10000);
    // Two calls, one request seen by the server and one newVersion signal.
    QCOMPARE(server.requestCount("/version.json") - before, 1);
}

void TestApp::versionComparison_data() {
    QTest::addColumn<QString>("published");
    QTest::addColumn<bool>("newer");
    QTest::addColumn<QString>("comparison");

    // The third column is the debug line isNewer logs last: 1 for newer, 0 for equal, -1 for
    // older; an empty published version compares as older and so is never newer.
    QTest::newRow("1.5") << "1.5" << true << "compare 1";
    QTest::newRow("1.4.1") << "1.4.1" << true << "compare 1";
    QTest::newRow("1.4") << "1.4" << false << "compare 0";
    QTest::newRow("1.4.0") << "1.4.0" << false << "compare 0";
    QTest::newRow("1.3.9") << "1.3.9" << false << "compare -1";
    QTest::newRow("empty") << "" << false << "compare -1";
}

void TestApp::versionComparison() {
    QFETCH(QString, published);
    QFETCH(bool, newer);
    QFETCH(QString, comparison);

    // isNewer logs three debug lines, the running version, the published one and the comparison,
    // which are checked below in that order.
    TestSupport::MessageRecorder recorder;
    QCOMPARE(UpdateChecker::isNewer(published, "1.4"), newer);
    const QStringList lines = recorder.lines(QtDebugMsg);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), "You 1.4");
    QCOMPARE(lines.at(1), "Actual " + published);
    QCOMPARE(lines.at(2), comparison);
}

void TestApp::startUpdateOpensTheDownloadPageAndQuits() {
    UrlRecorder browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    App *app = App::instance();
    QSignalSpy errors(app, &App::errorHappen);

    QEventLoop loop;
    // The loop returns 0 only if the application quits by itself; otherwise this timer ends it
    // after 5000 ms with 99, so a missing quit fails the comparison instead of hanging the test.
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });
    // 10 ms keeps the quit well inside the 5000 ms limit.
    app->updateChecker()->setQuitDelay(10);
    app->startUpdate();
    // The page is opened during startUpdate itself: the recorder holds the URL before any event is
    // delivered.
    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(browser.opened.first().path(), "/download/kelvara");
    QCOMPARE(browser.opened.first().scheme(), "https");
    // quitting() is true right after startUpdate, before the quit has happened.
    QVERIFY(app->updateChecker()->quitting());
    // The application ends by itself, as the browser takes over.
    QCOMPARE(loop.exec(), 0);
    QCOMPARE(errors.size(), 0);
    // Restores the system's handling of https URLs.
    QDesktopServices::unsetUrlHandler("https");
}

void TestApp::startUpdateWithoutBrowserReportsAndStays() {
    UrlRecorder browser;
    // A handler that cannot be called: the system refuses to open the page.
    QDesktopServices::setUrlHandler("https", &browser, "noSuchMethod");
    App *app = App::instance();
    QSignalSpy errors(app, &App::errorHappen);

    // The error is emitted during startUpdate itself: the spy holds it without any event loop
    // running.
    app->startUpdate();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), "Error open url with desktop service!");
    QCOMPARE(app->updateChecker()->errorString(), "Error open url with desktop service!");
    // With no page opened, the application does not start to quit.
    QVERIFY(!app->updateChecker()->quitting());
    QDesktopServices::unsetUrlHandler("https");
}

// Isolates the user folders, makes the GUI application and installs the faster animation clock
// before running the slots.
KELVARA_TEST_MAIN(TestApp)
#include "tst_app.moc"
