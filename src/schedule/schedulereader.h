#pragma once

#include "codewarnings.h"
#include "daytransmission.h"
#include "scheduleindex.h"
#include "schedulerules.h"
#include "stationrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class LanguageTable;
class QElapsedTimer;
class QTextCodec;
struct LineField;

// What one selection found: the rows and the figures of its summary.
struct OnAirScan {
    QList<StationRecord> records;
    QString clock;           // the instant's UTC time, "HH:mm"
    qint64 milliseconds = 0; // how long the scan took
};

// Reads the stored schedule and selects the transmissions on the air at a given UTC time, or
// on given UTC days. Every selection takes a line the same way, by the same rules, through the
// index of the schedule's lines (ScheduleIndex), which every reader of the same bytes shares.
// A schedule is given by its path, or as the bytes of a whole file.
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
    OnAirScan readOnAir(const QByteArray &schedule, const QString &stationName,
                        const QDateTime &utcNow, bool withOtherBands = false);

    // A station's transmissions on a UTC day, by the same rules, minute for minute, as
    // readOnAir: the days, dates and season of the day each part belongs to (the part after
    // midnight is the day before's). In the list's order, then by start.
    QList<DayTransmission> readDay(const QString &path, const QString &stationName,
                                   const QDate &utcDay, bool withOtherBands = false);
    QList<DayTransmission> readDay(const QByteArray &schedule, const QString &stationName,
                                   const QDate &utcDay, bool withOtherBands = false);
    // The same for dayCount consecutive days from firstDay, from one reading of the file: one
    // list per day, each as readDay gives it (all empty when the file cannot be read).
    QList<QList<DayTransmission>> readDays(const QString &path, const QString &stationName,
                                           const QDate &firstDay, int dayCount,
                                           bool withOtherBands = false);
    QList<QList<DayTransmission>> readDays(const QByteArray &schedule, const QString &stationName,
                                           const QDate &firstDay, int dayCount,
                                           bool withOtherBands = false);

    // From now on, only the lines whose frequency lies within [lowKhz, highKhz] are selected,
    // by every selection: a frequency's transmissions are found without making the records
    // of all the others. clearFrequencyRange() selects every frequency again.
    void setFrequencyRange(double lowKhz, double highKhz);
    void clearFrequencyRange() { hasFrequencyRange = false; }
    // From now on, only the lines that start at these places in the file (as
    // StationRecord::sourceOffset gives them) are selected, by every selection: a caller that
    // knows which lines can match spares the reader even a look at the others.
    // keepToAllLines() selects every line again.
    void keepToLines(std::vector<qint64> sourceOffsets);
    void keepToAllLines() {
        keepingToLines = false;
        keptLines.clear();
    }

    // The record of every line that a selection of every band could give on some day, of
    // lineCount of the schedule's lines from firstLine on (of lineCount(), in the file's
    // order): what a search through the whole schedule looks at, read a part at a time, so
    // that no part keeps the interface waiting. The long lines are told once, by the part
    // that reaches the end.
    QList<StationRecord> readEveryLine(const QByteArray &schedule, int firstLine, int lineCount);
    // How many lines readEveryLine's parts go through.
    int lineCount(const QByteArray &schedule);

    // 0 after a successful open, -1 after a failed one.
    int errorCode() const { return m_errorCode; }
    const QString &errorText() const { return m_errorText; }

private:
    // Where, in a line, what decides its days lies: the days and persistence columns, and the
    // date range read from its date columns.
    struct LineDays {
        ScheduleRules::DateRange dates;
        int daysAt = 0; // from the line's start
        int daysSize = 0;
        int persistenceAt = 0;
        int persistenceSize = 0;
    };

    // Whether the line that starts at line runs on the day by its days, dates and season.
    static bool runsOn(const LineDays &days, const uchar *line,
                       const ScheduleRules::CalendarDay &day);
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
    // Takes every line of a schedule's bytes through the one path of all selections; the
    // selection decides which times and days it asks for and keeps what it is given.
    template <typename Selection>
    void scan(const uchar *data, qint64 size, const QString &stationName, bool withOtherBands,
              Selection &selection, int firstLine = 0, int lineCount = -1);
    // The start of an on-the-air selection, logged, with its timer started.
    static OnAirScan startOnAir(const QDateTime &utcNow, QElapsedTimer *timer);
    void selectOnAir(const uchar *data, qint64 size, const QString &stationName,
                     const QDateTime &utcNow, bool withOtherBands, const QElapsedTimer &timer,
                     OnAirScan *scan);
    QList<QList<DayTransmission>> selectDays(const uchar *data, qint64 size,
                                             const QString &stationName, const QDate &firstDay,
                                             int dayCount, bool withOtherBands);
    void clearError();
    // The index of these bytes: this reader's, another reader's, or made now.
    const ScheduleIndex &indexOf(const uchar *data, qint64 size);

    bool inFrequencyRange(double frequencyKhz) const {
        return !hasFrequencyRange || (frequencyKhz >= lowestKhz && frequencyKhz <= highestKhz);
    }

    bool keepingToLines = false;
    std::vector<qint64> keptLines; // ascending
    bool hasFrequencyRange = false;
    double lowestKhz = 0;
    double highestKhz = 0;
    int m_errorCode = 0;
    QString m_errorText;
    QFile file;
    std::shared_ptr<const LanguageTable> languages;
    QTextCodec *codec;
    CodeWarnings warnings;
    std::shared_ptr<const ScheduleIndex> index;
    // The records made by earlier scans, by where their line starts: the decoded texts of a
    // line never change, and a record shared is a record not allocated again. With them what
    // the scan found of the line's days, so that a later scan need not cut the line again.
    struct MadeRecord {
        QByteArray line;
        StationRecord record;
        LineDays days;
    };
    QHash<qint64, MadeRecord> madeRecords;
};
