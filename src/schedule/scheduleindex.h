#pragma once

#include <QtGlobal>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Where a schedule's lines lie, with what every selection asks of each line first: its daily
// window and its frequency. Found once per schedule and shared by every reader of the same
// bytes, so that a selection reads only the few numbers of a line until it wants the line, and
// a frequency's lines are found without looking at the others.
class ScheduleIndex {
public:
    struct Line {
        qint64 offset = 0; // where the line starts in the file
        int size = 0;      // without its line end
        int start = 0;     // the daily window, HHmm as written, when windowRead
        int finish = 0;
        qint16 frequencyBytes = 0; // the first field's, clipped as the reader clips fields
        bool windowRead = false;
    };

    // Keeps a copy of the bytes, which tell whether a schedule is still this one.
    ScheduleIndex(const uchar *data, qint64 size);

    // Whether the schedule's bytes are those this index was made of.
    bool holds(const uchar *data, qint64 size) const;

    // Lines with at least two fields, in the file's order, after the header.
    const std::vector<Line> &lines() const { return m_lines; }
    // Lines too long for a schedule, never read.
    int longLines() const { return m_longLines; }
    // The places in lines() of the lines whose frequency lies within [lowKhz, highKhz], in
    // the frequency's order: found by halving, not by looking at each line.
    std::pair<const int *, const int *> linesWithin(double lowKhz, double highKhz) const;

    // The value of a frequency field as the schedule writes it, in kHz.
    static double frequencyOf(const uchar *field, int size);

    // Made only by the reader, while it reads the schedule once for it.
    void add(const Line &line) { m_lines.push_back(line); }
    void setLongLines(int count) { m_longLines = count; }

    // The index last made of these bytes by any reader, or none.
    static std::shared_ptr<const ScheduleIndex> lastOf(const uchar *data, qint64 size);
    // Kept for the next reader; one schedule at a time, the one in use.
    static void keep(std::shared_ptr<const ScheduleIndex> index);

private:
    std::string bytes;
    // The frequency's order, made when first asked: the list's first scan, which starts the
    // application, never needs it.
    void makeFrequencyOrder() const;

    std::vector<Line> m_lines;
    int m_longLines = 0;
    mutable std::once_flag frequencyOrderMade;
    mutable std::vector<int> byFrequency; // places in lines(), lowest frequency first
    mutable std::vector<double> sortedFrequencies;
};
