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
struct LineField;

// What one selection found: the rows and the figures of its summary.
struct OnAirScan {
    QList<StationRecord> records;
    QString clock;           // the instant's UTC time, "HH:mm"
    qint64 milliseconds = 0; // how long the scan took
};

// One transmission's minutes on a UTC day, [startMinute, endMinute) counted from 00:00: a
// window across midnight gives two, one at each edge of the day.
struct DayTransmission {
    StationRecord record;
    int startMinute = 0;
    int endMinute = 0;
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

    // A station's transmissions on a UTC day, by the same rules, minute for minute, as
    // readOnAir: the days, dates and season of the day each part belongs to (the part after
    // midnight is the day before's). In the list's order, then by start.
    QList<DayTransmission> readDay(const QString &path, const QString &stationName,
                                   const QDate &utcDay, bool withOtherBands = false);

    // 0 after a successful open, -1 after a failed one.
    int errorCode() const { return m_errorCode; }
    const QString &errorText() const { return m_errorText; }

private:
    QString decode(const char *bytes, int size) const;
    // The checks of a line cut into fields that come before the time window: enough fields,
    // readable date columns, an active entry, the chosen station.
    bool isCandidate(const LineField *fields, int count, const QString &stationName,
                     ScheduleRules::DateRange *dates) const;
    // The line's language and target area in words; unknown codes are noted for the warnings.
    void lookUpCodes(const LineField *fields, QString *language, QString *targetArea);
    // The record of a line but its language and target area, the other codes in words; the
    // band's index and the frequency are already known.
    void fillRecord(StationRecord &record, const LineField *fields, int band, double frequency,
                    int start, int finish);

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
