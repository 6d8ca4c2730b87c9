#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

class HttpReplyParser;
class QTcpSocket;

// Fetches the body of one URL at a time over HTTP or HTTPS: either keeps it until the owner
// takes it (small documents), or hands it on piece by piece as it arrives (the schedule),
// never holding more than one piece. It talks HTTP on a socket of its own so that what it
// buffers is bounded whatever the sender's speed or framing; compressed replies are decoded
// here, under the same size limit.
class FileDownloader : public QObject {
    Q_OBJECT
public:
    // A transfer that receives nothing for this long ends as a failure.
    static constexpr int defaultTransferTimeout = 30000;
    // A transfer ends as a failure after this long, however steadily the bytes trickle in.
    static constexpr int defaultTotalTimeout = 120000;
    // No body the application asks for comes near this, decoded.
    static constexpr qint64 maximumSize = 32 * 1024 * 1024;
    // The pieces a body is read and handed on in; the socket buffers no more than this.
    static constexpr int chunkSize = 64 * 1024;
    // After the announced end of a reply, how long the server has to close the connection
    // before the reply counts as ended by its own framing.
    static constexpr int closeWait = 1000;

    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit FileDownloader(QObject *parent = nullptr);
    ~FileDownloader() override;

    // Keeps the body for downloadedData().
    void download(const QString &url);
    // Hands the body on through bodyReceived() and keeps none of it; headers go with the
    // request. A request with If-None-Match or If-Modified-Since also takes 304 for an answer.
    void stream(const QString &url, const Headers &headers = Headers());
    // Ends the transfer under way as a failure with this text; the first reason stays.
    void cancel(const QString &reason);

    bool isBusy() const { return busy; }
    // 0 when the last download succeeded, -1 otherwise.
    int error() const;
    const QString &errorString() const { return errorText; }
    const QByteArray &downloadedData() const { return buffer; }
    // The last reply's HTTP status, 0 when there was none.
    int statusCode() const { return status; }
    // A header of the last reply, empty when it had none.
    QByteArray replyHeader(const QByteArray &name) const;
    // The decoded bytes of the last body.
    qint64 bodySize() const { return received; }
    // Whether the last reply's end was told by the reply itself (a length, a chunked
    // encoding), not only by the connection closing, which a cut connection does too.
    bool bodyDelimited() const { return delimited; }

    // Redirects stay on the host they start from: the same scheme and port, or HTTPS.
    static bool redirectAllowed(const QUrl &from, const QUrl &to);

    // For tests, which cannot wait the product's time-outs.
    void setTransferTimeout(int milliseconds) { transferTimeout = milliseconds; }
    void setTotalTimeout(int milliseconds) { totalTimeout = milliseconds; }

signals:
    void finished();
    // Bytes of the wanted body received so far as they come over the wire (compressed, when
    // the reply is), of total; total is -1 while the server has not told.
    void progress(qint64 received, qint64 total);
    // A piece of the body, valid only during the call.
    void bodyReceived(const QByteArray &chunk);

private:
    struct Inflater;

    void start(const QString &url, const Headers &headers, bool keepBody);
    void connectTo(const QUrl &target);
    void sendRequest();
    void readSome();
    void takeHeaders();
    void takeBody(const char *data, int size);
    void replyEnded();
    void connectionClosed();
    void socketFailed();
    void inflate(const char *data, int size);
    void deliver(const char *data, int size);
    // Ends the transfer; the outcome is reported from the event loop, never from inside a
    // read or a handler of the owner's.
    void endTransfer(const QString &failureText = QString());
    void report();

    bool busy = false;
    QByteArray buffer;
    // The body under way, until it has arrived whole.
    QByteArray pending;
    QString errorText;
    QString url;
    int transferTimeout = defaultTransferTimeout;
    int totalTimeout = defaultTotalTimeout;

    // The transfer under way.
    QTcpSocket *socket = nullptr;
    std::unique_ptr<HttpReplyParser> parser;
    QUrl hop;
    QSet<QUrl> visited;
    Headers requestHeaders;
    bool keep = true;
    bool notModifiedAccepted = false;
    bool bodyWanted = false;
    bool ending = false;
    bool delimited = false;
    QString failure;
    qint64 received = 0;
    qint64 wireBytes = 0;
    int status = 0;
    Headers headers;
    std::unique_ptr<Inflater> inflater;
    QByteArray input;
    QByteArray output;
    QTimer deadline;
    QTimer idle;
    QTimer closing;
};
