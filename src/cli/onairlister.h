#pragma once

#include "placereading.h"
#include "schedulereader.h"
#include "stationrecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

// The command-line lister: the transmissions on the air, as the application's list shows
// them, printed as tab-separated lines or JSON.
class OnAirLister {
    Q_DECLARE_TR_FUNCTIONS(OnAirLister)

public:
    // Runs the command with its arguments (the program's name first); writes the listing to
    // out and any complaint to err, and returns the exit status.
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) const;

    // The path read when no --file is given; the stored schedule of the application.
    void setDefaultFile(const QString &path) { defaultFile = path; }
    // The instant used when no --at is given; now when unset.
    void setDefaultInstant(const QDateTime &utc) { defaultInstant = utc; }

    // With a place to measure from (--from), two more columns: the distance to the site in
    // kilometres and the bearing in degrees; empty, or null in JSON, where the site is not
    // known.
    static QStringList columnNames(const PlaceReading *from = nullptr);
    static QString tabSeparated(const QList<StationRecord> &records,
                                const PlaceReading *from = nullptr);
    static QString json(const QList<StationRecord> &records, const PlaceReading *from = nullptr);
    // A day's transmissions (--day): the part's first and end minute on the day, "from" and
    // "to" (HH:MM UTC, 24:00 at the day's end), before the list's columns.
    static QStringList dayColumnNames(const PlaceReading *from = nullptr);
    static QString tabSeparated(const QList<DayTransmission> &day,
                                const PlaceReading *from = nullptr);
    static QString json(const QList<DayTransmission> &day, const PlaceReading *from = nullptr);
    // The next transmissions to start (--next): the instant each starts, "start"
    // (YYYY-MM-DD HH:MM UTC), before the list's columns.
    static QStringList nextColumnNames(const PlaceReading *from = nullptr);
    static QString tabSeparated(const QList<TransmissionStart> &starts,
                                const PlaceReading *from = nullptr);
    static QString json(const QList<TransmissionStart> &starts, const PlaceReading *from = nullptr);
    // "2026-06-13 14:10" or "2026-06-13 14:10:30" as a UTC instant, and with dateAlone
    // "2026-06-13" as its midnight; invalid when it does not read as one.
    static QDateTime readInstant(const QString &text, bool dateAlone = false);
    // The stations of the schedule whose name is the text, without regard to case; when none
    // is, those whose name holds it. Each once, in the file's order.
    static QStringList stationsMatching(const QString &path, const QString &text);

private:
    QString defaultFile;
    QDateTime defaultInstant;
};
