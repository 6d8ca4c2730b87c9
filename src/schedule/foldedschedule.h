#pragma once

#include "onairsearch.h"
#include "schedulereader.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

// Every line's searchable texts folded, by where the line starts, with its frequency: what a
// search for words through a whole schedule looks at. Making the lines' records and folding
// their texts costs some fifty rebuilds of the list, once per schedule, so it is done a part
// at a time (advance) whenever there is time, before anyone searches; whatever is left is done
// at once when a search needs it (finish). Keeps its own copy of the schedule's bytes, so that
// every part reads the same schedule whatever happens to the file meanwhile.
class FoldedSchedule {
public:
    struct Text {
        double frequencyKhz = 0;
        QString text;
    };

    explicit FoldedSchedule(const QByteArray &schedule);

    // Whether these are the bytes it folds.
    bool holds(const QByteArray &schedule) const { return schedule == bytes; }

    // Folds up to lineCount more lines; whether every line is folded now.
    bool advance(int lineCount);
    void finish() { advance(total - next); }
    bool done() const { return next >= total; }
    int linesFolded() const { return next; }
    int lineCount() const { return total; }

    // The texts of the lines folded so far.
    const QHash<qint64, Text> &texts() const { return folded; }
    // Where the lines folded so far that the search finds start, in the file's order.
    std::vector<qint64> linesMatching(const OnAirSearch &search) const;

private:
    QByteArray bytes;
    ScheduleReader reader;
    int next = 0;
    int total = 0;
    QHash<qint64, Text> folded;
    // The distinct texts one after another in UTF-8, each ended by a line feed, which no word
    // holds: a word is found in the whole at once, many times faster than in each text apart,
    // and only the lines of the texts it is found in are judged by the whole search. Many
    // lines share their texts: one station, language and target on several frequencies.
    QByteArray joined;
    std::vector<int> startsInJoined;       // by distinct text
    std::vector<std::vector<int>> linesOf; // by distinct text, places in offsets
    QHash<QString, int> distinct;
    std::vector<qint64> offsets;
    std::vector<double> frequencies;
};
