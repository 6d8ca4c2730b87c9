// Arbitrary bytes as a stored schedule: the reader must never crash, hang or read out of
// bounds, whatever the instant, the day or the chosen station, and what it gives must hold
// together.
#include "schedulereader.h"

#include <QByteArray>
#include <QDateTime>

#include <cstddef>
#include <cstdint>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void check(bool holds) {
    if (!holds)
        __builtin_trap();
}

void checkDay(const QList<DayTransmission> &day) {
    for (const DayTransmission &part : day) {
        check(!part.record.band.isEmpty());
        check(0 <= part.startMinute && part.startMinute < part.endMinute &&
              part.endMinute <= 24 * 60);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static ScheduleReader *reader = [] {
        qInstallMessageHandler(quiet);
        return new ScheduleReader;
    }();
    // The reader scans the bytes where they lie; it keeps copies only of what it remembers.
    const QByteArray schedule =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));

    // Noon, just after midnight (the previous day's windows), with the other bands, and a
    // chosen station.
    const QDateTime noon(QDate(2026, 6, 13), QTime(12, 0), Qt::UTC);
    const QDateTime afterMidnight(QDate(2026, 12, 13), QTime(0, 30), Qt::UTC);
    for (const StationRecord &record : reader->readOnAir(schedule, QString(), noon).records)
        check(!record.band.isEmpty() && record.time.size() >= 7);
    reader->readOnAir(schedule, QString(), afterMidnight, true);
    reader->readOnAir(schedule, QStringLiteral("Radio"), noon);
    check(reader->errorCode() == 0);

    // The day of every station, and a station's two days across the turn of the season, with
    // where its next transmissions begin.
    const QList<DayTransmission> day = reader->readDay(schedule, QString(), noon.date(), true);
    checkDay(day);
    const QDate lastSummerDay(2026, 10, 24);
    const QList<QList<DayTransmission>> days =
        reader->readDays(schedule, QStringLiteral("Radio"), lastSummerDay, 2);
    check(days.size() == 2);
    for (const QList<DayTransmission> &oneDay : days)
        checkDay(oneDay);
    const QDateTime evening(lastSummerDay, QTime(21, 0), Qt::UTC);
    for (const TransmissionStart &start : startsAfter(days, lastSummerDay, evening))
        check(start.at > evening && start.at <= evening.addDays(1));
    return 0;
}
