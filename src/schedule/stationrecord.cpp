#include "stationrecord.h"

const QString &StationRecord::field(int index) const {
    switch (index) {
    case 0:
        return name;
    case 1:
        return frequency;
    case 2:
        return band;
    case 3:
        return time;
    case 4:
        return language;
    case 5:
        return country;
    case 6:
        return targetArea;
    case 7:
        return homeCountry;
    default:
        return transmitterSite;
    }
}

bool StationRecord::operator==(const StationRecord &other) const {
    return name == other.name && frequency == other.frequency && band == other.band &&
           time == other.time && language == other.language && country == other.country &&
           targetArea == other.targetArea && homeCountry == other.homeCountry &&
           transmitterSite == other.transmitterSite;
}
