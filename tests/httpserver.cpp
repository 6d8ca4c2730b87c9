#include "httpserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

HttpServer::HttpServer(QObject *parent)
    : QObject(parent) {
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server.nextPendingConnection())
            serve(socket);
    });
}

bool HttpServer::start() {
    return server.listen(QHostAddress::LocalHost, 0);
}

QString HttpServer::url(const QString &path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
}

void HttpServer::setResponse(const QString &path, const Response &response) {
    responses.insert(path, response);
}

HttpServer::Response HttpServer::ok(const QByteArray &body) {
    Response response;
    response.body = body;
    return response;
}

void HttpServer::serve(QTcpSocket *socket) {
    auto *received = new QByteArray;
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [received] { delete received; });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
        received->append(socket->readAll());
        const int headerEnd = received->indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> requestLine = received->left(received->indexOf("\r\n")).split(' ');
        received->remove(0, headerEnd + 4);
        const QString path =
            requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
        requests[path] += 1;
        answer(socket, path);
    });
}

void HttpServer::answer(QTcpSocket *socket, const QString &path) {
    Response response;
    if (responses.contains(path)) {
        response = responses.value(path);
    } else {
        response.status = 404;
        response.reason = "Not Found";
        response.body = "not found";
    }
    if (response.silent)
        return;
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(response.delayMs, this, [guarded, response] {
        if (!guarded)
            return;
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
        if (!hasLength)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        guarded->write(head);
        if (response.closeMidBody) {
            guarded->write(response.body.left(response.body.size() / 2));
            guarded->flush();
            guarded->abort();
            return;
        }
        guarded->write(response.body);
        guarded->disconnectFromHost();
    });
}
