/*
 * Fetches a URL with a hand-written HTTP/1.1 GET over a TCP or TLS socket. It follows only
 * same-host redirects and enforces a total deadline, an idle timeout and a short wait for the
 * server's close. Received bytes pass through HttpReplyParser, which hands body bytes to takeBody.
 * There, gzip bodies are inflated chunk by chunk, and both wire and decoded sizes are held to
 * maximumSize. download collects the body for buffer, while stream emits it piece by piece. Every
 * ending goes through endTransfer, which tears the socket down once and queues report to publish
 * the error text or the body and emit finished.
 */
#include "filedownloader.h"

#include "appinfo.h"
#include "httpreplyparser.h"

#include <QDebug>
#include <QSslSocket>
#include <QTcpSocket>

#include <zlib.h>

namespace {

// Enough for the provider's host moving to HTTPS and a mirror path or two.
constexpr int maximumRedirects = 5;

QString tooLargeText() {
    return QStringLiteral("The reply is larger than %1 MB")
        .arg(FileDownloader::maximumSize / (1024 * 1024));
}

QString damagedText() {
    return QStringLiteral("The compressed reply is damaged");
}

QString seconds(int milliseconds) {
    return QString::number(milliseconds / 1000.0);
}

// Only these statuses count as redirects. A 300 or 305 falls through to takeHeaders' status checks
// and fails there.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A line break in a header's name or value would end it there and start another.
bool fitsOnOneLine(const QByteArray &text) {
    // Every byte below 0x20, tab, CR and LF included, fails, as does DEL.
    for (char c : text) {
        if (uchar(c) < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

// Header names are compared case-insensitively, as HTTP names are. Either header makes a 304 an
// accepted answer.
bool isConditional(const QByteArray &name) {
    return name.compare("If-None-Match", Qt::CaseInsensitive) == 0 ||
           name.compare("If-Modified-Since", Qt::CaseInsensitive) == 0;
}

} // namespace

// A gzip stream decoded piece by piece, so that a bomb's output is counted as it comes.
struct FileDownloader::Inflater {
    z_stream stream{};
    // Set when a gzip member has ended. replyEnded treats a body that stops without it as damaged.
    bool ended = false;

    // MAX_WBITS + 16 makes zlib accept only the gzip wrapper, not zlib or raw deflate streams.
    Inflater() { inflateInit2(&stream, MAX_WBITS + 16); }
    ~Inflater() { inflateEnd(&stream); }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;
};

FileDownloader::FileDownloader(QObject *parent)
    : QObject(parent) {
    for (QTimer *timer : {&deadline, &idle, &closing})
        timer->setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [this] {
        endTransfer(
            QStringLiteral("The transfer took longer than %1 s").arg(seconds(totalTimeout)));
    });
    connect(&idle, &QTimer::timeout, this, [this] {
        endTransfer(
            QStringLiteral("The server sent nothing for %1 s").arg(seconds(transferTimeout)));
    });
    // The reply is whole by its own framing; a server that keeps the connection open anyway
    // has nothing more to say.
    connect(&closing, &QTimer::timeout, this, [this] { endTransfer(); });
}

FileDownloader::~FileDownloader() = default;

// Any non-blank error text means failure, -1. Text of only whitespace counts as success, 0.
int FileDownloader::error() const {
    return errorText.trimmed().isEmpty() ? 0 : -1;
}

QByteArray FileDownloader::replyHeader(const QByteArray &name) const {
    QByteArray value;
    // When a header repeats, the last value wins. A missing header gives an empty array.
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            value = header.second;
    }
    return value;
}

bool FileDownloader::redirectAllowed(const QUrl &from, const QUrl &to) {
    const QUrl target = from.resolved(to);
    // The target host must be non-empty and equal to the current one ignoring case. A relative
    // Location resolves to the same host and passes this check.
    if (target.host().compare(from.host(), Qt::CaseInsensitive) != 0 || target.host().isEmpty())
        return false;
    // Any https target on the same host is allowed, whatever its port.
    if (target.scheme() == QLatin1String("https"))
        return true;
    // Otherwise the scheme and port (80 by default) must match. As a result, an https hop can
    // never step down to http.
    return target.scheme() == from.scheme() && target.port(80) == from.port(80);
}

void FileDownloader::download(const QString &url) {
    start(url, Headers(), true);
}

void FileDownloader::stream(const QString &url, const Headers &headers) {
    start(url, headers, false);
}

// Resets the state of each transfer. A stream clears buffer at once, while a download keeps the
// previous buffer until report swaps the new body in.
void FileDownloader::start(const QString &url, const Headers &extraHeaders, bool keepBody) {
    qDebug() << "Download file ..." << url;
    busy = true;
    errorText.clear();
    this->url = url;
    keep = keepBody;
    failure.clear();
    received = 0;
    ending = false;
    delimited = false;
    pending.clear();
    if (!keep)
        buffer.clear();
    visited.clear();
    requestHeaders.clear();
    notModifiedAccepted = false;
    // Headers with control bytes are dropped silently. A kept conditional header lets a 304
    // succeed.
    for (const auto &header : extraHeaders) {
        if (!fitsOnOneLine(header.first) || !fitsOnOneLine(header.second))
            continue;
        requestHeaders.append(header);
        notModifiedAccepted |= isConditional(header.first);
    }
    deadline.start(totalTimeout);
    connectTo(QUrl(url, QUrl::TolerantMode));
}

void FileDownloader::connectTo(const QUrl &target) {
    // The previous hop's socket is detached before it is aborted, so its late signals cannot reach
    // this transfer.
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        socket = nullptr;
    }
    hop = target;
    visited.insert(target);
    // Each hop gets a fresh parser. readSome compares parser pointers to notice that a redirect
    // replaced it.
    parser = std::make_unique<HttpReplyParser>(
        [this](const char *data, int size) { takeBody(data, size); });
    bodyWanted = false;
    status = 0;
    headers.clear();
    inflater.reset();
    // wireBytes restarts on every hop, while received, the decoded total, is reset only by start.
    wireBytes = 0;

    const QString scheme = hop.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        hop.host().isEmpty()) {
        endTransfer(QStringLiteral("Protocol \"%1\" is unknown").arg(scheme));
        return;
    }
    // A TLS socket sends the request after the handshake; a plain socket sends it once connected.
    if (scheme == QLatin1String("https")) {
        auto *secure = new QSslSocket(this);
        socket = secure;
        connect(secure, &QSslSocket::encrypted, this, &FileDownloader::sendRequest);
        connect(secure, qOverload<const QList<QSslError> &>(&QSslSocket::sslErrors), this,
                [this](const QList<QSslError> &errors) {
                    // No TLS error is ignored: any of them ends the transfer, reporting the first.
                    endTransfer(errors.isEmpty() ? QStringLiteral("TLS failure")
                                                 : errors.first().errorString());
                });
    } else {
        socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::connected, this, &FileDownloader::sendRequest);
    }
    // Bounds what is read ahead of us, however fast the sender.
    socket->setReadBufferSize(chunkSize);
    connect(socket, &QTcpSocket::readyRead, this, &FileDownloader::readSome);
    connect(socket, &QTcpSocket::disconnected, this, &FileDownloader::connectionClosed);
    connect(socket, &QTcpSocket::errorOccurred, this, &FileDownloader::socketFailed);
    // The idle timer also bounds the connect and the handshake.
    idle.start(transferTimeout);
    if (auto *secure = qobject_cast<QSslSocket *>(socket))
        secure->connectToHostEncrypted(hop.host(), quint16(hop.port(443)));
    else
        socket->connectToHost(hop.host(), quint16(hop.port(80)));
}

void FileDownloader::sendRequest() {
    QByteArray target = hop.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (hop.hasQuery())
        target += '?' + hop.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = hop.host(QUrl::FullyEncoded).toLatin1();
    // IPv6 literals are bracketed, and a non-default port is appended, as in "[::1]:8080".
    if (host.contains(':'))
        host = '[' + host + ']';
    const int defaultPort = hop.scheme().toLower() == QLatin1String("https") ? 443 : 80;
    if (hop.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(hop.port());
    // Asking for gzip ourselves keeps the decoding under the size limit.
    QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + host +
                         "\r\nUser-Agent: Kelvara/" + AppInfo::version().toLatin1() +
                         "\r\nAccept-Encoding: gzip\r\nConnection: close\r\n";
    for (const auto &header : requestHeaders)
        request += header.first + ": " + header.second + "\r\n";
    socket->write(request + "\r\n");
}

void FileDownloader::readSome() {
    if (input.size() != chunkSize)
        input.resize(chunkSize);
    HttpReplyParser *const reading = parser.get();
    while (!ending && socket && socket->bytesAvailable() > 0) {
        const qint64 count = socket->read(input.data(), chunkSize);
        if (count <= 0)
            break;
        idle.start(transferTimeout);
        int used = 0;
        while (!ending && used < count) {
            // hadHeaders catches the feed in which the headers complete, so takeHeaders runs once
            // per reply.
            const bool hadHeaders = reading->headersComplete();
            // feed may consume only part of the bytes; the inner loop feeds the rest.
            used += reading->feed(input.constData() + used, int(count - used));
            if (reading->hasFailed()) {
                endTransfer(reading->errorText());
                return;
            }
            if (!hadHeaders && reading->headersComplete()) {
                takeHeaders();
                // A redirect: what is left belongs to the old reply.
                if (parser.get() != reading)
                    return;
            }
        }
        // A reply that is complete by its own framing is ended here, without waiting for the
        // socket to close.
        if (!ending && reading->isComplete())
            replyEnded();
    }
}

void FileDownloader::takeHeaders() {
    status = parser->statusCode();
    headers = parser->headers();
    if (isRedirect(status) && !parser->header("Location").isEmpty()) {
        const QUrl target =
            hop.resolved(QUrl::fromEncoded(parser->header("Location"), QUrl::TolerantMode));
        if (!redirectAllowed(hop, target))
            endTransfer(QStringLiteral("Redirected to another host: ") + target.host());
        else if (visited.contains(target))
            endTransfer(QStringLiteral("The server redirects in a loop"));
        else if (visited.size() > maximumRedirects)
            endTransfer(QStringLiteral("Redirected more than %1 times").arg(maximumRedirects));
        else
            connectTo(target);
        return;
    }
    if (status >= 400) {
        endTransfer(QStringLiteral("Error transferring %1 - server replied: %2")
                        .arg(hop.toString(), QString::fromLatin1(parser->reasonPhrase())));
        return;
    }
    // With a conditional request, a 304 ends successfully with no body: bodyWanted stays false, so
    // the finished buffer is empty.
    if (status == 304 && notModifiedAccepted)
        return;
    // Any other status, such as 204 or 206, fails.
    if (status != 200) {
        endTransfer(
            QStringLiteral("The server answered with status %1 instead of the file").arg(status));
        return;
    }
    bodyWanted = true;
    // An announced length above maximumSize fails before any body byte is taken.
    if (parser->contentLength() > maximumSize) {
        endTransfer(tooLargeText());
        return;
    }
    const QByteArray encoding = parser->header("Content-Encoding").trimmed().toLower();
    if (encoding == "gzip" || encoding == "x-gzip") {
        inflater = std::make_unique<Inflater>();
    } else if (!encoding.isEmpty() && encoding != "identity") {
        endTransfer(QStringLiteral("The reply uses an unknown encoding: ") +
                    QString::fromLatin1(encoding.left(64)));
    }
}

void FileDownloader::takeBody(const char *data, int size) {
    // Body bytes of redirects, refused replies and 304s are dropped here.
    if (ending || !bodyWanted)
        return;
    // The wire count bounds the compressed input; deliver bounds the decoded output separately.
    wireBytes += size;
    if (wireBytes > maximumSize) {
        endTransfer(tooLargeText());
        return;
    }
    // The progress total is the Content-Length only for a length-framed reply, and -1 otherwise.
    emit progress(wireBytes,
                  parser->framing() == HttpReplyParser::Length ? parser->contentLength() : -1);
    if (inflater)
        inflate(data, size);
    else
        deliver(data, size);
}

void FileDownloader::replyEnded() {
    // A gzip body whose member never ended was cut short.
    if (bodyWanted && inflater && !inflater->ended) {
        endTransfer(damagedText());
        return;
    }
    if (parser->strayBytes() > 0) {
        // A short length at a line break would otherwise pass for a whole file.
        endTransfer(parser->framing() == HttpReplyParser::Length
                        ? QStringLiteral("The server sent more than the %1 bytes it announced")
                              .arg(parser->contentLength())
                        : QStringLiteral("The server sent more after the end of its reply"));
        return;
    }
    // Records whether the reply had an end of its own rather than ending with the connection.
    delimited = parser->framing() != HttpReplyParser::UntilClose;
    // If the connection is already gone, the transfer ends at once with success.
    if (!socket || socket->state() == QAbstractSocket::UnconnectedState) {
        endTransfer();
        return;
    }
    // Wait for the close, asked for with the request, to see that nothing more follows.
    if (!closing.isActive()) {
        idle.stop();
        // The close wait is at most transferTimeout. When it runs out, the transfer ends
        // successfully.
        closing.start(qMin(closeWait, transferTimeout));
    }
}

void FileDownloader::connectionClosed() {
    if (ending)
        return;
    // Bytes still buffered are read first, since they may complete the reply.
    readSome();
    if (ending)
        return;
    // close lets the parser judge a reply that ends with the connection, such as one framed until
    // close.
    parser->close();
    if (parser->hasFailed())
        endTransfer(parser->errorText());
    else
        replyEnded();
    // Ends with success if nothing above has ended the transfer; otherwise, since ending is set,
    // this call does nothing.
    endTransfer();
}

void FileDownloader::socketFailed() {
    if (ending || !socket)
        return;
    // The end of the connection may be the end of the reply: connectionClosed() tells.
    if (socket->error() == QAbstractSocket::RemoteHostClosedError)
        return;
    if (socket->error() == QAbstractSocket::HostNotFoundError)
        endTransfer(QStringLiteral("Host %1 not found").arg(hop.host()));
    else
        endTransfer(socket->errorString());
}

void FileDownloader::inflate(const char *data, int size) {
    z_stream &z = inflater->stream;
    if (output.size() != chunkSize)
        output.resize(chunkSize);
    // zlib takes a non-const input pointer but does not write through it.
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    z.avail_in = uInt(size);
    while (!ending) {
        // After a member ends, any remaining input starts the next member. With no input left, the
        // loop stops.
        if (inflater->ended) {
            if (z.avail_in == 0)
                break;
            // Another gzip member follows.
            inflateReset(&z);
            inflater->ended = false;
        }
        z.next_out = reinterpret_cast<Bytef *>(output.data());
        z.avail_out = uInt(chunkSize);
        // Output comes in pieces of at most chunkSize, each delivered before the next, so deliver
        // counts the decoded size as it grows.
        const int result = ::inflate(&z, Z_NO_FLUSH);
        // Z_BUF_ERROR only means that no progress was possible, and it is not treated as damage.
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
            endTransfer(damagedText());
            return;
        }
        const int produced = chunkSize - int(z.avail_out);
        if (produced > 0)
            deliver(output.constData(), produced);
        if (result == Z_STREAM_END) {
            inflater->ended = true;
            continue;
        }
        // The loop stops when zlib cannot progress, or when the input is used up with output room
        // to spare. A full output buffer means more may follow, so it loops.
        if (result == Z_BUF_ERROR || (z.avail_in == 0 && z.avail_out != 0))
            break;
    }
}

void FileDownloader::deliver(const char *data, int size) {
    received += size;
    // Decoded bytes beyond maximumSize end the transfer before they are kept or emitted.
    if (received > maximumSize) {
        endTransfer(tooLargeText());
        return;
    }
    if (keep)
        pending.append(data, size);
    else
        emit bodyReceived(QByteArray::fromRawData(data, size));
}

void FileDownloader::cancel(const QString &reason) {
    if (busy)
        endTransfer(reason);
}

void FileDownloader::endTransfer(const QString &failureText) {
    // Only the first end counts; later failures and timeouts are ignored.
    if (ending)
        return;
    ending = true;
    failure = failureText;
    deadline.stop();
    idle.stop();
    closing.stop();
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        socket = nullptr;
    }
    // The report is queued so that callers inside socket signals, the parser or zlib return before
    // state is freed and finished is emitted.
    QMetaObject::invokeMethod(this, &FileDownloader::report, Qt::QueuedConnection);
}

void FileDownloader::report() {
    busy = false;
    parser.reset();
    inflater.reset();
    errorText = failure;
    // On failure the partial body is discarded. On success, buffer takes pending by swap.
    if (error() != 0) {
        buffer.clear();
        qWarning() << "Error download file" << url << errorText;
    } else {
        buffer.swap(pending);
        qDebug() << "Downloaded file finished" << url << "size" << received;
    }
    pending.clear();
    emit finished();
}
