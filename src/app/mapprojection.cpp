/*
 * Carries out the map's two ways of laying the globe flat. The whole world is a plain grid of
 * degrees with y negated. The view from a place uses GeographicLib's azimuthal equidistant
 * projection on WGS84: its metres east and north are turned into kilometres east and south, and
 * back again on the way in. extent and seam give the bounds and the largest step that does not
 * cross the seam, and both depend only on the kind.
 */
#include "mapprojection.h"

#include <GeographicLib/AzimuthalEquidistant.hpp>
#include <GeographicLib/Geodesic.hpp>

#include <cmath>

namespace {

// Built once, on first use, and shared: the centre is passed on every call, so one object serves
// every place.
const GeographicLib::AzimuthalEquidistant &azimuthal() {
    static const GeographicLib::AzimuthalEquidistant projection(GeographicLib::Geodesic::WGS84());
    return projection;
}

} // namespace

MapProjection MapProjection::fromPlace(double latitude, double longitude) {
    MapProjection projection;
    projection.m_kind = FromPlace;
    projection.m_latitude = latitude;
    projection.m_longitude = longitude;
    return projection;
}

QPointF MapProjection::forward(double latitude, double longitude) const {
    if (m_kind == WholeWorld)
        return QPointF(longitude, -latitude);
    double x = 0, y = 0, azimuth = 0, scale = 0;
    azimuthal().Forward(m_latitude, m_longitude, latitude, longitude, x, y, azimuth, scale);
    // A point 1000 km due north of the centre comes out as (0, -1000).
    return QPointF(x / 1000.0, -y / 1000.0);
}

bool MapProjection::inverse(const QPointF &point, double *latitude, double *longitude) const {
    if (m_kind == WholeWorld) {
        // A point off the grid is refused rather than wrapped around the globe.
        if (std::abs(point.x()) > 180.0 || std::abs(point.y()) > 90.0)
            return false;
        *longitude = point.x();
        *latitude = -point.y();
        return true;
    }
    // Beyond half a meridian from the centre there is no place; the outputs are then left as they
    // were.
    if (std::hypot(point.x(), point.y()) > farthestKilometres)
        return false;
    double azimuth = 0, scale = 0;
    azimuthal().Reverse(m_latitude, m_longitude, point.x() * 1000.0, -point.y() * 1000.0, *latitude,
                        *longitude, azimuth, scale);
    return true;
}

QRectF MapProjection::extent() const {
    if (m_kind == WholeWorld)
        return QRectF(-180, -90, 360, 180);
    return QRectF(-farthestKilometres, -farthestKilometres, 2 * farthestKilometres,
                  2 * farthestKilometres);
}

double MapProjection::seam() const {
    // A step of more than 180° in x is more than half the world's width, so the line wraps round
    // the 180th meridian: 179° to -179° steps 358° and is split. Near the antipode, neighbouring
    // points land far apart on the disc's rim.
    return m_kind == WholeWorld ? 180.0 : 5000.0;
}
