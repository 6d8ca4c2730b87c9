#pragma once

#include <QObject>
#include <QString>

class FileDownloader;

// Asks the maker's web site for the published version and, when the user agrees, hands
// the download page to the browser and ends the application.
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    static constexpr int quitDelay = 1000;

    explicit UpdateChecker(QObject *parent = nullptr);

    void checkUpdates();
    void startUpdate();
    bool isNewVersion() const { return newVersionFound; }
    const QString &errorString() const { return errorText; }

    // Whether published is a newer version than own; equal versions ("1.4.0", "1.4") are not.
    static bool isNewer(const QString &published, const QString &own);

    FileDownloader *fileDownloader() const { return downloader; }
    // For tests: the server that stands in for the maker's web site.
    void setVersionDocumentUrl(const QString &url) { versionDocumentUrl = url; }

signals:
    void finished();

private:
    void takeResult();

    bool newVersionFound = false;
    QString errorText;
    FileDownloader *downloader;
    QString versionDocumentUrl;
};
