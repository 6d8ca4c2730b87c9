#pragma once

#include "season.h"

#include <QDateTime>

struct ScheduleRecord;

// When the stored schedule needs the network: a schedule of an earlier season is replaced by
// the current one, a current one is asked about now and then, since the provider revises the
// file during a season.
class ScheduleFreshness {
public:
    enum Need {
        Fresh,      // nothing to do
        Replace,    // fetch the current season's file
        Revalidate, // ask whether the stored file is still the current one
    };

    static constexpr int revalidateAfterDays = 7;

    // A time of the record after utcNow counts as unknown: a clock set wrong, then right,
    // must not make a schedule fresh for ever.
    static Need need(const ScheduleRecord &record, const QDateTime &utcNow);
    // The stored schedule's season: the one the record names, or else the one it was
    // downloaded in; invalid when unknown.
    static Season storedSeason(const ScheduleRecord &record, const QDateTime &utcNow);
    // Whether the stored schedule is of a season after utcNow's: a clock set back. It is
    // never replaced by an earlier season's without the user asking.
    static bool isAhead(const ScheduleRecord &record, const QDateTime &utcNow);
    // At most one request a UTC day without the user asking.
    static bool mayAskAutomatically(const ScheduleRecord &record, const QDateTime &utcNow);
};
