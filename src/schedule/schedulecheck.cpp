/*
 * Judges a download's shape as its bytes arrive. feed() updates the counters of the line under way
 * byte by byte, and endLine() scores the finished line and resets them. isSchedule() then weighs
 * the totals. The first line is scored as the header, and each later non-blank line against the
 * frequency-and-window shape.
 */
#include "schedulecheck.h"

namespace {

const char headerStart[] = "kHz";
constexpr int headerStartSize = sizeof(headerStart) - 1;
constexpr int windowSize = 9; // "HHmm-HHmm"

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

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
        // Only the first line's first three bytes are compared with "kHz".
        if (linesEnded == 0 && lineBytes < headerStartSize && c != headerStart[lineBytes])
            headerPrefix = false;
        if (!isBlank(c))
            blank = false;
        if (c == ';') {
            ++semicolons;
        } else if (semicolons == 0) {
            if (c >= '0' && c <= '9')
                ++frequencyDigits;
            else if (c != '.' && c != ' ')
                frequencyBroken = true;
        } else if (semicolons == 1) {
            if (isBlank(c)) {
                // A blank after part of the window, but before all nine characters, breaks it.
                // Blanks before or after the window are allowed.
                windowBroken |= windowChars > 0 && windowChars < windowSize;
            } else {
                // The fifth character must be '-' and the others digits: "0600-0700" fits, while
                // "600-0700" breaks at its '-'.
                const bool fits = windowChars == 4 ? c == '-' : (c >= '0' && c <= '9');
                windowBroken |= !fits || windowChars >= windowSize;
                ++windowChars;
            }
        }
        if (++lineBytes > maximumLineBytes)
            longLine = true;
    }
    if (size > 0) {
        total += size;
        // The last byte is kept so that isSchedule() can demand a final line break.
        last = data[size - 1];
    }
}

void ScheduleCheck::endLine() {
    if (linesEnded == 0) {
        headerAccepted =
            headerPrefix && lineBytes >= headerStartSize && semicolons == headerSemicolons;
    } else if (!blank) {
        ++dataLines;
        if (semicolons == lineSemicolons && frequencyDigits > 0 && !frequencyBroken &&
            windowChars == windowSize && !windowBroken)
            ++shapedLines;
    }
    ++linesEnded;
    lineBytes = 0;
    blank = true;
    semicolons = 0;
    frequencyDigits = 0;
    frequencyBroken = false;
    windowChars = 0;
    windowBroken = false;
}

bool ScheduleCheck::isSchedule() const {
    if (!headerAccepted || longLine || last != '\n' || shapedLines == 0)
        return false;
    const qint64 stray = qint64(dataLines) - shapedLines;
    // With 10000 data lines, up to 100 may stray. With 50, even one stray line fails, since 100 >
    // 50.
    return stray * 100 <= qint64(dataLines) * strayPercent;
}
