#pragma once

#include <QPointF>
#include <QRectF>

// How the map lays the globe flat, in map units with y growing downwards.
// The whole world: x is the longitude and y the negated latitude, in degrees.
// From a place: the azimuthal equidistant projection centred on it, in kilometres east and
// south, so that every path from the centre is a straight line of true length and bearing.
// The latter is GeographicLib's, on the WGS84 ellipsoid.
class MapProjection {
public:
    enum Kind { WholeWorld, FromPlace };

    MapProjection() = default;
    static MapProjection fromPlace(double latitude, double longitude);

    Kind kind() const { return m_kind; }
    double centreLatitude() const { return m_latitude; }
    double centreLongitude() const { return m_longitude; }

    QPointF forward(double latitude, double longitude) const;
    // The place at a point of the map; false off the map (beyond the antipode's circle).
    bool inverse(const QPointF &point, double *latitude, double *longitude) const;
    // The map's bounds in map units.
    QRectF extent() const;
    // Two neighbouring points of a line further apart than this are on either side of the
    // map's seam (the 180th meridian, or the antipode), and the line must not join them.
    double seam() const;

    bool operator==(const MapProjection &other) const {
        return m_kind == other.m_kind && m_latitude == other.m_latitude &&
               m_longitude == other.m_longitude;
    }
    bool operator!=(const MapProjection &other) const { return !(*this == other); }

    // How far a geodesic from the centre reaches at most: half a meridian, in kilometres.
    static constexpr double farthestKilometres = 20003.93;

private:
    Kind m_kind = WholeWorld;
    double m_latitude = 0;
    double m_longitude = 0;
};
