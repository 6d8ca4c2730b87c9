#pragma once

#include <QtGlobal>

// Tells, while the bytes of a download pass by, whether they make a schedule of the data set:
// the header line first, then lines of eleven fields that start with a frequency and a daily
// window. Nothing of the body is kept, so a body of any size costs the same few bytes, and
// the pieces it comes in make no difference.
class ScheduleCheck {
public:
    // The header's fields end in a semicolon each: "kHz:75;Time(UTC):93;...;Stop:60;".
    static constexpr int headerSemicolons = 11;
    // A transmission line's eleven fields.
    static constexpr int lineSemicolons = 10;
    // Per cent of the lines that may stray from the shape: the provider's files hold the odd
    // hand-edited line.
    static constexpr int strayPercent = 1;
    // The provider's lines stay under 300 bytes; a longer one is no line of a schedule, and
    // would only cost the window its layout time.
    static constexpr int maximumLineBytes = 4096;
    // A season lists about ten thousand transmissions; a file with fewer than this is a part.
    static constexpr int minimumEntries = 2000;

    void feed(const char *data, qint64 size);

    // Whether what was fed so far, taken as a whole body, has the shape of a schedule file:
    // the header, a line break at the end, no line too long, nearly all lines well formed.
    // Whether it is a whole season is the entries' count's to tell.
    bool isSchedule() const;
    // The header and nothing else but blank lines: a schedule with no transmissions.
    bool isEmptySchedule() const {
        return headerAccepted && !longLine && dataLines == 0 && last == '\n';
    }
    // True once the first line is complete and is not the header: no later byte can help.
    bool headerRefused() const { return linesEnded > 0 && !headerAccepted; }
    // True once a line has grown past maximumLineBytes.
    bool lineTooLong() const { return longLine; }
    qint64 size() const { return total; }
    // The well-formed transmission lines after the header; blank lines count for nothing.
    int entries() const { return shapedLines; }

private:
    void endLine();

    qint64 total = 0;
    char last = 0;
    int linesEnded = 0;
    bool headerAccepted = false;
    bool longLine = false;
    int dataLines = 0;
    int shapedLines = 0;

    // The line under way.
    int lineBytes = 0;
    bool blank = true;
    int semicolons = 0;
    int frequencyDigits = 0;
    bool frequencyBroken = false;
    bool headerPrefix = true;
    // The daily window, "HHmm-HHmm": the characters of it seen so far, blanks around it aside.
    int windowChars = 0;
    bool windowBroken = false;
};
