#include "sunposition.h"

#include <libnova/sidereal_time.h>
#include <libnova/solar.h>

#include <cmath>

namespace {

constexpr double radians = M_PI / 180.0;

double wrapLongitude(double longitude) {
    double wrapped = std::fmod(longitude + 180.0, 360.0);
    if (wrapped < 0)
        wrapped += 360.0;
    return wrapped - 180.0;
}

} // namespace

SunPosition SunPosition::at(const QDateTime &utc) {
    // The Julian day of the Unix epoch, and the days since, to the millisecond.
    const double julianDay = 2440587.5 + utc.toMSecsSinceEpoch() / 86400000.0;
    ln_equ_posn equatorial{};
    ln_get_solar_equ_coords(julianDay, &equatorial);
    // Greenwich's sidereal time is the right ascension overhead at longitude 0: the sun is
    // overhead where the earth has turned its right ascension under it.
    const double greenwichDegrees = ln_get_apparent_sidereal_time(julianDay) * 15.0;
    SunPosition sun;
    sun.latitude = equatorial.dec;
    sun.longitude = wrapLongitude(equatorial.ra - greenwichDegrees);
    return sun;
}

double SunPosition::sineOfHeight(double lat, double lon) const {
    const double phi = lat * radians;
    const double delta = latitude * radians;
    return std::sin(phi) * std::sin(delta) +
           std::cos(phi) * std::cos(delta) * std::cos((lon - longitude) * radians);
}

QVector<QPointF> SunPosition::terminator(double stepDegrees) const {
    QVector<QPointF> points;
    const double phi1 = latitude * radians;
    const double lambda1 = longitude * radians;
    // A quarter circle from the subsolar point: cos(90°) = 0, sin(90°) = 1.
    for (double bearing = 0; bearing <= 360.0 + 1e-9; bearing += stepDegrees) {
        const double theta = bearing * radians;
        const double phi2 = std::asin(std::cos(phi1) * std::cos(theta));
        const double lambda2 = lambda1 + std::atan2(std::sin(theta) * std::cos(phi1),
                                                    -std::sin(phi1) * std::sin(phi2));
        points.append(QPointF(wrapLongitude(lambda2 / radians), phi2 / radians));
    }
    return points;
}
