#pragma once

#include <QString>

// The way from one place to another along the earth (the WGS84 ellipsoid): its length and the
// direction to set out in. Worked out by GeographicLib, which stays exact for nearly
// antipodal places where the textbook formulas fail.
struct Course {
    double kilometres = 0;
    double bearing = 0; // degrees clockwise from true north, [0, 360)

    static Course between(double fromLatitude, double fromLongitude, double toLatitude,
                          double toLongitude);

    // The eight points of the compass in English letters, "NW" for 312°.
    static const char *compassPoint(double bearing);
};

// Miles to a kilometre's length of road: the international mile.
constexpr double kilometresPerMile = 1.609344;
