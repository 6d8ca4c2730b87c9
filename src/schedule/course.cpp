/*
 * Works out the distance and the initial bearing between two points on the WGS84 ellipsoid, and
 * names the nearest of eight compass points for a bearing.
 */
#include "course.h"

#include <GeographicLib/Geodesic.hpp>

#include <cmath>

Course Course::between(double fromLatitude, double fromLongitude, double toLatitude,
                       double toLongitude) {
    double metres = 0;
    double azimuthFrom = 0;
    double azimuthTo = 0;
    GeographicLib::Geodesic::WGS84().Inverse(fromLatitude, fromLongitude, toLatitude, toLongitude,
                                             metres, azimuthFrom, azimuthTo);
    Course course;
    course.kilometres = metres / 1000;
    // The library gives (-180, 180]; a compass reads from 0 to 360.
    course.bearing = azimuthFrom < 0 ? azimuthFrom + 360 : azimuthFrom;
    // A bearing just below zero, such as -1e-15, becomes exactly 360 after adding 360 in floating
    // point; this second step brings it back to 0.
    if (course.bearing >= 360)
        course.bearing -= 360;
    return course;
}

const char *Course::compassPoint(double bearing) {
    static const char *const points[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // Rounds to the nearest 45° sector: 312/45 + 0.5 = 7.43 gives 7, NW; 340 gives 8.06, then 8 %
    // 8 = 0, N. For -30, fmod keeps the sign: -0.67 + 0.5 floors to -1, which becomes 7, NW.
    const int point = int(std::floor(std::fmod(bearing, 360.0) / 45 + 0.5)) % 8;
    return points[point < 0 ? point + 8 : point];
}
