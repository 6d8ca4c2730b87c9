#pragma once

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

    static Need need(const ScheduleRecord &record, const QDateTime &utcNow);
    // At most one request a UTC day without the user asking.
    static bool mayAskAutomatically(const ScheduleRecord &record, const QDateTime &utcNow);
};
