/*
 * Fetches a small JSON document that names the published version, compares it with the
 * application's own and reports through finished(), leaving the outcome in isNewVersion() and
 * errorString(). checkUpdates() starts the download, and the downloader's finished signal leads to
 * takeResult(). startUpdate() is separate: it opens the download page in the browser and ends the
 * application after the quit delay.
 */
#include "updatechecker.h"

#include "appinfo.h"
#include "filedownloader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

UpdateChecker::UpdateChecker(QObject *parent)
    : QObject(parent)
    , downloader(new FileDownloader(this))
    , versionDocumentUrl(AppInfo::versionDocumentUrl()) {
    connect(downloader, &FileDownloader::finished, this, [this] { takeResult(); });
}

void UpdateChecker::checkUpdates() {
    // While a download is under way a second call does nothing; otherwise the last outcome is
    // cleared, so finished() reports only this round.
    if (downloader->isBusy())
        return;
    errorText.clear();
    newVersionFound = false;
    downloader->download(versionDocumentUrl);
}

bool UpdateChecker::isNewer(const QString &published, const QString &own) {
    const QVersionNumber publishedVersion = QVersionNumber::fromString(published);
    const QVersionNumber ownVersion = QVersionNumber::fromString(own);
    qDebug() << "You" << ownVersion;
    qDebug() << "Actual" << publishedVersion;
    // Trailing zeros name the same release: "1.4.0" is no update for "1.4".
    const int comparison =
        QVersionNumber::compare(publishedVersion.normalized(), ownVersion.normalized());
    qDebug() << "compare" << comparison;
    // compare() is positive only when published is greater: "1.5" against "1.4" is newer, "1.3" is
    // not.
    return comparison > 0;
}

void UpdateChecker::takeResult() {
    QString published;
    if (downloader->error() != 0) {
        errorText = downloader->errorString();
    } else {
        // Anything but a version number is an unreadable document, never "no updates".
        QJsonParseError status;
        const QJsonDocument document =
            QJsonDocument::fromJson(downloader->downloadedData(), &status);
        const QJsonValue version = document.object().value(QStringLiteral("current_version"));
        const QString unreadable = QStringLiteral("The version document cannot be read: ");
        // The parse error is checked first, then the shape, then the text: "1.5" passes, while a
        // text with no leading number fails fromString() and is quoted, cut to 32 characters.
        if (status.error != QJsonParseError::NoError)
            errorText = unreadable + status.errorString();
        else if (!document.isObject() || !version.isString())
            errorText = unreadable + QStringLiteral("no current_version");
        else if (QVersionNumber::fromString(version.toString()).isNull())
            errorText =
                unreadable +
                QStringLiteral("\"%1\" is no version number").arg(version.toString().left(32));
        else
            published = version.toString();
    }
    // finished() follows every outcome, failures included, and a whitespace-only errorText counts
    // as no error.
    if (errorText.trimmed().isEmpty() && isNewer(published, AppInfo::version()))
        newVersionFound = true;
    emit finished();
}

void UpdateChecker::startUpdate() {
    qDebug() << "Start update app ...";
    errorText.clear();
    quitScheduled = false;
    if (QDesktopServices::openUrl(QUrl(AppInfo::downloadPageUrl(), QUrl::TolerantMode))) {
        // quitScheduled turns true only once the browser has taken the address; when openUrl()
        // fails the application stays and errorText says why.
        quitScheduled = true;
        QTimer::singleShot(quitDelay, this, [] { QCoreApplication::exit(0); });
    } else {
        errorText = QStringLiteral("Error open url with desktop service!");
    }
}
