#include "daytransmission.h"

#include <algorithm>

namespace {

constexpr int minutesPerDay = 24 * 60;

// Whether the part goes on from one of the same line that ends at midnight before it.
bool carriesOn(const DayTransmission &part, const QList<DayTransmission> &dayBefore) {
    if (part.startMinute != 0)
        return false;
    return std::any_of(dayBefore.cbegin(), dayBefore.cend(), [&part](const DayTransmission &t) {
        return t.endMinute == minutesPerDay && t.record.sourceOffset == part.record.sourceOffset;
    });
}

} // namespace

QList<TransmissionStart> startsAfter(const QList<QList<DayTransmission>> &days,
                                     const QDate &firstDay, const QDateTime &instant) {
    QList<TransmissionStart> starts;
    const QDateTime now = instant.toUTC();
    if (!firstDay.isValid() || !now.isValid())
        return starts;
    // Whole minutes: a transmission of the present minute has begun already.
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()), Qt::UTC);
    const QDateTime last = minute.addSecs(24 * 60 * 60);
    for (int index = 0; index < days.size(); ++index) {
        const QDateTime midnight(firstDay.addDays(index), QTime(0, 0), Qt::UTC);
        if (midnight > last)
            break;
        for (const DayTransmission &part : days.at(index)) {
            const QDateTime at = midnight.addSecs(part.startMinute * 60);
            if (at <= minute || at > last)
                continue;
            // The first day's midnight is not after the instant: what carries on into it never
            // counts, and the day before it is not needed.
            if (index > 0 && carriesOn(part, days.at(index - 1)))
                continue;
            starts.append(TransmissionStart{at, part});
        }
    }
    // A day's parts stand in the list's order; by instant, that order stays within a minute.
    std::stable_sort(
        starts.begin(), starts.end(),
        [](const TransmissionStart &a, const TransmissionStart &b) { return a.at < b.at; });
    return starts;
}
