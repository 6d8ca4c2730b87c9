/*
 * Compares two station records on every shown text, on the values that order the list and on the
 * relay and site codes and the site pointer, but not on sourceOffset, so rows from different lines
 * can be equal.
 */
#include "stationrecord.h"

bool StationRecord::operator==(const StationRecord &other) const {
    return name == other.name && frequency == other.frequency && band == other.band &&
           time == other.time && language == other.language && country == other.country &&
           targetArea == other.targetArea && homeCountry == other.homeCountry &&
           relayCountryCode == other.relayCountryCode && relayCountry == other.relayCountry &&
           siteCode == other.siteCode && site == other.site && bandIndex == other.bandIndex &&
           frequencyKhz == other.frequencyKhz && startTime == other.startTime &&
           endTime == other.endTime && days == other.days && firstDate == other.firstDate &&
           lastDate == other.lastDate;
}
