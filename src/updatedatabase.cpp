#include "updatedatabase.h"

#include "appinfo.h"
#include "filedownloader.h"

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
    downloader = new FileDownloader(this);
    connect(downloader, &FileDownloader::finished, this, &UpdateDatabase::onFinishedDownloads);
}

QString UpdateDatabase::databasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QDir::separator() +
           QStringLiteral("eibi.csv");
}

QString UpdateDatabase::seasonFileName(const QDate &day) {
    const int yearNumber = QString::number(day.year()).right(2).toInt();
    const QDate lastDayOfMonth(day.year(), day.month(), day.daysInMonth());
    const int weekday = lastDayOfMonth.dayOfWeek();
    const int lastSunday = weekday == 7 ? day.daysInMonth() : day.daysInMonth() - weekday;
    qDebug() << "last Sunday in Month:" << lastSunday;

    // The B season that began in October of the year before (2099's for January 2100).
    const int previousYearNumber = (yearNumber + 99) % 100;
    QString letter = QStringLiteral("b");
    int seasonYear = yearNumber;
    switch (day.month()) {
    case 1:
    case 2:
        seasonYear = previousYearNumber;
        break;
    case 3:
        if (day.day() >= lastSunday)
            letter = QStringLiteral("a");
        else
            seasonYear = previousYearNumber;
        break;
    case 10:
        if (day.day() < lastSunday)
            letter = QStringLiteral("a");
        break;
    case 11:
    case 12:
        break;
    default:
        letter = QStringLiteral("a");
        break;
    }
    return QStringLiteral("sked-") + letter + QString::number(seasonYear) + QStringLiteral(".csv");
}

bool UpdateDatabase::existDatabase() const {
    return QFile::exists(databasePath());
}

void UpdateDatabase::updateDatabase() {
    const QString fileName = seasonFileName(QDate::currentDate());
    if (downloader->isBusy()) {
        qWarning() << "File downloader busy ...";
        return;
    }
    downloader->download(urlHead + fileName);
}

QString UpdateDatabase::storeSchedule(const QString &path, const QByteArray &body) {
    const QString folder = QFileInfo(path).absolutePath();
    QDir directory(folder);
    if (!directory.exists() && !directory.mkpath(QStringLiteral(".")))
        return QStringLiteral("Error create database path!");

    qDebug() << "Write eibi file" << path;
    // The new schedule goes to a temporary file beside the old one and replaces it only
    // once complete, so a failure or a crash never leaves a half-written schedule.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("Error open file ... ") + file.errorString();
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
