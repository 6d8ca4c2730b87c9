#pragma once

#include <QString>

// One transmission that is on the air: the decoded form of one schedule line.
struct StationRecord {
    QString name;
    QString frequency;
    QString band;
    QString time;
    QString language;
    QString country;
    QString targetArea;

    // Where the line starts in the file: tells apart rows whose texts are all equal, and
    // lets a rebuild tell which rows stayed.
    qint64 sourceOffset = 0;

    static constexpr int fieldCount = 7;

    // Field k in the order above; the list model's roles map onto it.
    const QString &field(int index) const;

    // The texts alone; where the line stood is not compared.
    bool operator==(const StationRecord &other) const;
    bool operator!=(const StationRecord &other) const { return !(*this == other); }
};

// The on-the-air list's order: the file's lines from the last to the first.
inline bool listedBefore(const StationRecord &a, const StationRecord &b) {
    return a.sourceOffset > b.sourceOffset;
}
