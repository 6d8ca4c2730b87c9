#pragma once

#include <QDate>
#include <QString>

// A broadcasting season of the schedule data set: A (summer) from the last Sunday of March,
// B (winter) from the last Sunday of October, both by UTC date.
struct Season {
    enum Kind { Summer, Winter };

    Kind kind = Summer;
    int year = 0;   // the year the season began in
    QDate firstDay; // its first UTC day

    // The season that holds the UTC day.
    static Season of(const QDate &utcDay);
    // The season of a code such as "B26" (of this century); invalid when it is none.
    static Season fromCode(const QString &code);
    // The last Sunday of the month, as a day of that month.
    static int lastSunday(int year, int month);

    // "A26", "B25": the provider's name for the season.
    QString code() const;
    // "sked-b26.csv": the file the provider publishes for it.
    QString fileName() const;
    // The day after its last: the next season's first day.
    QDate endDay() const;

    bool isValid() const { return firstDay.isValid(); }
    bool operator==(const Season &other) const { return kind == other.kind && year == other.year; }
    bool operator<(const Season &other) const { return firstDay < other.firstDay; }
    bool operator!=(const Season &other) const { return !(*this == other); }
};
