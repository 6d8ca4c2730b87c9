// Arbitrary bytes as a stored schedule: the reader must never crash, hang or read out of
// bounds, whatever the instant or the chosen station.
#include "schedulereader.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static QTemporaryDir *folder = [] {
        qInstallMessageHandler(quiet);
        return new QTemporaryDir;
    }();
    static ScheduleReader reader;
    const QString path = folder->filePath(QStringLiteral("eibi.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    // Noon, just after midnight (the previous day's windows), with the other bands, and a
    // chosen station.
    const QDateTime noon(QDate(2026, 6, 13), QTime(12, 0), Qt::UTC);
    const QDateTime afterMidnight(QDate(2026, 12, 13), QTime(0, 30), Qt::UTC);
    for (const StationRecord &record : reader.readOnAir(path, QString(), noon).records) {
        if (record.band.isEmpty() || record.time.size() < 7)
            __builtin_trap();
    }
    reader.readOnAir(path, QString(), afterMidnight, true);
    reader.readOnAir(path, QStringLiteral("Radio"), noon);
    return 0;
}
