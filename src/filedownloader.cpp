/*
 * Fetches one URL through a network manager made on first use: download marks the object busy and
 * clears the last error, and fileDownloaded, reached through the manager's finished signal, stores
 * the body or the error text, clears busy and emits finished.
 */
#include "filedownloader.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

FileDownloader::FileDownloader(QObject *parent)
    : QObject(parent) {}

int FileDownloader::error() const {
    // Error text of only whitespace counts as success.
    return errorText.trimmed().isEmpty() ? 0 : -1;
}

void FileDownloader::download(const QString &url) {
    qDebug() << "Download file ..." << url;
    busy = true;
    errorText.clear();
    this->url = url;
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    // Follow redirects only where they keep or raise security (http to https, same scheme).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // A silent server must not keep the busy overlay up for ever.
    request.setTransferTimeout(transferTimeout);
    if (!manager) {
        manager = new QNetworkAccessManager(this);
        connect(manager, SIGNAL(finished(QNetworkReply *)), this,
                SLOT(fileDownloaded(QNetworkReply *)));
    }
    manager->get(request);
}

void FileDownloader::fileDownloaded(QNetworkReply *pReply) {
    busy = false;
    if (pReply->error() != QNetworkReply::NoError) {
        errorText = pReply->errorString();
        // A failed fetch leaves no body from an earlier download behind.
        buffer.clear();
        qWarning() << "Error download file" << url << errorText;
    } else {
        buffer = pReply->readAll();
        qDebug() << "Downloaded file finished" << url << "size" << buffer.size();
    }
    // Deleted later because the manager's finished signal is still being delivered with this
    // reply.
    pReply->deleteLater();
    emit finished();
}
