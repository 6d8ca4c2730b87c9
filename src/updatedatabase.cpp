/*
 * Downloads the schedule file for the current season and stores it as the local schedule.
 * updateDatabase builds the URL from urlHead and the season's file name and hands it to the
 * FileDownloader, unless that is still busy. The downloader's finished signal leads to
 * onFinishedDownloads, which checks the download error, then the size, then writes the body
 * through storeSchedule. Every run of onFinishedDownloads ends in one signal: errorHappen with a
 * message, or finished.
 */
#include "updatedatabase.h"

#include "appinfo.h"
#include "filedownloader.h"
#include "season.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

UpdateDatabase::UpdateDatabase(QObject *parent)
    : QObject(parent)
    , downloader(nullptr)
    , urlHead(AppInfo::scheduleUrlHead()) {
    qDebug() << "Database file path:" << databasePath();
    // The downloader is a child of this object and is deleted with it. It is connected here,
    // before any updateDatabase call, so no finished signal is missed.
    downloader = new FileDownloader(this);
    connect(downloader, &FileDownloader::finished, this, &UpdateDatabase::onFinishedDownloads);
}

QString UpdateDatabase::databasePath() {
    return AppInfo::storedSchedulePath();
}

QString UpdateDatabase::seasonFileName(const QDate &day) {
    qDebug() << "last Sunday in Month:" << Season::lastSunday(day.year(), day.month());
    return Season::of(day).fileName();
}

bool UpdateDatabase::existDatabase() const {
    return QFile::exists(databasePath());
}

void UpdateDatabase::updateDatabase() {
    const QString fileName = seasonFileName(QDate::currentDate());
    // A request made while a download is running is dropped with a warning and emits no signal;
    // the running download's result is the one that gets stored.
    if (downloader->isBusy()) {
        qWarning() << "File downloader busy ...";
        return;
    }
    downloader->download(urlHead + fileName);
}

QString UpdateDatabase::storeSchedule(const QString &path, const QByteArray &body) {
    const QString folder = QFileInfo(path).absolutePath();
    QDir directory(folder);
    // mkpath(".") creates the folder and any missing parents; a folder that already exists is left
    // as it is.
    if (!directory.exists() && !directory.mkpath(QStringLiteral(".")))
        return QStringLiteral("Error create database path!");

    qDebug() << "Write eibi file" << path;
    // The new schedule goes to a temporary file beside the old one and replaces it only
    // once complete, so a failure or a crash never leaves a half-written schedule.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("Error open file ... ") + file.errorString();
    // A short write, including -1 for an error, reports the bytes written against the body's size,
    // with -1 shown as 0: a 10000-byte body of which 4096 went out reads "Error write file ...
    // 4096 - 10000".
    const qint64 written = file.write(body);
    if (written != body.size()) {
        // The temporary file goes with the save file; the old schedule stays.
        return QStringLiteral("Error write file ... ") + QString::number(qMax<qint64>(written, 0)) +
               QStringLiteral(" - ") + QString::number(body.size());
    }
    if (!file.commit())
        return QStringLiteral("Error remove database file!");
    return QString();
}

void UpdateDatabase::onFinishedDownloads() {
    if (downloader->error() != 0) {
        emit errorHappen(QStringLiteral("Error download file ... ") + downloader->errorString());
        return;
    }
    const QByteArray body = downloader->downloadedData();
    // The size check runs before the file is touched, so an error page or a cut-off reply shorter
    // than minimumSize leaves the stored schedule as it was.
    if (body.size() < minimumSize) {
        emit errorHappen(QStringLiteral("Error download file ... size is too small!"));
        return;
    }
    const QString failure = storeSchedule(databasePath(), body);
    if (!failure.isEmpty()) {
        emit errorHappen(failure);
        return;
    }
    emit finished();
}
