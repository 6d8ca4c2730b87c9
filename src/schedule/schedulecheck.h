#pragma once

#include <QtGlobal>

// Tells, while the bytes of a download pass by, whether they make a schedule of the data set:
// the header line first, then lines of eleven fields that start with a frequency. Nothing of
// the body is kept, so a body of any size costs the same few bytes.
class ScheduleCheck {
public:
    // The header's fields end in a semicolon each: "kHz:75;Time(UTC):93;...;Stop:60;".
    static constexpr int headerSemicolons = 11;
    // A transmission line's eleven fields.
    static constexpr int lineSemicolons = 10;
    // Per cent of the lines that may stray from the shape: the provider's files hold the odd
    // hand-edited line.
    static constexpr int strayPercent = 1;

    void feed(const char *data, qint64 size);

    // Whether what was fed so far, taken as a whole body, is a schedule.
    bool isSchedule() const;
    // True once the first line is complete and is not the header: no later byte can help.
    bool headerRefused() const { return linesEnded > 0 && !headerAccepted; }
    qint64 size() const { return total; }
    // The transmission lines: the non-blank lines after the header.
    int entries() const { return dataLines; }

private:
    void endLine();

    qint64 total = 0;
    char last = 0;
    int linesEnded = 0;
    bool headerAccepted = false;
    int dataLines = 0;
    int shapedLines = 0;

    // The line under way.
    int lineBytes = 0;
    int semicolons = 0;
    int frequencyDigits = 0;
    bool frequencyBroken = false;
    bool headerPrefix = true;
};
