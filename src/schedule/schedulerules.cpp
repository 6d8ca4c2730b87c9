/*
 * Implements the column rules of ScheduleRules: small readers for whole numbers, frequencies, days
 * of operation, ddmm date ranges and the language and persistence codes, where each one that reads
 * text trims it first. The helpers in the anonymous namespace handle trimming, day and month
 * names, the two forms of weekday lists, ddmm dates and the removal of bracketed notes, and the
 * public templates build on them. Every comparison is made on the numeric code unit, so a raw byte
 * and a UTF-16 unit give the same answer. The templates are defined here and instantiated only for
 * uchar and ushort at the end.
 */
#include "schedulerules.h"

namespace ScheduleRules {

namespace {

// Narrows the pointer and size in place to the part without leading and trailing isSpace
// characters; a column of spaces only ends with size 0.
template <typename Char> void trim(const Char *&text, int &size) {
    while (size > 0 && isSpace(text[0])) {
        ++text;
        --size;
    }
    while (size > 0 && isSpace(text[size - 1]))
        --size;
}

bool isDigit(ushort c) {
    return c >= '0' && c <= '9';
}

// Compares exactly size units and checks no length, so each caller here first makes sure text
// holds that many units.
template <typename Char> bool matches(const Char *text, const char *word, int size) {
    for (int i = 0; i < size; ++i) {
        if (ushort(text[i]) != ushort(uchar(word[i])))
            return false;
    }
    return true;
}

// 1 = Monday ... 7 = Sunday, 0 when the two code units name no day.
template <typename Char> int dayNumber(const Char *text) {
    static const char *const names[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    for (int i = 0; i < 7; ++i) {
        if (matches(text, names[i], 2))
            return i + 1;
    }
    return 0;
}

template <typename Char> int monthNumber(const Char *text) {
    static const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i) {
        if (matches(text, names[i], 3))
            return i + 1;
    }
    return 0;
}

// "135": the weekdays by number. Returns a bit set of days (bit 1 Monday ... bit 7 Sunday).
template <typename Char> int digitDays(const Char *text, int size) {
    // An empty text, or any character outside 1 to 7, gives 0. Bit 0 is never set, so "135" gives
    // bits 1, 3 and 5, the value 42.
    int days = 0;
    for (int i = 0; i < size; ++i) {
        if (text[i] < '1' || text[i] > '7')
            return 0;
        days |= 1 << (text[i] - '0');
    }
    return days;
}

// "SaSu", "Mo,We", "We-Mo", "Mo-Fr,Su". Returns the bit set, 0 when not of this form.
template <typename Char> int namedDays(const Char *text, int size) {
    int days = 0;
    int itemStart = 0;
    // Runs once more than there are commas, so a trailing or doubled comma yields an empty item,
    // which makes the whole column 0.
    while (itemStart <= size) {
        int itemEnd = itemStart;
        while (itemEnd < size && text[itemEnd] != ',')
            ++itemEnd;
        const Char *item = text + itemStart;
        const int itemSize = itemEnd - itemStart;
        // A five-unit item with a dash in the middle is a range of two day names; if either name
        // is unknown, the whole column is rejected.
        if (itemSize == 5 && item[2] == '-') {
            const int from = dayNumber(item);
            const int to = dayNumber(item + 3);
            if (from == 0 || to == 0)
                return 0;
            // Steps through the week and wraps from Sunday (7) to Monday (1), so "We-Mo" sets
            // Wednesday through Sunday and then Monday, and "Mo-Mo" sets Monday only.
            for (int day = from;; day = day % 7 + 1) {
                days |= 1 << day;
                if (day == to)
                    break;
            }
        } else {
            // Any other item is day names run together, two units each, so an empty item or one of
            // odd length cannot be read.
            if (itemSize == 0 || itemSize % 2 != 0)
                return 0;
            for (int i = 0; i < itemSize; i += 2) {
                const int day = dayNumber(item + i);
                if (day == 0)
                    return 0;
                days |= 1 << day;
            }
        }
        itemStart = itemEnd + 1;
    }
    return days;
}

// A ddmm date as month * 100 + day, or 0.
int readDayMonth(const ushort *text, int size) {
    if (size != 4)
        return 0;
    for (int i = 0; i < 4; ++i) {
        if (!isDigit(text[i]))
            return 0;
    }
    // "2510" gives day 25 and month 10, returned as 1025, a form in which the dates of one year
    // compare as plain numbers.
    const int day = (text[0] - '0') * 10 + (text[1] - '0');
    const int month = (text[2] - '0') * 10 + (text[3] - '0');
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return 0;
    return month * 100 + day;
}

// Copies the column without its bracketed notes ("[0923]" = last heard), trimmed.
template <typename Char> Codes withoutNotes(const Char *text, int size) {
    Codes kept;
    int depth = 0;
    // Counting depth drops nested notes whole. A closing bracket at depth 0 is kept as text, and
    // an unclosed '[' drops everything after it.
    for (int i = 0; i < size; ++i) {
        if (text[i] == '[')
            ++depth;
        else if (text[i] == ']' && depth > 0)
            --depth;
        else if (depth == 0)
            kept.append(text[i]);
    }
    // Trimming after the notes are gone also removes the spaces left around a dropped note: " 0104
    // [0923]" becomes "0104".
    const ushort *begin = kept.constData();
    int keptSize = kept.size();
    trim(begin, keptSize);
    return Codes(begin, begin + keptSize);
}

} // namespace

// On failure *value is left untouched: a sign alone, any non-digit, or a value outside int gives
// false.
template <typename Char> bool readWholeNumber(const Char *text, int size, int *value) {
    trim(text, size);
    int i = 0;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == size)
        return false;
    qint64 number = 0;
    for (; i < size; ++i) {
        if (!isDigit(text[i]))
            return false;
        number = number * 10 + (text[i] - '0');
        // Stopping once the magnitude passes INT_MAX + 1 still lets "-2147483648" through, and
        // keeps long runs of digits from overflowing the qint64.
        if (number > qint64(INT_MAX) + 1)
            return false;
    }
    if (negative)
        number = -number;
    if (number > INT_MAX || number < INT_MIN)
        return false;
    *value = int(number);
    return true;
}

// digits counts both sides of the point, so ".5" reads 0.5 and "5." reads 5. A minus sign, a
// second point or any trailing character gives 0, the same as an empty column.
template <typename Char> double readFrequency(const Char *text, int size) {
    trim(text, size);
    int i = 0;
    if (i < size && text[i] == '+')
        ++i;
    double value = 0;
    int digits = 0;
    for (; i < size && isDigit(text[i]); ++i, ++digits)
        value = value * 10 + (text[i] - '0');
    if (i < size && text[i] == '.') {
        ++i;
        double scale = 0.1;
        for (; i < size && isDigit(text[i]); ++i, ++digits, scale /= 10)
            value += (text[i] - '0') * scale;
    }
    if (digits == 0 || i != size)
        return 0;
    return value;
}

// The two forms share no characters: digitDays rejects letters, commas and dashes, and namedDays
// rejects digits. So at most one of them gives a non-zero mask.
template <typename Char> int weekdayMask(const Char *text, int size) {
    trim(text, size);
    if (size == 0)
        return 0;
    if (int days = digitDays(text, size))
        return days;
    return namedDays(text, size);
}

// Tries the forms in order: weekday digits, weekday names, a single date such as "25Dec", and the
// n-th weekday such as "1.Sa". An empty or unrecognised column allows every day.
template <typename Char> bool daysAllow(const Char *text, int size, const CalendarDay &day) {
    trim(text, size);
    if (size == 0)
        return true;
    if (int days = digitDays(text, size))
        return days & (1 << day.dayOfWeek);
    if (int days = namedDays(text, size))
        return days & (1 << day.dayOfWeek);
    // "25Dec", "9Mar": one date of the season.
    if ((size == 4 || size == 5) && isDigit(text[0])) {
        // Four units mean one day digit and five mean two. "1.Sa" also reaches this point with one
        // digit, but ".Sa" is no month, so it falls through to the n-th weekday test.
        const int dayDigits = size - 3;
        if (dayDigits == 1 || isDigit(text[1])) {
            const int dayOfMonth =
                dayDigits == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
            const int month = monthNumber(text + dayDigits);
            if (month != 0 && dayOfMonth >= 1 && dayOfMonth <= 31)
                return day.month == month && day.day == dayOfMonth;
        }
    }
    // "1.Sa": the n-th such weekday of the month.
    if (size == 4 && text[0] >= '1' && text[0] <= '5' && text[1] == '.') {
        if (const int weekday = dayNumber(text + 2)) {
            const int nth = text[0] - '0';
            // Days 1 to 7 hold the first such weekday of the month, days 8 to 14 the second, and
            // so on. On the 15th, (15 - 1) / 7 + 1 = 3, so "3.Sa" holds on Saturday the 15th.
            return day.dayOfWeek == weekday && (day.day - 1) / 7 + 1 == nth;
        }
    }
    // Remarks such as "irr", "alt" or "Test" restrict nothing.
    return true;
}

template <typename Char>
bool readDateRange(const Char *first, int firstSize, const Char *last, int lastSize,
                   DateRange *range) {
    *range = DateRange();
    const Codes from = withoutNotes(first, firstSize);
    const Codes to = withoutNotes(last, lastSize);
    // Columns that are empty, or hold only notes, leave the range unrestricted and count as
    // readable.
    if (from.isEmpty() && to.isEmpty())
        return true;
    const int fromDate = readDayMonth(from.constData(), from.size());
    const int toDate = readDayMonth(to.constData(), to.size());
    // The range is restricted only when both columns are ddmm dates. One date with the other
    // column empty is accepted but leaves the range unrestricted; anything else fails.
    if (fromDate != 0 && toDate != 0) {
        range->restricted = true;
        range->first = fromDate;
        range->last = toDate;
        return true;
    }
    // Only a start (or only an end) notes when a permanent service began.
    return (fromDate != 0 && to.isEmpty()) || (toDate != 0 && from.isEmpty());
}

bool dateRangeAllows(const DateRange &range, const CalendarDay &day) {
    if (!range.restricted)
        return true;
    const int date = day.month * 100 + day.day;
    if (range.first <= range.last)
        return range.first <= date && date <= range.last;
    // When first lies above last, the range wraps past the new year. From 1025 to 0330, the date
    // 1225 passes the first test and 0315 the second, while 0415 fails both.
    return date >= range.first || date <= range.last;
}

template <typename Char> bool isUtilityMode(const Char *text, int size) {
    trim(text, size);
    // The whole trimmed column must be a dash followed by one of the four codes, so a longer
    // column such as "-CWX" is no utility mode.
    if (size != 3 || text[0] != '-')
        return false;
    return matches(text + 1, "CW", 2) || matches(text + 1, "HF", 2) || matches(text + 1, "TS", 2) ||
           matches(text + 1, "TY", 2);
}

template <typename Char> bool isInactiveMark(const Char *text, int size) {
    trim(text, size);
    return (size == 1 && text[0] == '8') || (size == 2 && text[0] == '9' && text[1] == '8');
}

template <typename Char>
bool persistenceAllows(const Char *text, int size, const CalendarDay &day) {
    trim(text, size);
    // Only a single '4' or '5' restricts the days. Every other value, including an empty column
    // and the inactive marks 8 and 98, allows every day.
    if (size != 1)
        return true;
    if (text[0] == '4')
        return day.season == Season::Winter;
    if (text[0] == '5')
        return day.season == Season::Summer;
    return true;
}

// The templates are defined only in this file, so other files can use them just for the Char types
// instantiated here; any other type finds no definition when linking.
#define KELVARA_INSTANTIATE_RULES(Char)                                                            \
    template bool readWholeNumber(const Char *, int, int *);                                       \
    template double readFrequency(const Char *, int);                                              \
    template bool daysAllow(const Char *, int, const CalendarDay &);                               \
    template bool readDateRange(const Char *, int, const Char *, int, DateRange *);                \
    template bool isUtilityMode(const Char *, int);                                                \
    template bool isInactiveMark(const Char *, int);                                               \
    template int weekdayMask(const Char *, int);                                                   \
    template bool persistenceAllows(const Char *, int, const CalendarDay &);

KELVARA_INSTANTIATE_RULES(uchar)
KELVARA_INSTANTIATE_RULES(ushort)

} // namespace ScheduleRules
