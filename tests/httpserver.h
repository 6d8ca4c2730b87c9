#pragma once

#include <QHash>
#include <QTcpServer>

// A small HTTP/1.1 server on 127.0.0.1 that answers each path with a canned response.
class HttpServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray reason = "OK";
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Send the headers and half of the body, then drop the connection.
        bool closeMidBody = false;
        // Accept the request and never answer.
        bool silent = false;
        // Sent as it stands instead of a well-formed response, then the connection closes.
        QByteArray raw;
        // No Content-Length: the body ends where the connection does.
        bool noLength = false;
        // Send only this many bytes of the body, then close the connection in good order.
        int cutAfter = -1;
        // Send only this many bytes of the body, then keep the connection open and say
        // nothing more: a transfer under way, for as long as the test likes.
        int holdAfter = -1;
        // The body again and again, for as long as the client reads.
        bool endless = false;
        // One byte of the body every so many milliseconds.
        int trickleMs = 0;
        // Sent with "Transfer-Encoding: chunked", in chunks of 64 KiB and a last, empty one;
        // an endless body is one chunk of nearly 2 GiB, as fast as the client reads.
        bool chunked = false;
    };

    explicit HttpServer(QObject *parent = nullptr);

    bool start();
    QString url(const QString &path) const;
    quint16 port() const { return server.serverPort(); }

    void setResponse(const QString &path, const Response &response);
    static Response ok(const QByteArray &body);
    // What a path without a response of its own gets: 404 Not Found.
    static Response notFound();
    // A gzip stream of bytes, as a server sends it with "Content-Encoding: gzip".
    static QByteArray gzip(const QByteArray &bytes);
    int requestCount(const QString &path) const { return requests.value(path); }
    // The header lines of the last request for path, as "Name: value".
    QList<QByteArray> lastRequestHeaders(const QString &path) const {
        return requestHeaders.value(path);
    }

private:
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QString &path);

    QTcpServer server;
    QHash<QString, Response> responses;
    QHash<QString, int> requests;
    QHash<QString, QList<QByteArray>> requestHeaders;
};
