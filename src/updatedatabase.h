#pragma once

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>

class FileDownloader;

// Keeps the local copy of the schedule: fetches the current season's file and puts it in
// place of eibi.csv only once it has been written completely.
class UpdateDatabase : public QObject {
    Q_OBJECT
public:
    // Bodies smaller than this are no schedule.
    static constexpr int minimumSize = 8192;

    explicit UpdateDatabase(QObject *parent = nullptr);

    static QString databasePath();
    // "sked-b26.csv" and the like: the season file that the provider publishes for that day.
    static QString seasonFileName(const QDate &day);
    // Replaces the file at path by body; an empty text on success, else the user's message.
    static QString storeSchedule(const QString &path, const QByteArray &body);

    bool existDatabase() const;
    void updateDatabase();

    FileDownloader *fileDownloader() const { return downloader; }
    // For tests: the server that stands in for the schedule provider.
    void setUrlHead(const QString &head) { urlHead = head; }

signals:
    void finished();
    void errorHappen(QString text);

private slots:
    void onFinishedDownloads();

private:
    FileDownloader *downloader;
    QString urlHead;
};
