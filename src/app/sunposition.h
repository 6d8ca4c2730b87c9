#pragma once

#include <QDateTime>
#include <QPointF>
#include <QVector>

// Where the sun stands overhead at a moment, and where day turns to night. The sun's place
// among the stars and the earth's turn come from libnova; the rest is the sphere.
struct SunPosition {
    double latitude = 0;  // of the subsolar point: the sun's declination, degrees
    double longitude = 0; // degrees east, [-180, 180)

    static SunPosition at(const QDateTime &utc);

    // The sine of the sun's height over the horizon at a place: 1 with the sun overhead, 0 on
    // the terminator, below 0 at night. Geometric, without the air's refraction.
    double sineOfHeight(double latitude, double longitude) const;

    // The terminator, the circle a quarter of the way round the earth from the subsolar point,
    // as (longitude, latitude) points, one every `stepDegrees` of bearing, closed.
    QVector<QPointF> terminator(double stepDegrees = 2) const;
};
