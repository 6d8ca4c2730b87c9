/*
 * Downloads the current season's schedule in chunks, checks each chunk as it streams in and passes
 * it to a writer that replaces the stored file only on commit. request() resets the per-request
 * state and starts the stream, takeBody() feeds the check and the writer, and
 * onFinishedDownloads() runs takeDownload(), which settles on cancel, not modified, refusal or
 * success and rewrites the record. Requests come from the user through updateDatabase() or quietly
 * through checkSchedule(), retry() and the daily timer; the origin decides whether a failure
 * reaches errorHappen() or only sets quietUpdateFailed. The record is loaded at construction and
 * saved after each quiet ask and each change.
 */
#include "updatedatabase.h"

#include "appinfo.h"
#include "filedownloader.h"
#include "schedulefreshness.h"
#include "schedulewriter.h"
#include "stationtexts.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

// These texts are both the failures' wording and what explainFailure() compares against by
// equality or by their first words, so a change here must be matched there.
QString notScheduleText() {
    return QStringLiteral("The server did not send a schedule");
}

QString longLineText() {
    return QStringLiteral("The server did not send a schedule: a line is longer than %1 bytes")
        .arg(ScheduleCheck::maximumLineBytes);
}

QString undelimitedText() {
    return QStringLiteral(
        "The server's reply may be cut short: it gave no length and ended with the connection");
}

QString fewEntriesText(int entries) {
    return QStringLiteral(
               "The server did not send a whole schedule (entries: %1, a season has at least %2)")
        .arg(entries)
        .arg(ScheduleCheck::minimumEntries);
}

QString fewerThanHalfText(int entries, int stored) {
    return QStringLiteral(
               "The server's schedule has %1 entries, fewer than half of the stored one's %2")
        .arg(entries)
        .arg(stored);
}

// The date form of HTTP headers: "Sun, 29 Mar 2026 10:00:00 GMT".
QByteArray httpDate(const QDateTime &time) {
    // The C locale keeps day and month names in English whatever the user's locale, and the time
    // goes to UTC first so that the GMT suffix holds.
    return QLocale::c()
        .toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

} // namespace

UpdateDatabase::UpdateDatabase(QObject *parent)
    : QObject(parent)
    , downloader(nullptr)
    , urlHead(AppInfo::scheduleUrlHead()) {
    qDebug() << "Database file path:" << databasePath();
    downloader = new FileDownloader(this);
    // Every download ends in onFinishedDownloads(); bodyReceived brings the streamed chunks to
    // takeBody(), and progress is copied into received and total for the properties.
    connect(downloader, &FileDownloader::finished, this, &UpdateDatabase::onFinishedDownloads);
    connect(downloader, &FileDownloader::bodyReceived, this, &UpdateDatabase::takeBody);
    connect(downloader, &FileDownloader::progress, this, [this](qint64 bytes, qint64 size) {
        received = bytes;
        total = size;
        emit progressChanged();
    });
    // The daily timer only runs once keepCurrent() has started it; until then no automatic check
    // happens.
    connect(&daily, &QTimer::timeout, this, &UpdateDatabase::checkSchedule);
    // loadRecord() also sets storedBefore, which lookAgain() compares against later.
    loadRecord();
}

UpdateDatabase::~UpdateDatabase() = default;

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

QString UpdateDatabase::season() const {
    // A schedule from before the record: the season it was fetched in.
    const Season stored = ScheduleFreshness::storedSeason(record, clock());
    // When no stored season can be derived, the record's own season code is shown as it is.
    return stored.isValid() ? stored.code() : record.season;
}

int UpdateDatabase::entries() const {
    // The record's count is used when it has one (0 or more); otherwise the stored file is counted
    // once and cached in countedEntries, which loadRecord() and each new download reset to -1.
    if (record.entries >= 0)
        return record.entries;
    if (countedEntries < 0 && QFileInfo(databasePath()).isFile()) {
        QFile file(databasePath());
        if (file.open(QIODevice::ReadOnly)) {
            ScheduleCheck counter;
            QByteArray piece(FileDownloader::chunkSize, Qt::Uninitialized);
            qint64 count = 0;
            // Counting stops at the downloader's maximum size, so an oversized file is not read to
            // its end; a file that cannot be opened leaves the cache at -1 and is tried again on
            // the next call.
            while (counter.size() < FileDownloader::maximumSize &&
                   (count = file.read(piece.data(), piece.size())) > 0)
                counter.feed(piece.constData(), count);
            countedEntries = counter.entries();
        }
    }
    return countedEntries;
}

bool UpdateDatabase::isUpdating() const {
    return downloader->isBusy();
}

void UpdateDatabase::lookAgain() {
    // Only a change between present and absent reloads the record; a file replaced in place goes
    // unnoticed.
    if (existDatabase() == storedBefore)
        return;
    loadRecord();
    emit recordChanged();
}

void UpdateDatabase::loadRecord() {
    storedBefore = existDatabase();
    record = ScheduleRecord::load(ScheduleRecord::pathFor(databasePath()));
    // The record may not have been written: the running application still remembers.
    if (lastAutomatic.isValid() &&
        (!record.lastAutomatic.isValid() || record.lastAutomatic < lastAutomatic))
        record.lastAutomatic = lastAutomatic;
    countedEntries = -1;
    if (!record.downloaded.isValid()) {
        // A schedule from before the record: its file time says when it came.
        const QFileInfo schedule(databasePath());
        if (schedule.exists())
            record.downloaded = schedule.lastModified().toUTC();
    }
}

void UpdateDatabase::saveRecord() {
    const QString path = ScheduleRecord::pathFor(databasePath());
    // Each failed save is logged, but the user is told only once per object.
    if (record.save(path))
        return;
    qWarning() << "Error write schedule record" << path;
    if (toldRecordUnwritable)
        return;
    // Told once: every start will look at the schedule again, since nothing remembers.
    toldRecordUnwritable = true;
    emit notice(tr("Kelvara cannot write %1, so it looks for a new schedule at every start "
                   "(once a day while it runs).")
                    .arg(QDir::toNativeSeparators(path)));
}

void UpdateDatabase::updateDatabase() {
    // The season comes from the UTC day of the clock, which tests can fix.
    const QDate today = clock().toUTC().date();
    seasonFileName(today);
    if (downloader->isBusy()) {
        // A quiet request for the same file is under way: its outcome goes to the user. One
        // that only asks whether the file changed is not what the user asked for: the whole
        // file follows it.
        if (origin == Quiet && requested == Season::of(today)) {
            // A conditional quiet request sets userWaiting, so onFinishedDownloads() makes the
            // user's whole-file request after it; a whole-file quiet request is simply adopted as
            // the user's.
            if (conditional)
                userWaiting = true;
            else
                origin = User;
            return;
        }
        // Any other request under way drops the user's request with only a warning in the log.
        qWarning() << "File downloader busy ...";
        return;
    }
    // Always the whole file: a copy kept after a bad round must never be confirmed by a 304.
    request(Season::of(today), false, User);
}

void UpdateDatabase::keepCurrent(int firstCheckDelay) {
    // The timer repeats every checkInterval, and the single shot runs the first check after the
    // delay; a second call restarts the timer and adds another first check.
    daily.start(checkInterval);
    QTimer::singleShot(firstCheckDelay, this, &UpdateDatabase::checkSchedule);
}

void UpdateDatabase::checkSchedule() {
    // A first schedule is the user's to fetch: the page without one offers it.
    if (!existDatabase() || downloader->isBusy())
        return;
    const QDateTime now = clock().toUTC();
    const ScheduleFreshness::Need need = ScheduleFreshness::need(record, now);
    // Nothing is asked when the schedule is fresh or when the freshness rules forbid an automatic
    // ask now.
    if (need == ScheduleFreshness::Fresh || !ScheduleFreshness::mayAskAutomatically(record, now))
        return;
    // The ask time is stored before the request goes out, so it stays recorded whatever the
    // request's outcome.
    record.lastAutomatic = now;
    lastAutomatic = now;
    saveRecord();
    request(Season::of(now.date()), need == ScheduleFreshness::Revalidate, Quiet);
}

void UpdateDatabase::retry() {
    const QDateTime now = clock().toUTC();
    // Unlike checkSchedule(), this skips mayAskAutomatically() and leaves lastAutomatic alone; it
    // stops only when busy or when isAhead() holds.
    if (downloader->isBusy() || ScheduleFreshness::isAhead(record, now))
        return;
    const ScheduleFreshness::Need need = ScheduleFreshness::need(record, now);
    // Without a stored file, or when it must be replaced, the whole file is asked for; otherwise
    // only whether it changed. Unlike checkSchedule(), it runs even with nothing stored.
    request(Season::of(now.date()), existDatabase() && need != ScheduleFreshness::Replace, Quiet);
}

void UpdateDatabase::request(const Season &season, bool conditionalRequest, Origin from) {
    // Every field of the request under way is reset here, so nothing from an earlier request
    // reaches takeBody() or takeDownload().
    origin = from;
    requested = season;
    conditional = conditionalRequest;
    check = ScheduleCheck();
    writer.reset();
    failureText.clear();
    cancelledByUser = false;
    received = 0;
    total = -1;
    emit progressChanged();

    FileDownloader::Headers headers;
    // The cleaned entity tag and Last-Modified are sent as validators; without a Last-Modified,
    // the download time in HTTP form is sent instead, but only when it is not later than the
    // clock.
    if (conditional) {
        const QByteArray entityTag = ScheduleRecord::cleanValidator(record.entityTag);
        const QByteArray lastModified = ScheduleRecord::cleanValidator(record.lastModified);
        if (!entityTag.isEmpty())
            headers.append({"If-None-Match", entityTag});
        if (!lastModified.isEmpty())
            headers.append({"If-Modified-Since", lastModified});
        else if (record.downloaded.isValid() && record.downloaded <= clock())
            headers.append({"If-Modified-Since", httpDate(record.downloaded)});
    }
    downloader->stream(urlHead + season.fileName(), headers);
    emit stateChanged();
}

void UpdateDatabase::cancel() {
    // A second cancel while the first is pending does nothing; cancelledByUser makes
    // takeDownload() emit cancelled() instead of reporting a failure.
    if (!downloader->isBusy() || cancelledByUser)
        return;
    cancelledByUser = true;
    downloader->cancel(QStringLiteral("Cancelled by the user"));
}

void UpdateDatabase::takeBody(const QByteArray &chunk) {
    if (!failureText.isEmpty())
        return;
    check.feed(chunk.constData(), chunk.size());
    // A page that does not start as a schedule, or a line no schedule has, need not be read
    // to its end.
    if (check.lineTooLong() || (check.headerRefused() && check.size() >= minimumSize)) {
        failureText = check.lineTooLong() ? longLineText() : notScheduleText();
        downloader->cancel(failureText);
        return;
    }
    // The writer is made with the first chunk that passes the check, so a refused reply never
    // opens a file; a failure to open stops the request like a failure to write.
    if (!writer) {
        writer = std::make_unique<ScheduleWriter>(databasePath());
        failureText = writer->open();
    }
    if (failureText.isEmpty())
        failureText = writer->write(chunk.constData(), chunk.size());
    if (!failureText.isEmpty()) {
        // Dropping the writer before cancelling leaves the stored schedule as it was.
        writer.reset();
        downloader->cancel(failureText);
    }
}

QString UpdateDatabase::downloadedDay() const {
    return StationTexts::date(record.downloaded.toUTC().date());
}

QString UpdateDatabase::explainFailure(const QString &text) const {
    // Matches the failure text by pieces and builds up to four paragraphs: what failed, what
    // became of the stored schedule, what to try and the text itself; a text no branch knows comes
    // back unchanged.
    const auto has = [&text](const char *part) { return text.contains(QLatin1String(part)); };
    const auto startsWith = [&text](const char *head) {
        return text.startsWith(QLatin1String(head));
    };
    // The fate and the button's name depend on whether a schedule is stored when the text is
    // explained, not when the failure happened.
    const QString kept = existDatabase() ? tr("The stored schedule was kept.")
                                         : tr("There is no stored schedule yet.");
    // The button the user sees: the menu's entry, or the first start's own while nothing is
    // stored.
    const QString button = existDatabase() ? tr("Update Database") : tr("Download schedule");
    const QString again = tr("Choose %1 again later.").arg(button);
    QString what;
    QString fate = kept;
    QString advice;
    // The most particular first: several of these texts start alike.
    if (has("The server redirects in a loop") || has("Redirected more than")) {
        what = tr("The server sent the request round in a loop.");
        advice = tr("The provider's site is probably being changed. ") + again;
    } else if (has("The server sent nothing for") || has("The transfer took longer than")) {
        what = tr("The server took too long to answer.");
        advice = tr("Check the internet connection, or try again later.");
    } else if (startsWith("Error download file ... Error transferring ") &&
               text.endsWith(QLatin1String(" - server replied: Not Found"))) {
        what = tr("The schedule was not found on the server.");
        advice = tr("The provider may not have published this season's file yet. ") + again;
    } else if (startsWith("Error download file ... Error transferring ")) {
        what = tr("The server could not send the schedule.");
        advice = again;
    } else if (text == notScheduleText() || text.endsWith(QLatin1String("size is too small!")) ||
               has("Redirected to another host")) {
        what = tr("The server's reply was not a schedule.");
        advice = tr("If this network shows a sign-in page (hotel, train, café), sign in with the "
                    "browser first. Then choose %1 again.")
                     .arg(button);
    } else if (text == longLineText()) {
        what = tr("The server's reply was not a schedule.");
        advice = again;
    } else if (text == undelimitedText() || startsWith("The server did not send a whole") ||
               startsWith("The server's schedule has ") || has("The server sent more than") ||
               has("The server sent more after") || has("The server answered with status") ||
               has("Connection closed")) {
        what = tr("The server sent only part of the schedule, or not the file asked for.");
        advice = again;
    } else if (startsWith("Error download file ... ")) {
        what = tr("The schedule could not be downloaded.");
        advice = tr("Check the internet connection, then choose %1 again.").arg(button);
    } else if (startsWith("Error create database path!") || startsWith("Error open file ... ") ||
               startsWith("Error write file ... ") || startsWith("Error remove database file!")) {
        what = tr("The new schedule could not be saved.");
        advice = tr("Check that the disk has free space and that the data folder can be written "
                    "to, then choose %1 again.")
                     .arg(button);
    } else if (startsWith("The database file does not exist! ")) {
        what = tr("There is no schedule yet.");
        // For failures that are not about a download, fate is cleared so that no paragraph about
        // the stored schedule appears.
        fate.clear();
        advice = tr("Choose Download schedule on the main page.");
    } else if (startsWith("The database file is not a regular file! ")) {
        what = tr("The stored schedule is not a file that can be read.");
        fate.clear();
        advice = tr("Remove or rename it (its place is below), then download the schedule again.");
    } else if (startsWith("The database file cannot be read! ")) {
        what = tr("The stored schedule cannot be read.");
        fate.clear();
        advice = tr("Check that your user may read the file (its place is below), or remove it "
                    "and download the schedule again.");
    } else if (startsWith("The version document cannot be read")) {
        what = tr("The published version could not be read.");
        fate.clear();
        advice = tr("Try Check for Updates again later.");
    } else {
        return text;
    }
    QStringList parts{what};
    if (!fate.isEmpty())
        parts << fate;
    // Example: a timeout gives "The server took too long to answer.", the kept-schedule line, the
    // advice and "Details: " with the text, joined by blank lines.
    parts << advice << tr("Details: ") + text;
    return parts.join(QStringLiteral("\n\n"));
}

QString UpdateDatabase::storeSchedule(const QString &path, const QByteArray &body) {
    // For a body held whole in memory: open, write and commit in that order, stopping at the first
    // failure's text.
    ScheduleWriter writer(path);
    QString failure = writer.open();
    if (failure.isEmpty())
        failure = writer.write(body.constData(), body.size());
    if (failure.isEmpty())
        failure = writer.commit();
    return failure;
}

void UpdateDatabase::fail(Origin from, const QString &text) {
    // The user's failures go to the dialog; quiet ones only set quietFailure and are logged.
    if (from == User) {
        emit errorHappen(text);
        return;
    }
    qWarning() << "Schedule not updated" << text;
    quietFailure = true;
    emit stateChanged();
}

void UpdateDatabase::onFinishedDownloads() {
    takeDownload();
    // userWaiting is honoured only after takeDownload() is done and no other request has started,
    // and the user's request then asks for the whole file.
    if (userWaiting && !downloader->isBusy()) {
        userWaiting = false;
        updateDatabase();
    }
}

QString UpdateDatabase::refusal() const {
    // The order matters: size comes first, so a short page reads as too small rather than as no
    // schedule; a reply that ended only with the connection is refused even when it looks whole.
    if (check.size() < minimumSize)
        return QStringLiteral("Error download file ... size is too small!");
    if (check.lineTooLong())
        return longLineText();
    if (!check.isSchedule())
        return notScheduleText();
    if (!downloader->bodyDelimited())
        return undelimitedText();
    if (check.entries() < ScheduleCheck::minimumEntries)
        return fewEntriesText(check.entries());
    // A schedule of the same season that lost half its lines is a cut copy, not a revision.
    const int stored = existDatabase() && season() == requested.code() ? entries() : -1;
    // Example: a stored same-season file of 10,000 entries refuses a reply of 4,999 (9,998 <
    // 10,000) and takes one of 5,000; another season, or no stored file, gives -1 and skips the
    // check.
    if (stored > 0 && qint64(check.entries()) * 2 < stored)
        return fewerThanHalfText(check.entries(), stored);
    return QString();
}

void UpdateDatabase::takeDownload() {
    // origin returns to Idle at once, and the writer moved out here is destroyed on every return
    // that does not commit it.
    const Origin from = origin;
    origin = Idle;
    const std::unique_ptr<ScheduleWriter> written = std::move(writer);
    const QDateTime now = clock().toUTC();
    if (cancelledByUser) {
        // The new file goes unwritten with its writer; the stored one was never touched.
        cancelledByUser = false;
        qDebug() << "Schedule download cancelled";
        emit stateChanged();
        emit cancelled();
        return;
    }

    QString failure = failureText;
    // A failure found during the stream comes first; only without one does the downloader's own
    // error count.
    if (failure.isEmpty() && downloader->error() != 0)
        failure = QStringLiteral("Error download file ... ") + downloader->errorString();
    // A 304 is taken only for a conditional request: the stored file stays and only the
    // confirmation time moves.
    if (failure.isEmpty() && conditional && downloader->statusCode() == 304) {
        record.confirmed = now;
        saveRecord();
        quietFailure = false;
        emit stateChanged();
        if (from == User)
            emit notice(tr("Already up to date"));
        return;
    }
    if (failure.isEmpty())
        failure = refusal();
    if (failure.isEmpty())
        failure = written ? written->commit() : notScheduleText();
    if (!failure.isEmpty()) {
        fail(from, failure);
        emit stateChanged();
        return;
    }

    const QDateTime lastAsked = record.lastAutomatic;
    // The record starts anew so that no old validator survives; only the time of the last
    // automatic ask carries over.
    record = ScheduleRecord();
    record.season = requested.code();
    record.downloaded = now;
    record.confirmed = now;
    record.lastAutomatic = lastAsked;
    record.entityTag = ScheduleRecord::cleanValidator(downloader->replyHeader("ETag"));
    record.lastModified = ScheduleRecord::cleanValidator(downloader->replyHeader("Last-Modified"));
    record.entries = check.entries();
    saveRecord();
    // storedBefore is set so that lookAgain() does not reload what was just written.
    storedBefore = true;
    countedEntries = -1;
    quietFailure = false;
    emit recordChanged();
    emit stateChanged();
    emit finished();
    if (from == User) {
        emit notice(
            tr("Updated: %1, %2 entries").arg(record.season, StationTexts::number(record.entries)));
    }
}
