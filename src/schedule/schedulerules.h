#pragma once

#include "season.h"

#include <QDate>
#include <QVarLengthArray>

// The rules that decide whether one schedule line is on the air: the time window, the days
// of operation and the date range. Each works on raw bytes (uchar, for the scan) and on
// UTF-16 code units (ushort, for decoded text) alike, so both give the same answers.
namespace ScheduleRules {

using Codes = QVarLengthArray<ushort, 64>;

inline bool isSpace(ushort c) {
    return c == ' ' || (c >= 9 && c <= 13) || c == 0xA0;
}

// A decimal whole number as the framework reads one: an optional sign, then digits only.
template <typename Char> bool readWholeNumber(const Char *text, int size, int *value);

// The frequency in kHz: digits with an optional decimal fraction; anything else is 0.
template <typename Char> double readFrequency(const Char *text, int size);

// Start and end of the daily window, each HHmm as a number; end < start runs past midnight.
// On the air from the start minute up to, not including, the end minute (0000-2400 is the
// whole day); a window that starts and ends in the same minute is that one minute.
// afterMidnight tells that now lies in the part after midnight, which belongs to the
// previous UTC day.
inline bool windowHolds(int start, int end, int now, bool *afterMidnight) {
    *afterMidnight = false;
    if (start < end)
        return start <= now && now < end;
    if (start == end)
        return now == start;
    if (now >= start)
        return true;
    *afterMidnight = now < end;
    return *afterMidnight;
}

// The minute of the day (0 to 1440) from which an HHmm number holds: the first minute whose
// HHmm is not below it, so that minutes compare as windowHolds compares the numbers.
inline int minuteOfDay(int hhmm) {
    if (hhmm <= 0)
        return 0;
    if (hhmm >= 2400)
        return 24 * 60;
    const int hours = hhmm / 100;
    const int minutes = hhmm % 100;
    return minutes >= 60 ? (hours + 1) * 60 : hours * 60 + minutes;
}

// Minutes [first, last) of a UTC day; empty when last <= first.
struct DayPart {
    int first = 0;
    int last = 0;
    bool isEmpty() const { return last <= first; }
};

// The minutes of one UTC day on which a daily window is on the air, exactly those for which
// windowHolds holds: own belongs to the day's own broadcast, fromDayBefore is the part after
// midnight of a window that began the day before (whose days and dates are the day before's).
inline void windowOnDay(int start, int end, DayPart *own, DayPart *fromDayBefore) {
    *own = DayPart();
    *fromDayBefore = DayPart();
    if (start < end) {
        *own = DayPart{minuteOfDay(start), minuteOfDay(end)};
    } else if (start == end) {
        // One minute, and only if the number is a minute of the day at all.
        if (start >= 0 && start < 2400 && start % 100 < 60)
            *own = DayPart{minuteOfDay(start), minuteOfDay(start) + 1};
    } else {
        *own = DayPart{minuteOfDay(start), 24 * 60};
        *fromDayBefore = DayPart{0, minuteOfDay(end)};
    }
}

// A UTC day as the rules look at it, worked out once per scan rather than once per line.
struct CalendarDay {
    CalendarDay() = default;
    explicit CalendarDay(QDate date)
        : dayOfWeek(date.dayOfWeek())
        , day(date.day())
        , month(date.month())
        , season(Season::of(date).kind) {}
    int dayOfWeek = 1; // 1 = Monday ... 7 = Sunday
    int day = 1;
    int month = 1;
    Season::Kind season = Season::Summer;
};

// The weekdays a days-of-operation column names ("Mo-Fr", "SaSu", "Tu,Th", "1245"), as bits
// 1 << dayOfWeek (Monday 1 ... Sunday 7); 0 when it names no weekdays ("", "irr", "25Dec").
template <typename Char> int weekdayMask(const Char *text, int size);

// The days-of-operation column (trimmed here): whether the line runs on the given UTC day.
template <typename Char> bool daysAllow(const Char *text, int size, const CalendarDay &day);

// Columns 9 and 10 with their [notes] removed.
struct DateRange {
    bool restricted = false;
    int first = 0; // month * 100 + day
    int last = 0;
};
// False when the columns hold something that is neither empty nor a ddmm date.
template <typename Char>
bool readDateRange(const Char *first, int firstSize, const Char *last, int lastSize,
                   DateRange *range);
bool dateRangeAllows(const DateRange &range, const CalendarDay &day);

// The language column (trimmed here) of a transmission that is no broadcast: Morse "-CW",
// aircraft data links "-HF", time signals "-TS" and teletype "-TY". The data set lists these
// utility stations among the broadcasters, also on frequencies inside the broadcast bands.
template <typename Char> bool isUtilityMode(const Char *text, int size);

// Column 8 marks an inactive entry with 8 or 98.
template <typename Char> bool isInactiveMark(const Char *text, int size);

// Column 8 (trimmed here) marks an entry of one season's days only: 4 the winter (B)
// season's, 5 the summer (A) season's. Whether the line runs on the given UTC day.
template <typename Char> bool persistenceAllows(const Char *text, int size, const CalendarDay &day);

} // namespace ScheduleRules
