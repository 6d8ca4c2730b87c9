#pragma once

#include <QObject>
#include <QString>

class FileDownloader;

// Asks the maker's web site for the published version and, when the user agrees, hands
// the download page to the browser and ends the application.
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    explicit UpdateChecker(QObject *parent = nullptr);

    void checkUpdates();
    void startUpdate();
    bool isNewVersion() const { return newVersionFound; }
    // Whether the application ends soon: the browser has the download page.
    bool quitting() const { return quitScheduled; }
    // How long the application stays after handing the page over, so that the browser can
    // take it; tests shorten it.
    void setQuitDelay(int milliseconds) { quitDelay = milliseconds; }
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
    bool quitScheduled = false;
    int quitDelay = 1000;
    QString errorText;
    FileDownloader *downloader;
    QString versionDocumentUrl;
};
