#include "httpserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <zlib.h>

HttpServer::HttpServer(QObject *parent)
    : QObject(parent) {
    connect(&server, &QTcpServer::newConnection, this, [this] {
        // Every pending connection is taken, since one newConnection signal can stand for several.
        while (QTcpSocket *socket = server.nextPendingConnection())
            serve(socket);
    });
}

bool HttpServer::start() {
    // Port 0 lets the system pick a free port; url reads it back.
    return server.listen(QHostAddress::LocalHost, 0);
}

QString HttpServer::url(const QString &path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
}

void HttpServer::setResponse(const QString &path, const Response &response) {
    responses.insert(path, response);
}

QByteArray HttpServer::gzip(const QByteArray &bytes) {
    z_stream stream{};
    // MAX_WBITS + 16 makes zlib write a gzip header and trailer instead of a bare zlib stream.
    // deflateBound gives room for the worst case, so one Z_FINISH call compresses all the input.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    QByteArray compressed(int(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(compressed.data());
    stream.avail_out = uInt(compressed.size());
    deflate(&stream, Z_FINISH);
    // The buffer is cut down to what deflate actually wrote.
    compressed.resize(int(stream.total_out));
    deflateEnd(&stream);
    return compressed;
}

HttpServer::Response HttpServer::ok(const QByteArray &body) {
    Response response;
    response.body = body;
    return response;
}

HttpServer::Response HttpServer::notFound() {
    Response response;
    response.status = 404;
    response.reason = "Not Found";
    response.body = "not found";
    return response;
}

void HttpServer::serve(QTcpSocket *socket) {
    // What the client sent so far; it lives as long as the connection's handlers.
    auto received = std::make_shared<QByteArray>();
    // The socket deletes itself after the client leaves, and its signal connections go with it.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
        received->append(socket->readAll());
        // Nothing is parsed until the blank line that ends the header; bytes after it stay in
        // received for the next request.
        const int headerEnd = received->indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        QList<QByteArray> lines = received->left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.takeFirst().trimmed().split(' ');
        received->remove(0, headerEnd + 4);
        // The path is the request line's second word: "GET /sked-b26.csv HTTP/1.1" gives
        // "/sked-b26.csv". A request line without one counts under the empty path.
        const QString path =
            requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
        requests[path] += 1;
        for (QByteArray &line : lines)
            line = line.trimmed();
        requestHeaders.insert(path, lines);
        answer(socket, path);
    });
}

void HttpServer::answer(QTcpSocket *socket, const QString &path) {
    // A silent response reads the request and never answers, so the client waits until its own
    // timeout.
    const Response response = responses.value(path, notFound());
    if (response.silent)
        return;
    // The write waits for a later turn of the event loop. The QPointer becomes null if the client
    // has gone and the socket has been deleted in between, and then nothing is written.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(0, this, [guarded, response] {
        if (!guarded)
            return;
        // Raw bytes go out as they are, with no status line or headers added.
        if (!response.raw.isEmpty()) {
            guarded->write(response.raw);
            guarded->disconnectFromHost();
            return;
        }
        QByteArray head =
            "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason + "\r\n";
        bool hasLength = false;
        for (const auto &header : response.headers) {
            head += header.first + ": " + header.second + "\r\n";
            hasLength |= header.first.toLower() == "content-length";
        }
        // Content-Length is added only when no header of that name was given, in any letter case,
        // and the response is not noLength or endless. A chunked response gets Transfer-Encoding
        // instead.
        if (response.chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else if (!hasLength && !response.noLength && !response.endless)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        guarded->write(head);
        // A body that is both endless and chunked announces one single chunk far longer than any
        // test reads, so its end never comes.
        if (response.chunked && response.endless)
            guarded->write("7ffffff0\r\n");
        if (response.endless) {
            // Keeps a little ahead of the client, so that the server's memory stays small.
            auto refill = [guarded, response] {
                // Whole copies of the body are written while less than 1 MiB waits to go out. Each
                // bytesWritten tops the queue up again, so the stream lasts until the client
                // disconnects.
                while (guarded && guarded->state() == QAbstractSocket::ConnectedState &&
                       guarded->bytesToWrite() < 1024 * 1024)
                    guarded->write(response.body);
            };
            connect(guarded.data(), &QTcpSocket::bytesWritten, guarded.data(), refill);
            refill();
            return;
        }
        if (response.trickleMs > 0) {
            auto *timer = new QTimer(guarded.data());
            auto sent = std::make_shared<int>(0);
            // One byte per tick: a 5-byte body at trickleMs 20 takes five ticks, about 100 ms, and
            // the sixth tick closes the connection. The trickled bytes are the plain body, with no
            // chunk framing.
            connect(timer, &QTimer::timeout, guarded.data(), [guarded, response, timer, sent] {
                if (*sent >= response.body.size()) {
                    timer->stop();
                    guarded->disconnectFromHost();
                    return;
                }
                guarded->write(response.body.mid(*sent, 1));
                ++*sent;
            });
            timer->start(response.trickleMs);
            return;
        }
        QByteArray body = response.body;
        if (response.chunked) {
            body.clear();
            // The body is framed in chunks of at most 64 KiB, each preceded by its size in hex. A
            // 70000-byte body gives "10000" for 65536 bytes, then "1170" for 4464 bytes, then the
            // closing "0" chunk.
            for (int at = 0; at < response.body.size(); at += 64 * 1024) {
                const QByteArray chunk = response.body.mid(at, 64 * 1024);
                body += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
            }
            body += "0\r\n\r\n";
        }
        // cutAfter, holdAfter and closeMidBody count bytes of the body after any chunk framing,
        // not bytes of the head. cutAfter closes the connection normally after that many bytes;
        // holdAfter leaves it open with nothing more to come.
        if (response.cutAfter >= 0) {
            guarded->write(body.left(response.cutAfter));
            guarded->disconnectFromHost();
            return;
        }
        if (response.holdAfter >= 0) {
            guarded->write(body.left(response.holdAfter));
            return;
        }
        // flush pushes the first half out, then abort ends the connection at once instead of
        // closing it in the orderly way.
        if (response.closeMidBody) {
            guarded->write(body.left(body.size() / 2));
            guarded->flush();
            guarded->abort();
            return;
        }
        guarded->write(body);
        guarded->disconnectFromHost();
    });
}
