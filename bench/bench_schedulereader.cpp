// A whole rebuild of the on-the-air list over a real season's schedule, against a
// straightforward reader of the same rules, in one run. Prints both medians and the ratio.
#include "bandtable.h"
#include "languagetable.h"
#include "schedulereader.h"
#include "schedulerules.h"
#include "targetareatable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

// Reads a line at a time through the codec and splits it: the obvious way to write it.
QList<StationRecord> straightforwardRead(const QString &path, const QDateTime &utcNow,
                                         const LanguageTable &languages) {
    QList<StationRecord> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const int now = utcNow.time().hour() * 100 + utcNow.time().minute();
    QTextStream stream(&file);
    stream.setCodec("Windows-1252");
    if (!stream.atEnd())
        stream.readLine();
    auto codes = [](const QString &text) { return reinterpret_cast<const ushort *>(text.utf16()); };
    while (!stream.atEnd()) {
        const QStringList fields = stream.readLine().split(QLatin1Char(';'));
        if (fields.size() < 11)
            continue;
        ScheduleRules::DateRange range;
        if (!ScheduleRules::readDateRange(codes(fields[9]), fields[9].size(), codes(fields[10]),
                                          fields[10].size(), &range))
            continue;
        if (ScheduleRules::isInactiveMark(codes(fields[8]), fields[8].size()))
            continue;
        const QStringList pieces = fields[1].split(QLatin1Char('-'));
        bool startOk = false;
        bool endOk = false;
        const int start = pieces.first().trimmed().toInt(&startOk);
        const int end = pieces.last().trimmed().toInt(&endOk);
        if (!startOk || !endOk)
            continue;
        bool afterMidnight = false;
        if (!ScheduleRules::windowHolds(start, end, now, &afterMidnight))
            continue;
        const ScheduleRules::CalendarDay day(afterMidnight ? utcNow.date().addDays(-1)
                                                           : utcNow.date());
        if (!ScheduleRules::daysAllow(codes(fields[2]), fields[2].size(), day) ||
            !ScheduleRules::dateRangeAllows(range, day))
            continue;
        StationRecord record;
        record.language = languages.name(fields[5]);
        record.targetArea = targetAreaName(fields[6].trimmed(), true);
        bool numeric = false;
        const double frequency = fields[0].toDouble(&numeric);
        record.band = bandLabel(numeric ? frequency : 0);
        if (record.band.isEmpty())
            continue;
        QString startText = pieces.first().trimmed();
        QString endText = pieces.last().trimmed();
        record.name = fields[4];
        record.frequency = fields[0];
        record.time =
            startText.insert(2, QLatin1Char(':')) + " - " + endText.insert(2, QLatin1Char(':'));
        record.country = fields[3];
        records.prepend(record);
    }
    return records;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long heapInUse() {
    return long(mallinfo2().uordblks);
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    // Both readers log the same lines; the terminal's speed is not what is measured.
    qInstallMessageHandler(quiet);
    const QString path = QStringLiteral(KELVARA_SEASON_FILE);
    const QDateTime instant(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC);
    const qint64 fileSize = QFile(path).size();

    ScheduleReader reader;
    LanguageTable languages;
    // One scan first touches every table and the codec once, so that the measured scan shows
    // what a scan itself holds: the file is mapped read-only, never copied, and the heap grows
    // by the records alone.
    reader.readOnAir(path, QString(), false, instant);
    const long heapBefore = heapInUse();
    const QList<StationRecord> fast = reader.readOnAir(path, QString(), false, instant);
    const long scanGrowth = heapInUse() - heapBefore;
    const QList<StationRecord> plain = straightforwardRead(path, instant, languages);
    if (fast != plain) {
        std::printf("the readers disagree: %d and %d records\n", fast.size(), plain.size());
        return 1;
    }

    std::vector<double> fastTimes;
    std::vector<double> plainTimes;
    QElapsedTimer timer;
    for (int round = 0; round < 41; ++round) {
        for (int i = 0; i < 10; ++i) {
            timer.start();
            const auto records = reader.readOnAir(path, QString(), false, instant);
            fastTimes.push_back(timer.nsecsElapsed() / 1e6);
        }
        timer.start();
        const auto records = straightforwardRead(path, instant, languages);
        plainTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double fastMedian = median(fastTimes);
    const double plainMedian = median(plainTimes);
    std::printf("schedule: %lld bytes, %d records on the air\n", fileSize, fast.size());
    std::printf("rebuild, median of %zu: %.3f ms\n", fastTimes.size(), fastMedian);
    std::printf("straightforward reader, median of %zu: %.3f ms\n", plainTimes.size(), plainMedian);
    std::printf("ratio: %.1fx\n", plainMedian / fastMedian);
    std::printf("heap held by a scan's result: %ld KiB (file %lld KiB, mapped, not copied)\n",
                scanGrowth / 1024, fileSize / 1024);
    return 0;
}
