#pragma once

#include "stationrecord.h"

#include <QDate>
#include <QDateTime>
#include <QList>

// One transmission's minutes on a UTC day, [startMinute, endMinute) counted from 00:00: a
// window across midnight gives two, one at each edge of the day.
struct DayTransmission {
    StationRecord record;
    int startMinute = 0;
    int endMinute = 0;
};

// Where a transmission begins: its UTC instant and its part of that day.
struct TransmissionStart {
    QDateTime at;
    DayTransmission transmission;
};

// The transmissions that begin after the minute of instant and at most 24 hours later,
// earliest first, those of one minute in the list's order. days are the transmissions of
// consecutive UTC days from firstDay, the instant's own day, as ScheduleReader::readDays gives
// them: that day and the next cover the 24 hours. A part that only carries on one of the day
// before without a break (the same line across midnight, a whole-day line into the next day)
// begins nothing.
QList<TransmissionStart> startsAfter(const QList<QList<DayTransmission>> &days,
                                     const QDate &firstDay, const QDateTime &instant);
