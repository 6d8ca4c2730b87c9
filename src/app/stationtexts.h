#pragma once

#include <QLocale>
#include <QString>

struct StationRecord;

// The words a row shows beyond the schedule's own texts, in the user's language: the list,
// the band bar and a station's page all say them alike.
namespace StationTexts {

// The band's name by its place in the band bar: its label, or "Other" translated.
QString bandName(int bandIndex);

// Where the transmission is sent from: "relayed from A'Seela, Oman" for a relay ("relayed
// from Oman" when its site is not in the list), "Nauen, Germany" for a site of the station's
// own country, nothing when the site is not given or not known.
QString transmitterSite(const StationRecord &record);

// The user's locale for numbers and dates; English (United States) where the system names
// none (the C locale), so that "10,060" keeps its separator.
QLocale locale();

// A count as the user's locale writes it: "10,060", "10.060".
QString number(qint64 value);

// A day as the user's locale writes it in short, the year in full ("12/12/2026",
// "12.12.2026"); as ISO 8601 (2026-12-12) where the system names no locale.
QString date(const QDate &day);

// The days and dates a line is limited to, in words: "Sa Su", "Mo–Fr", "from 15 Dec",
// "until 30 Dec", joined by " · "; a day column that names no weekdays ("irr", "25Dec") as
// written. Empty when the line runs every day of the season.
QString limits(const StationRecord &record);

} // namespace StationTexts
