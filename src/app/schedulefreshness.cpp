/*
 * Decides from a ScheduleRecord and the current UTC time whether the stored schedule is left
 * alone, replaced or revalidated, and whether an automatic request is allowed today. Every record
 * time passes through knownBy first, so a future time counts as unknown. storedSeason feeds both
 * isAhead and need, and need tests for a season ahead before anything else.
 */
#include "schedulefreshness.h"

#include "schedulerecord.h"

namespace {

// A time later than now becomes invalid, the same as a missing one; a time exactly equal to now
// still counts.
QDateTime knownBy(const QDateTime &time, const QDateTime &now) {
    return time.isValid() && time <= now ? time : QDateTime();
}

} // namespace

Season ScheduleFreshness::storedSeason(const ScheduleRecord &record, const QDateTime &utcNow) {
    if (!record.season.isEmpty())
        return Season::fromCode(record.season);
    const QDateTime downloaded = knownBy(record.downloaded, utcNow.toUTC());
    return downloaded.isValid() ? Season::of(downloaded.toUTC().date()) : Season();
}

bool ScheduleFreshness::isAhead(const ScheduleRecord &record, const QDateTime &utcNow) {
    const Season stored = storedSeason(record, utcNow);
    return stored.isValid() && Season::of(utcNow.toUTC().date()) < stored;
}

ScheduleFreshness::Need ScheduleFreshness::need(const ScheduleRecord &record,
                                                const QDateTime &utcNow) {
    const QDateTime now = utcNow.toUTC();
    const Season stored = storedSeason(record, now);
    // This must come before the season comparison: a stored season ahead of now's also differs
    // from it and would otherwise be replaced.
    if (isAhead(record, now))
        return Fresh;
    if (!stored.isValid() || stored != Season::of(now.date()))
        return Replace;
    const QDateTime downloaded = knownBy(record.downloaded, now);
    if (!downloaded.isValid())
        return Revalidate;
    const QDateTime confirmed = qMax(knownBy(record.confirmed, now), downloaded);
    // Strictly more than seven days: downloaded Monday noon and never confirmed gives Revalidate
    // only after the next Monday noon.
    if (confirmed.addDays(revalidateAfterDays) < now)
        return Revalidate;
    return Fresh;
}

bool ScheduleFreshness::mayAskAutomatically(const ScheduleRecord &record, const QDateTime &utcNow) {
    const QDateTime last = knownBy(record.lastAutomatic, utcNow.toUTC());
    // Compared by UTC calendar date, not by 24 hours: a request at 23:50 UTC still allows another
    // at 00:10.
    return !last.isValid() || last.toUTC().date() != utcNow.toUTC().date();
}
