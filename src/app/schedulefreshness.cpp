#include "schedulefreshness.h"

#include "schedulerecord.h"
#include "season.h"

ScheduleFreshness::Need ScheduleFreshness::need(const ScheduleRecord &record,
                                                const QDateTime &utcNow) {
    const QDateTime now = utcNow.toUTC();
    const Season current = Season::of(now.date());
    if (!record.downloaded.isValid() || record.downloaded.toUTC().date() < current.firstDay)
        return Replace;
    if (!record.season.isEmpty() && record.season != current.code())
        return Replace;
    const QDateTime confirmed =
        record.confirmed.isValid() ? qMax(record.confirmed, record.downloaded) : record.downloaded;
    if (confirmed.addDays(revalidateAfterDays) < now)
        return Revalidate;
    return Fresh;
}

bool ScheduleFreshness::mayAskAutomatically(const ScheduleRecord &record, const QDateTime &utcNow) {
    return !record.lastAutomatic.isValid() ||
           record.lastAutomatic.toUTC().date() != utcNow.toUTC().date();
}
