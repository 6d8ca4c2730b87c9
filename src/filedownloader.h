#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches the body of one URL at a time and keeps it until the owner takes it.
class FileDownloader : public QObject {
    Q_OBJECT
public:
    // A transfer that receives nothing for this long ends as a failure.
    static constexpr int defaultTransferTimeout = 30000;

    explicit FileDownloader(QObject *parent = nullptr);

    void download(const QString &url);
    bool isBusy() const { return busy; }
    // 0 when the last download succeeded, -1 otherwise.
    int error() const;
    const QString &errorString() const { return errorText; }
    const QByteArray &downloadedData() const { return buffer; }

    // For tests, which cannot wait the product's time-out.
    void setTransferTimeout(int milliseconds) { transferTimeout = milliseconds; }

signals:
    void finished();

private slots:
    void fileDownloaded(QNetworkReply *pReply);

private:
    bool busy = false;
    // Made on the first request: building one costs start-up time that nothing needs there.
    QNetworkAccessManager *manager = nullptr;
    QByteArray buffer;
    QString errorText;
    QString url;
    int transferTimeout = defaultTransferTimeout;
};
