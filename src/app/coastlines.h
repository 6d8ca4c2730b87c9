#pragma once

#include <QByteArray>
#include <QPointF>
#include <QVector>

// The world's shorelines for the map, as open lines of (longitude, latitude) points in
// degrees. Packed from GSHHG by scripts/make-coastlines.py into res/map/coastlines.bin.
namespace Coastlines {

using Line = QVector<QPointF>;

// The bundled shorelines, read the first time the map asks for them.
const QVector<Line> &world();

// Unpacks the format make-coastlines.py writes; false, leaving lines empty, for anything
// else (another magic, a count past the end, a point off the globe).
bool unpack(const QByteArray &bytes, QVector<Line> *lines);

} // namespace Coastlines
