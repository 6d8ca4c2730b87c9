#include "foldedschedule.h"

FoldedSchedule::FoldedSchedule(const QByteArray &schedule)
    : bytes(schedule) {
    total = reader.lineCount(bytes);
    folded.reserve(total);
}

bool FoldedSchedule::advance(int lineCount) {
    if (done() || lineCount <= 0)
        return done();
    const int count = qMin(lineCount, total - next);
    const QList<StationRecord> records = reader.readEveryLine(bytes, next, count);
    next += count;
    for (const StationRecord &record : records)
        folded.insert(record.sourceOffset,
                      {record.frequencyKhz, OnAirSearch::searchableText(record)});
    return done();
}
