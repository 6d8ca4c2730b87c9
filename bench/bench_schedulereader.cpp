// A whole rebuild of the on-the-air list over a real season's schedule, against a
// straightforward reader of the same rules, in one run. Prints both medians and the ratio.
#include "languagetable.h"
#include "schedulereader.h"
#include "straightforwardreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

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
    reader.readOnAir(path, QString(), instant);
    const long heapBefore = heapInUse();
    const QList<StationRecord> fast = reader.readOnAir(path, QString(), instant).records;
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
            const auto records = reader.readOnAir(path, QString(), instant);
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
