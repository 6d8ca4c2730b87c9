#pragma once

#include "schedulecheck.h"
#include "schedulerecord.h"
#include "season.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class FileDownloader;
class ScheduleWriter;

// Keeps the local copy of the schedule: fetches the current season's file and puts it in
// place of eibi.csv only once it has arrived whole and is a schedule. Kept current by itself
// once asked to: a schedule of an earlier season is replaced, a current one is asked about
// now and then; those quiet requests never interrupt the user, they only leave a state.
class UpdateDatabase : public QObject {
    Q_OBJECT
    // Whether a schedule is stored, and its season code ("B26"), download time (UTC) and
    // transmission lines.
    Q_PROPERTY(bool stored READ existDatabase NOTIFY recordChanged)
    Q_PROPERTY(QString season READ season NOTIFY recordChanged)
    Q_PROPERTY(QDateTime downloaded READ downloaded NOTIFY recordChanged)
    // The UTC day of the download as "2026-12-12"; empty when unknown.
    Q_PROPERTY(QString downloadedDay READ downloadedDay NOTIFY recordChanged)
    Q_PROPERTY(int entries READ entries NOTIFY recordChanged)
    // A request is under way.
    Q_PROPERTY(bool updating READ isUpdating NOTIFY stateChanged)
    // The last request made without the user asking failed; the stored schedule is shown.
    Q_PROPERTY(bool quietUpdateFailed READ quietUpdateFailed NOTIFY stateChanged)
    // The request under way: bytes received of the file's size, which is -1 until the server
    // tells it (and when it never does).
    Q_PROPERTY(double bytesReceived READ bytesReceived NOTIFY progressChanged)
    Q_PROPERTY(double bytesTotal READ bytesTotal NOTIFY progressChanged)
public:
    // Bodies smaller than this are no schedule.
    static constexpr int minimumSize = 8192;
    // How often a running application looks at the stored schedule.
    static constexpr int checkInterval = 24 * 60 * 60 * 1000;

    explicit UpdateDatabase(QObject *parent = nullptr);
    ~UpdateDatabase() override;

    static QString databasePath();
    // "sked-b26.csv" and the like: the season file that the provider publishes for that day.
    static QString seasonFileName(const QDate &day);
    // Replaces the file at path by body; an empty text on success, else the user's message.
    static QString storeSchedule(const QString &path, const QByteArray &body);

    bool existDatabase() const;
    // The user's request: the current season's whole file, never asked for conditionally.
    // The outcome goes to the user: notice() or errorHappen().
    void updateDatabase();
    // Looks at the stored schedule shortly after start and once a day from then on; the delay
    // keeps the first request, and the network manager it makes, out of the first frame's way.
    void keepCurrent(int firstCheckDelay = 2000);
    // Fetches what the stored schedule needs, if anything and if no request was made
    // without the user today. Failures only change quietUpdateFailed.
    void checkSchedule();
    // The quiet line's retry: as checkSchedule(), whatever the day's requests.
    Q_INVOKABLE void retry();
    // A failure's text, as the error signals carry and the log keeps it, told in plain words
    // for the error dialog: what failed, what became of the stored schedule, what to try,
    // and the text itself. Texts of other failures come back as they are.
    Q_INVOKABLE QString explainFailure(const QString &text) const;

    // The user's cancel: ends the request under way. The stored schedule stays as it was,
    // byte for byte, and nothing is reported as a failure; cancelled() follows.
    Q_INVOKABLE void cancel();

    // Takes in a schedule file that came or went by other hands than this object's.
    void lookAgain();

    QString season() const;
    QDateTime downloaded() const { return record.downloaded; }
    // The UTC day of the download, as the user's locale writes a day.
    QString downloadedDay() const;
    int entries() const;
    bool isUpdating() const;
    bool quietUpdateFailed() const { return quietFailure; }
    // As numbers the interface reads without conversion.
    double bytesReceived() const { return double(received); }
    double bytesTotal() const { return double(total); }
    const ScheduleRecord &scheduleRecord() const { return record; }

    FileDownloader *fileDownloader() const { return downloader; }
    // For tests: the server that stands in for the schedule provider.
    void setUrlHead(const QString &head) { urlHead = head; }
    // The UTC clock that picks the season and dates the record; tests fix it.
    void setClock(std::function<QDateTime()> utcNow) { clock = std::move(utcNow); }

signals:
    // A new schedule file has been written completely.
    void finished();
    void errorHappen(QString text);
    // The outcome of the user's request, for a toast: "Updated: B26, 10,060 entries"; and,
    // once, that the schedule's record cannot be written.
    void notice(QString text);
    void recordChanged();
    void stateChanged();
    void progressChanged();
    // The request ended at the user's cancel.
    void cancelled();

private slots:
    void onFinishedDownloads();

private:
    enum Origin { Idle, User, Quiet };

    void request(const Season &season, bool conditional, Origin from);
    void takeDownload();
    // Why the body just received must not replace the stored schedule; empty when it may.
    QString refusal() const;
    void takeBody(const QByteArray &chunk);
    void fail(Origin from, const QString &text);
    void loadRecord();
    void saveRecord();

    FileDownloader *downloader;
    QString urlHead;
    std::function<QDateTime()> clock = &QDateTime::currentDateTimeUtc;
    QTimer daily;

    ScheduleRecord record;
    bool storedBefore = false;
    mutable int countedEntries = -1;
    bool quietFailure = false;
    // The last request made without the user asking, also when the record cannot keep it.
    QDateTime lastAutomatic;
    bool toldRecordUnwritable = false;
    // The user asked while a quiet conditional request was under way.
    bool userWaiting = false;

    // The request under way.
    Origin origin = Idle;
    Season requested;
    bool conditional = false;
    ScheduleCheck check;
    std::unique_ptr<ScheduleWriter> writer;
    QString failureText;
    bool cancelledByUser = false;
    qint64 received = 0;
    qint64 total = -1;
};
