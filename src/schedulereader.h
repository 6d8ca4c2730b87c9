#pragma once

#include "codewarnings.h"
#include "schedulerules.h"
#include "stationrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class LanguageTable;
class QTextCodec;

// What one selection found: the rows and the figures of its summary.
struct OnAirScan {
    QList<StationRecord> records;
    QString clock;           // the instant's UTC time, "HH:mm"
    qint64 milliseconds = 0; // how long the scan took
};

// Reads the stored schedule and selects the transmissions on the air at a given UTC time.
class ScheduleReader {
public:
    ScheduleReader();
    ~ScheduleReader();
    ScheduleReader(const ScheduleReader &) = delete;
    ScheduleReader &operator=(const ScheduleReader &) = delete;

    bool open(const QString &path);

    // The transmissions on the air now, in the list's order (listedBefore). An empty
    // stationName selects every station; otherwise only lines whose trimmed station column
    // equals it. Transmissions outside the broadcast bands come under "Other" with
    // withOtherBands, and are left out without it.
    OnAirScan readOnAir(const QString &path, const QString &stationName);
    OnAirScan readOnAir(const QString &path, const QString &stationName, const QDateTime &utcNow,
                        bool withOtherBands = false);

    // 0 after a successful open, -1 after a failed one.
    int errorCode() const { return m_errorCode; }
    const QString &errorText() const { return m_errorText; }

private:
    QString decode(const char *bytes, int size) const;

    int m_errorCode = 0;
    QString m_errorText;
    QFile file;
    std::unique_ptr<LanguageTable> languages;
    QTextCodec *codec;
    CodeWarnings warnings;
    // The records made by earlier scans, by where their line starts: the decoded texts of a
    // line never change, and a record shared is a record not allocated again. With them what
    // the scan found of the line's days, so that a later scan need not cut the line again.
    struct MadeRecord {
        QByteArray line;
        StationRecord record;
        ScheduleRules::DateRange dates;
        int daysAt; // where the days column starts in the line
        int daysSize;
        int persistenceAt;
        int persistenceSize;
    };
    QHash<qint64, MadeRecord> madeRecords;
};
