/*
 * Tests HttpReplyParser, which is fed a raw HTTP reply in pieces, passes body bytes to a callback
 * and reports status, framing, completion, error text and bytes left over. read() drives it the
 * way a socket would: it feeds pieces of a chosen size, optionally calls close() at the end, then
 * collects the results. reply() requires the same result for every row at each piece size. The
 * parser may take fewer bytes than offered only right after the headers, which lets
 * headersAreReadBeforeTheBody inspect the headers before any body byte arrives.
 */
#include "httpreplyparser.h"
#include "testsupport.h"

// Lets Framing serve as a QTest data column.
Q_DECLARE_METATYPE(HttpReplyParser::Framing)

namespace {

const QByteArray okHead = "HTTP/1.1 200 OK\r\n";

// The reply read as it may arrive: in pieces of the given size, the connection closing after.
struct Reading {
    QByteArray body;
    int status = 0;
    // Stays at UntilClose in an abandoned reading and in the rows that fail before framing is
    // decided.
    HttpReplyParser::Framing framing = HttpReplyParser::UntilClose;
    bool complete = false;
    QString error;
    // Taken from strayBytes() once feeding and closing are done.
    qint64 stray = 0;
};

Reading read(const QByteArray &reply, int piece, bool close) {
    Reading reading;
    HttpReplyParser parser(
        [&reading](const char *data, int size) { reading.body.append(data, size); });
    // The loop advances by what the parser used, not by the piece size, so bytes held back after
    // the headers are offered again in the next piece.
    for (int at = 0; at < reply.size();) {
        const int size = qMin(piece, reply.size() - at);
        const int used = parser.feed(reply.constData() + at, size);
        // It stops only right after the headers.
        if (used < size && !parser.hasFailed() && !parser.headersComplete())
            return Reading();
        at += used;
    }
    // close() marks the end of the stream: it completes an UntilClose body and turns a cut Length
    // or Chunked body into "Connection closed".
    if (close)
        parser.close();
    reading.status = parser.statusCode();
    reading.framing = parser.framing();
    reading.complete = parser.isComplete();
    reading.error = parser.errorText();
    reading.stray = parser.strayBytes();
    return reading;
}

} // namespace

class TestHttpReplyParser : public QObject {
    Q_OBJECT
private slots:
    void reply_data();
    void reply();
    void headersAreReadBeforeTheBody();
};

void TestHttpReplyParser::reply_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("status");
    QTest::addColumn<HttpReplyParser::Framing>("framing");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("stray");

    const QByteArray body = "kHz;one\r\ntwo\r\n";
    // A Content-Length of 14 matches the body exactly, so the reply completes without close().
    QTest::newRow("length") << okHead + "Content-Length: 14\r\n\r\n" + body << false << 200
                            << HttpReplyParser::Length << body << "" << 0;
    QTest::newRow("length, LF only") << "HTTP/1.1 200 OK\nContent-Length: 14\n\n" + body << false
                                     << 200 << HttpReplyParser::Length << body << "" << 0;
    QTest::newRow("length, more after it")
        << okHead + "Content-Length: 9\r\n\r\n" + body << true << 200 << HttpReplyParser::Length
        << body.left(9) << "" << 3;
    // 20 bytes are announced but only 14 are sent; all 14 still reach the callback before close()
    // reports the cut.
    QTest::newRow("length, cut") << okHead + "Content-Length: 20\r\n\r\n" + body << true << 200
                                 << HttpReplyParser::Length << body << "Connection closed" << 0;
    // Two Content-Length headers that disagree fail before any body byte, and framing stays at its
    // default.
    QTest::newRow("lengths that disagree")
        << okHead + "Content-Length: 14\r\nContent-Length: 15\r\n\r\n" + body << true << 200
        << HttpReplyParser::UntilClose << QByteArray() << "The reply's length is damaged" << 0;
    QTest::newRow("length not a number")
        << okHead + "Content-Length: -1\r\n\r\n" + body << true << 200
        << HttpReplyParser::UntilClose << QByteArray() << "The reply's length is damaged" << 0;
    // Chunk sizes are hexadecimal, and anything after ';' is ignored: 9 + 5 bytes rebuild the
    // 14-byte body, and the trailer after the 0 chunk is skipped.
    const QByteArray chunks = "9;ext=1\r\nkHz;one\r\n\r\n5\r\ntwo\r\n\r\n0\r\nTrailer: x\r\n\r\n";
    QTest::newRow("chunked") << okHead + "Transfer-Encoding: chunked\r\n\r\n" + chunks << false
                             << 200 << HttpReplyParser::Chunked << body << "" << 0;
    // The first 24 bytes end one byte into the second chunk, so 9 + 1 = 10 body bytes are
    // delivered as they arrive before close() reports the cut.
    QTest::newRow("chunked, cut before the last chunk")
        << okHead + "Transfer-Encoding: chunked\r\n\r\n" + chunks.left(24) << true << 200
        << HttpReplyParser::Chunked << body.left(10) << "Connection closed" << 0;
    QTest::newRow("chunked, size not hexadecimal")
        << okHead + "Transfer-Encoding: chunked\r\n\r\nzz\r\n"
        << true << 200 << HttpReplyParser::Chunked << QByteArray()
        << "The reply's chunked encoding is damaged" << 0;
    // The 3 chunk bytes are delivered; then "def" stands where the line break belongs, and that
    // fails the encoding.
    QTest::newRow("chunked, no line break after a chunk")
        << okHead + "Transfer-Encoding: chunked\r\n\r\n3\r\nabcdef\r\n"
        << true << 200 << HttpReplyParser::Chunked << QByteArray("abc")
        << "The reply's chunked encoding is damaged" << 0;
    // A size of sixteen 'f' digits is too large to hold and is reported as damaged encoding.
    QTest::newRow("chunked, huge size")
        << okHead + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray(16, 'f') + "\r\n"
        << true << 200 << HttpReplyParser::Chunked << QByteArray()
        << "The reply's chunked encoding is damaged" << 0;
    QTest::newRow("other transfer encoding")
        << okHead + "Transfer-Encoding: gzip\r\n\r\n" + body << true << 200
        << HttpReplyParser::UntilClose << QByteArray()
        << "The reply uses an unknown transfer encoding: gzip" << 0;
    QTest::newRow("until close") << okHead + "\r\n" + body << true << 200
                                 << HttpReplyParser::UntilClose << body << "" << 0;
    // The 1xx interim reply is skipped, and the headers and body of the reply after it are the
    // ones reported.
    QTest::newRow("interim reply first")
        << "HTTP/1.1 100 Continue\r\n\r\n" + okHead + "Content-Length: 14\r\n\r\n" + body << false
        << 200 << HttpReplyParser::Length << body << "" << 0;
    // A 304 reply carries no body, so framing is NoBody and the reply completes without close().
    QTest::newRow("not modified") << QByteArray("HTTP/1.1 304 Not Modified\r\nETag: x\r\n\r\n")
                                  << false << 304 << HttpReplyParser::NoBody << QByteArray() << ""
                                  << 0;
    // Status stays 0 because no status line was recognised.
    QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n") << true << 0
                              << HttpReplyParser::UntilClose << QByteArray()
                              << "The server's reply is not HTTP" << 0;
    QTest::newRow("header without a colon")
        << okHead + "Content-Length 14\r\n\r\n" + body << true << 200 << HttpReplyParser::UntilClose
        << QByteArray() << "The server's reply is not HTTP" << 0;
    // The prefix "X: " pushes the line past maximumLineBytes before any line end arrives.
    QTest::newRow("endless header line")
        << okHead + "X: " + QByteArray(HttpReplyParser::maximumLineBytes, 'x') << true << 200
        << HttpReplyParser::UntilClose << QByteArray() << "The reply's headers are too long" << 0;
    QByteArray many = okHead;
    // This adds maximumHeaders + 1 header lines, one over the limit, with no blank line to end
    // them.
    for (int i = 0; i <= HttpReplyParser::maximumHeaders; ++i)
        many += "X: y\r\n";
    QTest::newRow("too many headers") << many << true << 200 << HttpReplyParser::UntilClose
                                      << QByteArray() << "The reply's headers are too long" << 0;
    QTest::newRow("closed before any byte")
        << QByteArray() << true << 0 << HttpReplyParser::UntilClose << QByteArray()
        << "Connection closed" << 0;
}

void TestHttpReplyParser::reply() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, closed);
    QFETCH(int, status);
    QFETCH(HttpReplyParser::Framing, framing);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    QFETCH(int, stray);

    // A piece size of 1 splits every token, 3 cuts CRLF pairs at shifting offsets, and 64 KiB
    // feeds the whole reply at once.
    for (int piece : {1, 3, 64 * 1024}) {
        const Reading reading = read(reply, piece, closed);
        QCOMPARE(reading.error, error);
        QCOMPARE(reading.status, status);
        QCOMPARE(reading.framing, framing);
        QCOMPARE(reading.body, body);
        // In every row, completion goes with an empty error text.
        QCOMPARE(reading.complete, error.isEmpty());
        QCOMPARE(reading.stray, qint64(stray));
    }
}

void TestHttpReplyParser::headersAreReadBeforeTheBody() {
    QByteArray seen;
    HttpReplyParser parser([&seen](const char *data, int size) { seen.append(data, size); });
    const QByteArray reply = okHead + "Content-Length: 4\r\nETag: \"v1\"\r\n\r\nbody";
    // Fed everything at once, the parser stops after the blank line and returns reply.size() - 4,
    // handing no body byte to the callback yet.
    const int used = parser.feed(reply.constData(), reply.size());
    QCOMPARE(used, reply.size() - 4);
    QVERIFY(parser.headersComplete());
    QVERIFY(seen.isEmpty());
    // Header names match regardless of case, so "etag" finds "ETag".
    QCOMPARE(parser.header("etag"), QByteArray("\"v1\""));
    QCOMPARE(parser.contentLength(), 4);
    QCOMPARE(parser.feed(reply.constData() + used, 4), 4);
    QCOMPARE(seen, QByteArray("body"));
    QVERIFY(parser.isComplete());
}

KELVARA_TEST_MAIN(TestHttpReplyParser)
#include "tst_httpreplyparser.moc"
