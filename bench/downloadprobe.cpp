// Downloads a generated schedule of the given size from a server in the same process, which
// makes the body as the socket drains, and prints the process's peak resident memory.
// "stream" goes the schedule's way (into the save file); "memory" keeps the body, as a
// small document is kept.
#include "filedownloader.h"
#include "updatedatabase.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

const QByteArray header =
    "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;Remarks:135;P:35;Start:60;"
    "Stop:60;\r\n";

// The body of the given size, made piece by piece.
void serve(QTcpSocket *socket, qint64 size) {
    auto sent = std::make_shared<qint64>(0);
    auto refill = [socket, size, sent] {
        while (*sent < size && socket->bytesToWrite() < 256 * 1024) {
            QByteArray piece = *sent == 0 ? header : QByteArray();
            while (piece.size() < 64 * 1024)
                piece += "9420;0000-2400;;GRC;Voice of Greece;GR;Eu;;1;;\r\n";
            piece.truncate(int(qMin<qint64>(piece.size(), size - *sent)));
            if (*sent + piece.size() == size)
                piece[piece.size() - 1] = '\n';
            *sent += piece.size();
            socket->write(piece);
        }
        if (*sent == size && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    };
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, size, refill] {
        socket->readAll();
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(size) +
                      "\r\nConnection: close\r\n\r\n");
        refill();
    });
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, refill);
}

} // namespace

int main(int argc, char *argv[]) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KelvaraDownloadProbe"));
    const qint64 size = qint64(argc > 1 ? QByteArray(argv[1]).toDouble() * 1024 * 1024 : 30);
    const bool stream = argc < 3 || QByteArray(argv[2]) == "stream";
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection,
                     [&server, size] { serve(server.nextPendingConnection(), size); });
    // A third argument names another server, such as a sender faster than this process.
    const QString head = argc > 3
                             ? QString::fromLocal8Bit(argv[3])
                             : QStringLiteral("http://127.0.0.1:%1/dx/").arg(server.serverPort());

    QString outcome;
    UpdateDatabase updater;
    FileDownloader downloader;
    if (stream) {
        updater.setUrlHead(head);
        QObject::connect(&updater, &UpdateDatabase::finished, [&] {
            outcome = QStringLiteral("stored");
            QCoreApplication::quit();
        });
        QObject::connect(&updater, &UpdateDatabase::errorHappen, [&](const QString &text) {
            outcome = text;
            QCoreApplication::quit();
        });
        QTimer::singleShot(0, &updater, &UpdateDatabase::updateDatabase);
    } else {
        QObject::connect(&downloader, &FileDownloader::finished, [&] {
            outcome = downloader.error() == 0 ? QStringLiteral("kept") : downloader.errorString();
            QCoreApplication::quit();
        });
        QTimer::singleShot(0, &downloader, [&] { downloader.download(head + "body.csv"); });
    }
    QCoreApplication::exec();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s %.1f MB: peak RSS %ld kB (%s)\n", stream ? "stream" : "memory",
                double(size) / (1024 * 1024), usage.ru_maxrss, qPrintable(outcome));
    return outcome == QLatin1String("stored") || outcome == QLatin1String("kept") ? 0 : 1;
}
