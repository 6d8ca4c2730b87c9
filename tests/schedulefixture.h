#pragma once

#include "stationrecord.h"

#include <QByteArray>
#include <QString>

// Small schedules made from a real season's lines, so that a rule meets every value the
// season gives it without reading ten thousand lines at every instant.
namespace ScheduleFixture {

// The first line of the season files.
extern const QByteArray header;

// Lines of one station ("Example Radio") that between them hold each value of the season in
// the columns the rules read: a window of each start and each end time; each days column,
// persistence mark and pair of date columns (one of each shape of their bracketed notes), both
// over the whole day and across midnight; and each frequency that is not a whole number, with
// one whole number of every 100 kHz. The other columns are plain. After the header.
QByteArray ruleVariety(const QByteArray &season);

// The season's lines whose trimmed station column is one of the names, after the header.
QByteArray stationLines(const QByteArray &season, const QList<QByteArray> &stations);

// A record's texts and codes as "name|frequency|band|time|language|country|target
// area|home country|relay code|relay country|site", for comparing and for messages.
QString describe(const StationRecord &record);

} // namespace ScheduleFixture
