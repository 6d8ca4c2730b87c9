#include "schedulecheck.h"

namespace {

const char headerStart[] = "kHz";
constexpr int headerStartSize = sizeof(headerStart) - 1;

} // namespace

void ScheduleCheck::feed(const char *data, qint64 size) {
    for (qint64 i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\n') {
            endLine();
            continue;
        }
        if (c == '\r')
            continue;
        if (linesEnded == 0 && lineBytes < headerStartSize && c != headerStart[lineBytes])
            headerPrefix = false;
        if (c == ';') {
            ++semicolons;
        } else if (semicolons == 0) {
            if (c >= '0' && c <= '9')
                ++frequencyDigits;
            else if (c != '.' && c != ' ')
                frequencyBroken = true;
        }
        ++lineBytes;
    }
    if (size > 0) {
        total += size;
        last = data[size - 1];
    }
}

void ScheduleCheck::endLine() {
    if (linesEnded == 0) {
        headerAccepted =
            headerPrefix && lineBytes >= headerStartSize && semicolons == headerSemicolons;
    } else if (lineBytes > 0) {
        ++dataLines;
        if (semicolons == lineSemicolons && frequencyDigits > 0 && !frequencyBroken)
            ++shapedLines;
    }
    ++linesEnded;
    lineBytes = 0;
    semicolons = 0;
    frequencyDigits = 0;
    frequencyBroken = false;
}

bool ScheduleCheck::isSchedule() const {
    if (!headerAccepted || last != '\n' || dataLines == 0)
        return false;
    const qint64 stray = qint64(dataLines) - shapedLines;
    return stray * 100 <= qint64(dataLines) * strayPercent;
}
