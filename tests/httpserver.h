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
        int delayMs = 0;
        // Send the headers and half of the body, then drop the connection.
        bool closeMidBody = false;
        // Accept the request and never answer.
        bool silent = false;
        // Sent as it stands instead of a well-formed response, then the connection closes.
        QByteArray raw;
    };

    explicit HttpServer(QObject *parent = nullptr);

    bool start();
    QString url(const QString &path) const;
    quint16 port() const { return server.serverPort(); }

    void setResponse(const QString &path, const Response &response);
    static Response ok(const QByteArray &body);
    int requestCount(const QString &path) const { return requests.value(path); }

private:
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QString &path);

    QTcpServer server;
    QHash<QString, Response> responses;
    QHash<QString, int> requests;
};
