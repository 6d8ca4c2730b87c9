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

    static constexpr int fieldCount = 7;

    // Field k in the order above; the list model's roles map onto it.
    const QString &field(int index) const;

    bool operator==(const StationRecord &other) const;
    bool operator!=(const StationRecord &other) const { return !(*this == other); }
};
