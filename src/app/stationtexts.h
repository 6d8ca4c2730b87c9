#pragma once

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

} // namespace StationTexts
