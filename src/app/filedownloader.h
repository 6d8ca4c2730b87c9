#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches the body of one URL at a time: either keeps it until the owner takes it (small
// documents), or hands it on piece by piece as it arrives (the schedule), never holding more
// than one piece. Compressed replies are decoded here, under the same size limit.
class FileDownloader : public QObject {
    Q_OBJECT
public:
    // A transfer that receives nothing for this long ends as a failure.
    static constexpr int defaultTransferTimeout = 30000;
    // A transfer ends as a failure after this long, however steadily the bytes trickle in.
    static constexpr int defaultTotalTimeout = 120000;
    // No body the application asks for comes near this, decoded.
    static constexpr qint64 maximumSize = 32 * 1024 * 1024;
    // The pieces a body is read and handed on in.
    static constexpr int chunkSize = 64 * 1024;

    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit FileDownloader(QObject *parent = nullptr);
    ~FileDownloader() override;

    // Keeps the body for downloadedData().
    void download(const QString &url);
    // Hands the body on through bodyReceived() and keeps none of it; headers go with the
    // request.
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
    void takeMetaData(QNetworkReply *reply);
    void readBody(QNetworkReply *reply);
    void inflate(const char *data, int size);
    void deliver(const char *data, int size);
    void fileDownloaded(QNetworkReply *pReply);

    bool busy = false;
    // Made on the first request: building one costs start-up time that nothing needs there.
    QNetworkAccessManager *manager = nullptr;
    QByteArray buffer;
    // The body under way, until it has arrived whole.
    QByteArray pending;
    QString errorText;
    QString url;
    int transferTimeout = defaultTransferTimeout;
    int totalTimeout = defaultTotalTimeout;

    QNetworkReply *current = nullptr;
    QUrl hop;
    bool keep = true;
    bool bodyWanted = false;
    QString failure;
    qint64 received = 0;
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::unique_ptr<Inflater> inflater;
    QByteArray input;
    QByteArray output;
    QTimer deadline;
};
