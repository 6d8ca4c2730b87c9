/*
 * Backs a page that saves one station's coming week as an iCalendar file. station and clock are
 * plain properties. save turns the given text into a local path, reads the week from the stored
 * schedule from the clock's time on, writes it, and reports each outcome through message.
 * suggestedPath offers a default name in the home folder.
 */
#include "stationcalendar.h"

#include "calendarexport.h"
#include "schedulereader.h"
#include "updatedatabase.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

StationCalendar::StationCalendar(QObject *parent)
    : QObject(parent) {}

void StationCalendar::setStation(const QString &station) {
    if (station == m_station)
        return;
    m_station = station;
    emit stationChanged();
}

void StationCalendar::setClock(MinuteClock *clock) {
    if (clock == m_clock)
        return;
    m_clock = clock;
    emit clockChanged();
}

bool StationCalendar::save(const QString &path) {
    QString file = path.trimmed();
    // A file: URL, as a file dialog gives, is accepted as well as a plain path; for "~/", mid(1)
    // keeps the slash after the home folder.
    if (file.startsWith(QLatin1String("file:")))
        file = QUrl(file).toLocalFile();
    if (file.startsWith(QLatin1String("~/")))
        file = QDir::homePath() + file.mid(1);
    if (m_station.isEmpty() || file.isEmpty()) {
        setMessage(tr("Give a file name to save the week to."));
        return false;
    }
    // Example: "week" becomes "week.ics", while "Week.ICS" is left as it is.
    if (!file.endsWith(QLatin1String(".ics"), Qt::CaseInsensitive))
        file += QLatin1String(".ics");
    // Without a clock the week starts at the current UTC time.
    const QDateTime from = m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
    ScheduleReader reader;
    // Where the stored schedule lies is asked only now: a page that is never saved from reads
    // nothing.
    const QString schedule = schedulePath.isEmpty() ? UpdateDatabase::databasePath() : schedulePath;
    const auto events = CalendarExport::readWeek(reader, schedule, m_station, from);
    // A negative error code ends the save before any file is touched.
    if (reader.errorCode() < 0) {
        setMessage(tr("The schedule could not be read: %1").arg(reader.errorText()));
        return false;
    }
    // Written aside and put in place at the end: a full disk never leaves half a calendar.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(CalendarExport::write(events, QDateTime::currentDateTimeUtc())) < 0 ||
        !out.commit()) {
        setMessage(
            tr("Could not write %1: %2").arg(QDir::toNativeSeparators(file), out.errorString()));
        return false;
    }
    setMessage(tr("Saved to %1, transmissions: %2")
                   .arg(QDir::toNativeSeparators(file))
                   .arg(events.size()));
    return true;
}

QString StationCalendar::suggestedPath() const {
    QString name = m_station;
    // Each run of other characters becomes one underscore: "Radio Nord / Test" gives
    // "Radio_Nord_Test.ics".
    name.replace(QRegularExpression(QStringLiteral("[^\\w.-]+")), QStringLiteral("_"));
    return QDir::home().filePath(name + QLatin1String(".ics"));
}

// The signal is emitted even when the text is unchanged, so a repeated message after a second save
// still notifies.
void StationCalendar::setMessage(const QString &message) {
    m_message = message;
    emit messageChanged();
}
