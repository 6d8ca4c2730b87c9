#pragma once

#include <QString>

struct StationRecord;

// The words a row shows beyond the schedule's own texts, in the user's language: the list,
// the band bar and a station's page all say them alike.
namespace StationTexts {

// The band's name by its place in the band bar: its label, or "Other" translated.
QString bandName(int bandIndex);

// Where the transmission is sent from: "relayed from Oman (a)" for a relay, otherwise the
// site as the schedule writes it (often nothing).
QString transmitterSite(const StationRecord &record);

// The days and dates a line is limited to, in words: "Sa Su", "Mo–Fr", "from 15 Dec",
// "until 30 Dec", joined by " · "; a day column that names no weekdays ("irr", "25Dec") as
// written. Empty when the line runs every day of the season.
QString limits(const StationRecord &record);

} // namespace StationTexts
