/*
 * Draws the station list on a map as a Qt Quick painted item: a ground layer of sea, night shade,
 * grid lines, shores and the terminator, and above it the chosen site's path, the site markers and
 * the listener's diamond. What depends only on the projection (the projected shores and each night
 * cell's place on the sphere) is made by takeProjection and kept in a cache of two shared by every
 * view. paint copies a ground image drawn with a margin round the item when it still fits, and
 * otherwise paints the ground itself and starts a timer to draw that image. Markers are gathered
 * from the station model only when asked for after a change, unless setMarkers gave them.
 */
#include "mapview.h"

#include "coastlines.h"
#include "listenerplace.h"
#include "minuteclock.h"
#include "modelstations.h"
#include "transmittersites.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Degrees to radians.
constexpr double radians = M_PI / 180.0;
// Zoom runs from 1, the whole extent in view, to 40 times that.
constexpr qreal largestZoom = 40;
// A press that moves less than this is a click, not a drag.
constexpr qreal clickSlop = 4;

// A place as a point on the unit sphere: (0, 0) is (1, 0, 0) and the north pole (0, 0, 1). Its dot
// product with the sun's vector is the sine of the sun's height above the horizon there.
std::array<float, 3> unitVector(double latitude, double longitude) {
    const double phi = latitude * radians;
    const double lambda = longitude * radians;
    return {float(std::cos(phi) * std::cos(lambda)), float(std::cos(phi) * std::sin(lambda)),
            float(std::sin(phi))};
}

} // namespace

MapView::MapView(QQuickItem *parent)
    : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setAntialiasing(true);
    m_groundAhead.setSingleShot(true);
    // paint restarts this timer only when the view changes or when it is idle, so the ground with
    // its margin is drawn about 150 ms after the last change.
    m_groundAhead.setInterval(150);
    connect(&m_groundAhead, &QTimer::timeout, this, [this] {
        // Repaints only when a new ground was drawn.
        if (drawGroundAhead())
            update();
    });
    m_nextMinuteAhead.setSingleShot(true);
    // Its interval is set at each start, from the time left in the minute.
    connect(&m_nextMinuteAhead, &QTimer::timeout, this, &MapView::drawNextMinuteAhead);
}

void MapView::setStations(ModelStations *stations) {
    if (m_stations == stations)
        return;
    // Drops every connection from the previous model to this item.
    if (m_stations)
        disconnect(m_stations, nullptr, this, nullptr);
    m_stations = stations;
    if (stations) {
        connect(stations, &QAbstractItemModel::modelReset, this, &MapView::listChanged);
        connect(stations, &QAbstractItemModel::rowsInserted, this, &MapView::listChanged);
        connect(stations, &QAbstractItemModel::rowsRemoved, this, &MapView::listChanged);
        connect(stations, &QAbstractItemModel::dataChanged, this, &MapView::listChanged);
        connect(stations, &QAbstractItemModel::layoutChanged, this, &MapView::listChanged);
        // The minute is part of the ground's key, so a repaint at its turn draws the new night.
        connect(stations->clock(), &MinuteClock::minuteChanged, this, [this] { update(); });
        // A new place moves the centre of the view from the listener and changes the chosen site's
        // course. m_projected is cleared so that the next takeProjection compares the projection
        // anew.
        connect(stations->place(), &ListenerPlace::placeChanged, this, [this] {
            m_projected = false;
            resetView();
            emit projectionChanged();
            emit chosenChanged();
        });
        // The chosen course text carries the unit.
        connect(stations->place(), &ListenerPlace::milesChanged, this, &MapView::chosenChanged);
    }
    listChanged();
    emit stationsChanged();
}

void MapView::setFromListener(bool fromListener) {
    if (m_fromListener == fromListener)
        return;
    m_fromListener = fromListener;
    m_projected = false;
    resetView();
    emit projectionChanged();
}

void MapView::setDarkTheme(bool dark) {
    if (m_darkTheme == dark)
        return;
    m_darkTheme = dark;
    // The night's shade and the sprites' rims depend on the theme, so both are made again.
    m_nightMinute = -1;
    m_sprites.clear();
    update();
    emit appearanceChanged();
}

void MapView::setTextColor(const QColor &color) {
    if (m_textColor == color)
        return;
    m_textColor = color;
    update();
    emit appearanceChanged();
}

void MapView::setPathColor(const QColor &color) {
    if (m_pathColor == color)
        return;
    m_pathColor = color;
    // A chosen sprite's rim is drawn in the path colour.
    m_sprites.clear();
    update();
    emit appearanceChanged();
}

void MapView::setClock(std::function<QDateTime()> utcNow) {
    m_clock = std::move(utcNow);
    update();
}

// An injected clock comes first, then the model's clock, then the system's UTC time.
QDateTime MapView::shownTime() const {
    if (m_clock)
        return m_clock();
    if (m_stations)
        return m_stations->clock()->now();
    return QDateTime::currentDateTimeUtc();
}

// Falls back to the whole world when the view is not from the listener, there is no model, or no
// place is known.
MapProjection MapView::projection() const {
    if (m_fromListener && m_stations && m_stations->place()->known())
        return MapProjection::fromPlace(m_stations->place()->latitude(),
                                        m_stations->place()->longitude());
    return MapProjection();
}

void MapView::listChanged() {
    // Once setMarkers has been called, the given markers stand: model changes no longer mark them
    // stale nor rebuild the chosen lines.
    if (m_markersSet)
        return;
    // Only marked: gatherMarkers rebuilds them when they are next needed.
    m_markersStale = true;
    updateChosen();
    update();
    emit sitesChanged();
}

void MapView::setMarkers(const QVector<Marker> &markers) {
    m_markers = markers;
    m_markersSet = true;
    m_markersStale = false;
    update();
    emit sitesChanged();
}

QVector<MapView::Marker> MapView::markers() const {
    gatherMarkers();
    return m_markers;
}

int MapView::siteCount() const {
    gatherMarkers();
    return m_markers.size();
}

// Markers come out in ascending site index, as std::map orders them. A marker's count is the sum
// over its bands, and its band is the one with the most rows, ties going to the lowest band index
// since only a larger count replaces it: bands {2: 3, 5: 3, 7: 1} give count 7 and band 2.
void MapView::gatherMarkers() const {
    if (!m_markersStale)
        return;
    m_markersStale = false;
    m_markers.clear();
    if (!m_stations)
        return;
    // Per site, how many are on in each band.
    std::map<int, std::map<int, int>> bands;
    for (int row = 0, rows = m_stations->rowCount(); row < rows; ++row) {
        const TransmitterSite *site = m_stations->record(row).site;
        // Rows without a site, or whose site has no coordinates, get no marker.
        if (site && site->hasPosition())
            ++bands[site->index][m_stations->record(row).bandIndex];
    }
    m_markers.reserve(int(bands.size()));
    for (const auto &[site, counts] : bands) {
        Marker marker;
        marker.site = site;
        int most = 0;
        for (const auto &[band, count] : counts) {
            marker.count += count;
            if (count > most) {
                most = count;
                marker.bandIndex = band;
            }
        }
        m_markers.append(marker);
    }
}

void MapView::setChosenSite(int site) {
    // An index out of range, or a site without coordinates, chooses none (-1).
    if (site < -1 || site >= TransmitterSites::count())
        site = -1;
    if (site != -1 && !TransmitterSites::at(site).hasPosition())
        site = -1;
    if (m_chosenSite == site)
        return;
    m_chosenSite = site;
    updateChosen();
    update();
}

void MapView::chooseRow(int row) {
    if (!m_stations || row < 0 || row >= m_stations->rowCount()) {
        setChosenSite(-1);
        return;
    }
    const TransmitterSite *site = m_stations->record(row).site;
    setChosenSite(site ? site->index : -1);
}

// One line and one frequency for each row at the chosen site, in the model's row order, so the two
// lists match by index.
void MapView::updateChosen() {
    QStringList lines;
    QVariantList frequencies;
    if (m_stations && m_chosenSite != -1) {
        for (int row = 0, rows = m_stations->rowCount(); row < rows; ++row) {
            const StationRecord &record = m_stations->record(row);
            if (record.site && record.site->index == m_chosenSite) {
                lines.append(tr("%1 kHz  %2  %3  %4")
                                 .arg(record.frequency, record.time, record.name, record.language));
                frequencies.append(record.frequencyKhz);
            }
        }
    }
    m_chosenTransmissions = lines;
    m_chosenFrequencies = frequencies;
    emit chosenChanged();
}

QString MapView::chosenSiteName() const {
    return m_chosenSite == -1 ? QString() : TransmitterSites::at(m_chosenSite).text();
}

QString MapView::chosenCourse() const {
    if (m_chosenSite == -1 || !m_stations)
        return QString();
    return m_stations->place()->courseTextTo(&TransmitterSites::at(m_chosenSite));
}

// Does nothing while the wanted projection is the one taken. Otherwise it takes the cached map or
// projects a new one, and forgets whatever was worked out under the old projection: site points,
// the night image and the terminator.
void MapView::takeProjection() const {
    const MapProjection wanted = projection();
    if (m_projected && wanted == m_projection)
        return;
    m_projection = wanted;
    m_projected = true;
    // What a projection takes to work out is the same for every map drawn with it: a page
    // opened again, or the view switched back, finds it made.
    static std::vector<std::pair<MapProjection, std::shared_ptr<const ProjectedMap>>> made;
    const auto found = std::find_if(made.begin(), made.end(),
                                    [&](const auto &entry) { return entry.first == wanted; });
    if (found != made.end()) {
        m_map = found->second;
    } else {
        m_map = projectMap();
        // The whole world and the view around one place are the two a user goes between.
        if (made.size() == 2)
            made.erase(made.begin());
        made.emplace_back(wanted, m_map);
    }
    // Site points are projected lazily, in paintAbove, as each marker is first drawn.
    m_sitePoints.assign(size_t(TransmitterSites::count()), QPointF());
    m_siteProjected.assign(size_t(TransmitterSites::count()), false);
    m_nightMinute = -1;
    m_terminatorMinute = -1;
}

// Works in m_projection, so takeProjection sets that before calling it.
std::shared_ptr<const MapView::ProjectedMap> MapView::projectMap() const {
    auto map = std::make_shared<ProjectedMap>();
    for (const Coastlines::Line &line : Coastlines::world())
        map->shores += projectLine(line);
    map->shoreBounds.reserve(map->shores.size());
    for (const QPolygonF &shore : qAsConst(map->shores))
        map->shoreBounds.append(shore.boundingRect());
    // The night is shaded on a grid of cells over the map, each cell's place worked out once
    // per projection, so that the minute's turn is only a product per cell.
    const QRectF extent = m_projection.extent();
    // The world grid has one cell per degree; the disc's grid has 180 cells across its 40,008 km,
    // about 222 km a cell.
    const QSize grid =
        m_projection.kind() == MapProjection::WholeWorld ? QSize(360, 180) : QSize(180, 180);
    map->cellGrid = grid;
    // NaN marks a cell with no place; nightImage leaves it transparent.
    map->cells.assign(size_t(grid.width() * grid.height()), {NAN, 0, 0});
    for (int j = 0; j < grid.height(); ++j) {
        for (int i = 0; i < grid.width(); ++i) {
            const QPointF point(extent.left() + (i + 0.5) * extent.width() / grid.width(),
                                extent.top() + (j + 0.5) * extent.height() / grid.height());
            // Cells past the antipode's circle take the place at its rim, so that the shade
            // runs smoothly up to the edge the drawing clips it to.
            QPointF onMap = point;
            const qreal reach = std::hypot(point.x(), point.y());
            // The 0.999 keeps the point just inside inverse's limit: a cell 25,000 km out is drawn
            // in to about 19,984 km.
            if (m_projection.kind() == MapProjection::FromPlace &&
                reach > MapProjection::farthestKilometres * 0.999)
                onMap *= MapProjection::farthestKilometres * 0.999 / reach;
            double latitude = 0, longitude = 0;
            // On the world grid every cell's centre lies inside the extent, so every cell gets a
            // place.
            if (m_projection.inverse(onMap, &latitude, &longitude))
                map->cells[size_t(j * grid.width() + i)] = unitVector(latitude, longitude);
        }
    }
    return map;
}

// Splits a line of (longitude, latitude) points wherever one step exceeds the seam in x or in y. A
// piece of a single point is dropped, as it draws no line.
QVector<QPolygonF> MapView::projectLine(const QVector<QPointF> &lonLat) const {
    QVector<QPolygonF> pieces;
    QPolygonF piece;
    const double seam = m_projection.seam();
    for (const QPointF &point : lonLat) {
        const QPointF mapped = m_projection.forward(point.y(), point.x());
        if (!piece.isEmpty()) {
            const QPointF step = mapped - piece.last();
            if (std::abs(step.x()) > seam || std::abs(step.y()) > seam) {
                if (piece.size() > 1)
                    pieces.append(piece);
                piece.clear();
            }
        }
        piece.append(mapped);
    }
    if (piece.size() > 1)
        pieces.append(piece);
    return pieces;
}

const QImage &MapView::nightImage(qint64 minute) const {
    // Rebuilt only when the minute changes, or after takeProjection or a change of theme has set
    // the minute to -1.
    if (minute == m_nightMinute && !m_night.isNull())
        return m_night;
    m_nightMinute = minute;
    const SunPosition sun = SunPosition::at(QDateTime::fromSecsSinceEpoch(minute * 60, Qt::UTC));
    const std::array<float, 3> toSun = unitVector(sun.latitude, sun.longitude);
    const QSize grid = m_map->cellGrid;
    m_night = QImage(grid, QImage::Format_ARGB32_Premultiplied);
    // The dark theme shades more deeply, up to alpha 170 against 110.
    const int darkest = m_darkTheme ? 170 : 110;
    const QRgb shade = m_darkTheme ? qRgb(0, 0, 0) : qRgb(10, 20, 60);
    for (int j = 0; j < grid.height(); ++j) {
        auto *line = reinterpret_cast<QRgb *>(m_night.scanLine(j));
        for (int i = 0; i < grid.width(); ++i) {
            const std::array<float, 3> &cell = m_map->cells[size_t(j * grid.width() + i)];
            if (std::isnan(cell[0])) {
                line[i] = 0;
                continue;
            }
            const float height = cell[0] * toSun[0] + cell[1] * toSun[1] + cell[2] * toSun[2];
            // Twilight: from the sun on the horizon to 12° below it (sin 12° ≈ 0.2).
            const float dark = std::clamp((0.02f - height) / 0.22f, 0.0f, 1.0f);
            const int alpha = int(dark * darkest);
            // The image is premultiplied, so each colour channel is scaled by the alpha.
            line[i] = qRgba(qRed(shade) * alpha / 255, qGreen(shade) * alpha / 255,
                            qBlue(shade) * alpha / 255, alpha);
        }
    }
    return m_night;
}

// Pixels per map unit: the extent fitted into the item, times the zoom. The world (360 × 180) in a
// 720 × 300 item at zoom 1 gives min(2, 1.67) = 1.67.
qreal MapView::scale() const {
    const QRectF extent = projection().extent();
    if (width() <= 0 || height() <= 0)
        return 1;
    return std::min(width() / extent.width(), height() / extent.height()) * m_zoom;
}

QPointF MapView::toItem(const QPointF &mapPoint) const {
    return (mapPoint - m_centre) * scale() + QPointF(width() / 2, height() / 2);
}

QPointF MapView::toMap(const QPointF &itemPoint) const {
    return (itemPoint - QPointF(width() / 2, height() / 2)) / scale() + m_centre;
}

QPointF MapView::pointOf(qreal latitude, qreal longitude) const {
    return toItem(projection().forward(latitude, longitude));
}

void MapView::panBy(qreal dx, qreal dy) {
    // Dividing by the scale turns pixels into map units; the centre moves against the drag, so the
    // map follows the pointer.
    m_centre -= QPointF(dx, dy) / scale();
    keepInside();
    update();
    emit viewChanged();
}

void MapView::zoomBy(qreal factor, qreal x, qreal y) {
    // The map point under the pointer is taken before the zoom changes and is kept under the
    // pointer after it.
    const QPointF anchor = toMap(QPointF(x, y));
    m_zoom = std::clamp(m_zoom * factor, qreal(1), largestZoom);
    // The place under the pointer stays under it.
    m_centre = anchor - (QPointF(x, y) - QPointF(width() / 2, height() / 2)) / scale();
    keepInside();
    update();
    emit viewChanged();
}

void MapView::resetView() {
    m_zoom = 1;
    m_centre = projection().extent().center();
    update();
    emit viewChanged();
}

// Keeps the view's centre within the map's bounds, so the map can never be panned wholly out of
// sight.
void MapView::keepInside() {
    const QRectF extent = projection().extent();
    m_centre.setX(std::clamp(m_centre.x(), extent.left(), extent.right()));
    m_centre.setY(std::clamp(m_centre.y(), extent.top(), extent.bottom()));
}

qreal MapView::markerRadius(int count) const {
    // Grows with the square root of the count: 4 transmissions give 6 px, and from 54 on the
    // radius stays at 14 px.
    return std::min(3.0 + 1.5 * std::sqrt(double(count)), 14.0);
}

QColor MapView::bandColor(int bandIndex) const {
    // The hues of the station page's day plot, so that a band looks the same on both.
    const qreal hue = std::fmod(bandIndex * 0.381966, 1.0);
    return m_darkTheme ? QColor::fromHslF(hue, 0.65, 0.62) : QColor::fromHslF(hue, 0.7, 0.42);
}

// The nearest marker whose radius plus the click slop reaches the point; on equal distances the
// lower site index wins, since only a nearer one replaces it. -1 when none reaches.
int MapView::siteAt(qreal x, qreal y) const {
    gatherMarkers();
    const QPointF at(x, y);
    int best = -1;
    qreal bestDistance = 0;
    for (const Marker &marker : qAsConst(m_markers)) {
        const TransmitterSite &site = TransmitterSites::at(marker.site);
        const QPointF point = pointOf(site.latitude, site.longitude);
        const qreal distance = std::hypot(point.x() - at.x(), point.y() - at.y());
        if (distance <= markerRadius(marker.count) + clickSlop &&
            (best == -1 || distance < bestDistance)) {
            best = marker.site;
            bestDistance = distance;
        }
    }
    return best;
}

bool MapView::GroundKey::operator==(const GroundKey &other) const {
    return projection == other.projection && zoom == other.zoom && size == other.size &&
           pixelRatio == other.pixelRatio && minute == other.minute && dark == other.dark;
}

namespace {
// About a fifth of a wide window on each side: a drag moves the ground that far before it is
// drawn again.
constexpr qreal groundMargin = 160;
} // namespace

// Everything the ground image depends on, apart from the centre, which groundFits judges by the
// margin.
MapView::GroundKey MapView::groundKey() const {
    return {projection(),
            m_zoom,
            size().toSize(),
            window() ? window()->effectiveDevicePixelRatio() : 1,
            shownTime().toSecsSinceEpoch() / 60,
            m_darkTheme};
}

// The image covers the item and the margin on every side, in device pixels. The painter is shifted
// by the margin so that item coordinates land inside it.
QImage MapView::drawGround(qint64 minute) const {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize side = (size() + QSizeF(2 * groundMargin, 2 * groundMargin)).toSize() * ratio;
    QImage ground(side, QImage::Format_ARGB32_Premultiplied);
    ground.setDevicePixelRatio(ratio);
    ground.fill(Qt::transparent);
    QPainter painter(&ground);
    painter.translate(groundMargin, groundMargin);
    paintGround(&painter,
                QRectF(-groundMargin, -groundMargin, width() + 2 * groundMargin,
                       height() + 2 * groundMargin),
                minute);
    return ground;
}

bool MapView::drawGroundAhead() {
    const GroundKey key = groundKey();
    // Nothing to draw when the ground still fits and was drawn at this very centre.
    if (groundFits() && m_groundCentre == m_centre)
        return false;
    takeProjection();
    m_ground = drawGround(key.minute);
    m_groundKey = key;
    m_groundCentre = m_centre;
    // While the time shown is the live one, the next minute's ground is drawn a moment before
    // the minute turns, so that the turn only swaps it in.
    if (!m_clock && m_stations && m_stations->clock()->live()) {
        const QTime now = shownTime().time();
        // At 12:34:50.200 the turn is 9800 ms away and the timer is set for 6800 ms, three seconds
        // early; within the last three seconds it fires at once.
        const int untilTurn = 60000 - (now.second() * 1000 + now.msec());
        m_nextMinuteAhead.start(std::max(0, untilTurn - 3000));
    }
    return true;
}

bool MapView::drawNextMinuteAhead() {
    // The next minute's ground is drawn only while the current one fits. Its key is the current
    // one a minute on, so paint swaps it in only if nothing else has changed by then.
    if (!groundFits())
        return false;
    GroundKey next = m_groundKey;
    ++next.minute;
    m_nextGround = drawGround(next.minute);
    m_nextGroundKey = next;
    m_nextGroundCentre = m_centre;
    return true;
}

bool MapView::groundFits() const {
    // The shift since the ground was drawn, in pixels; up to the margin on each axis, the image
    // still covers the item.
    const QPointF moved = (m_groundCentre - m_centre) * scale();
    return !m_ground.isNull() && groundKey() == m_groundKey &&
           std::abs(moved.x()) <= groundMargin && std::abs(moved.y()) <= groundMargin;
}

void MapView::paint(QPainter *painter) {
    takeProjection();
    gatherMarkers();
    const GroundKey key = groundKey();
    if (!m_nextGround.isNull()) {
        // Kept while the key is still a minute short of the next ground's, waiting for the turn;
        // any other key means the view changed, and it is dropped.
        GroundKey before = m_nextGroundKey;
        --before.minute;
        if (key == m_nextGroundKey) {
            // The minute turned on a settled view: its ground was drawn before the turn.
            m_ground = std::move(m_nextGround);
            m_groundKey = m_nextGroundKey;
            m_groundCentre = m_nextGroundCentre;
            m_nextGround = QImage();
        } else if (!(key == before)) {
            m_nextGround = QImage();
        }
    }
    const qreal ratio = key.pixelRatio;
    if (groundFits()) {
        const QPointF moved = (m_groundCentre - m_centre) * scale();
        // On whole pixels of the screen, where an image is copied rather than resampled.
        painter->drawImage(QPointF(std::round((moved.x() - groundMargin) * ratio) / ratio,
                                   std::round((moved.y() - groundMargin) * ratio) / ratio),
                           m_ground);
    } else {
        paintGround(painter, QRectF(0, 0, width(), height()), key.minute);
        // Once the view has settled, the ground is drawn with its margin, so that a pan
        // only moves it. Not on every paint: zoom steps and the minute's turn would pay for
        // a ground larger than the item each time.
        if (!(key == m_paintedKey) || !m_groundAhead.isActive())
            m_groundAhead.start();
    }
    m_paintedKey = key;
    paintAbove(painter, ratio);
}

void MapView::paintGround(QPainter *painter, const QRectF &area, qint64 minute) const {
    const QColor sea = m_darkTheme ? QColor(0x26, 0x42, 0x5c) : QColor(0xdc, 0xe8, 0xf2);
    const QColor shore = m_darkTheme ? QColor(0x9a, 0xb0, 0xc4) : QColor(0x4a, 0x5a, 0x6a);
    const QColor grid = m_darkTheme ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 40);
    const bool whole = m_projection.kind() == MapProjection::WholeWorld;
    // The map's bounds in item coordinates: the world's rectangle or the disc's square.
    const QRectF extent(toItem(m_projection.extent().topLeft()),
                        toItem(m_projection.extent().bottomRight()));

    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(sea);
    if (whole)
        painter->drawRect(extent);
    else
        painter->drawEllipse(extent);

    // Night over the sea and the land alike.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Clipping to the disc is dear: only where its rim is in sight.
    const qreal rimReach = extent.width() / 2;
    const QPointF discMiddle = extent.center();
    bool rimInSight = false;
    for (const QPointF &corner :
         {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
        rimInSight = rimInSight || std::hypot(corner.x() - discMiddle.x(),
                                              corner.y() - discMiddle.y()) > rimReach;
    if (whole || !rimInSight) {
        painter->drawImage(extent, nightImage(minute));
    } else {
        QPainterPath disc;
        disc.addEllipse(extent);
        painter->save();
        painter->setClipPath(disc);
        painter->drawImage(extent, nightImage(minute));
        painter->restore();
    }

    // The lines to read the map by: meridians and parallels every 30°, or around the listener
    // rings every 5000 km and the bearings every 30°.
    painter->setPen(QPen(grid, 1));
    painter->setBrush(Qt::NoBrush);
    if (whole) {
        for (int lon = -150; lon <= 150; lon += 30)
            painter->drawLine(toItem(QPointF(lon, -90)), toItem(QPointF(lon, 90)));
        for (int lat = -60; lat <= 60; lat += 30)
            painter->drawLine(toItem(QPointF(-180, -lat)), toItem(QPointF(180, -lat)));
    } else {
        const QPointF centre = toItem(QPointF(0, 0));
        // Rings at 5000, 10,000 and 15,000 km; bearing 0 points up, to the north, since y grows
        // southwards.
        for (int ring = 5000; ring < 20000; ring += 5000) {
            const qreal r = ring * scale();
            painter->drawEllipse(centre, r, r);
        }
        const qreal reach = MapProjection::farthestKilometres * scale();
        for (int bearing = 0; bearing < 360; bearing += 30)
            painter->drawLine(centre, centre + QPointF(std::sin(bearing * radians),
                                                       -std::cos(bearing * radians)) *
                                                   reach);
    }

    // The shores, moved and scaled as a whole: the lines stay a pixel wide at any zoom.
    painter->save();
    // Combined with the painter's transform, so it works both on the item and inside the ground
    // image.
    painter->setTransform(QTransform::fromTranslate(width() / 2, height() / 2)
                              .scale(scale(), scale())
                              .translate(-m_centre.x(), -m_centre.y()),
                          true);
    QPen shorePen(shore, 1);
    shorePen.setCosmetic(true);
    painter->setPen(shorePen);
    // Only the shores in sight: zoomed in, most are not.
    const QRectF inSight(toMap(area.topLeft()), toMap(area.bottomRight()));
    const QVector<QPolygonF> &shores = m_map->shores;
    const QVector<QRectF> &bounds = m_map->shoreBounds;
    for (int i = 0; i < shores.size(); ++i)
        if (bounds.at(i).intersects(inSight) || bounds.at(i).isEmpty())
            painter->drawPolyline(shores.at(i));

    // The terminator.
    const SunPosition sun = SunPosition::at(QDateTime::fromSecsSinceEpoch(minute * 60, Qt::UTC));
    QPen terminatorPen(m_darkTheme ? QColor(0xf0, 0xc0, 0x60) : QColor(0xb0, 0x70, 0x00), 1.5);
    terminatorPen.setCosmetic(true);
    painter->setPen(terminatorPen);
    // The terminator is projected again only when the minute changes.
    if (minute != m_terminatorMinute) {
        m_terminator = projectLine(sun.terminator());
        m_terminatorMinute = minute;
    }
    for (const QPolygonF &piece : qAsConst(m_terminator))
        painter->drawPolyline(piece);
    painter->restore();
}

void MapView::paintAbove(QPainter *painter, qreal ratio) {
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);

    // The chosen site's way to the listener, along the geodesic.
    const ListenerPlace *place = m_stations ? m_stations->place() : nullptr;
    if (m_chosenSite != -1 && place && place->known()) {
        const TransmitterSite &site = TransmitterSites::at(m_chosenSite);
        // The geodesic from the site to the listener, sampled at 129 points; projectLine splits it
        // where it crosses the seam.
        const GeographicLib::GeodesicLine line = GeographicLib::Geodesic::WGS84().InverseLine(
            site.latitude, site.longitude, place->latitude(), place->longitude());
        QVector<QPointF> points;
        constexpr int steps = 128;
        for (int i = 0; i <= steps; ++i) {
            double latitude = 0, longitude = 0;
            line.Position(line.Distance() * i / steps, latitude, longitude);
            // Longitude as x and latitude as y, as projectLine reads them.
            points.append(QPointF(longitude, latitude));
        }
        painter->setPen(QPen(m_pathColor, 2.5, Qt::SolidLine, Qt::RoundCap));
        for (const QPolygonF &piece : projectLine(points)) {
            QPolygonF onItem;
            for (const QPointF &point : piece)
                onItem.append(toItem(point));
            painter->drawPolyline(onItem);
        }
    }

    // The sites, the busiest last so that they stay on top.
    QVector<Marker> order = m_markers;
    std::sort(order.begin(), order.end(),
              [](const Marker &a, const Marker &b) { return a.count < b.count; });
    for (const Marker &marker : qAsConst(order)) {
        const size_t index = size_t(marker.site);
        if (!m_siteProjected[index]) {
            const TransmitterSite &site = TransmitterSites::at(marker.site);
            m_sitePoints[index] = m_projection.forward(site.latitude, site.longitude);
            m_siteProjected[index] = true;
        }
        const QPointF at = toItem(m_sitePoints[index]);
        const qreal r = markerRadius(marker.count);
        // Markers wholly outside the item, with 3 px more, are skipped.
        if (at.x() < -r - 3 || at.y() < -r - 3 || at.x() > width() + r + 3 ||
            at.y() > height() + r + 3)
            continue;
        const QImage &sprite =
            markSprite(r, bandColor(marker.bandIndex), marker.site == m_chosenSite, ratio);
        // On whole pixels, where an image is copied rather than resampled.
        const qreal half = sprite.width() / ratio / 2;
        painter->drawImage(QPointF(std::round(at.x() - half), std::round(at.y() - half)), sprite);
    }

    if (place && place->known()) {
        const QPointF at = toItem(m_projection.forward(place->latitude(), place->longitude()));
        QPainterPath diamond;
        diamond.moveTo(at + QPointF(0, -8));
        diamond.lineTo(at + QPointF(8, 0));
        diamond.lineTo(at + QPointF(0, 8));
        diamond.lineTo(at + QPointF(-8, 0));
        diamond.closeSubpath();
        painter->setPen(QPen(m_darkTheme ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 220), 2));
        painter->setBrush(m_pathColor);
        painter->drawPath(diamond);
    }
}

const QImage &MapView::markSprite(qreal radius, const QColor &fill, bool chosen,
                                  qreal pixelRatio) const {
    // Sprites are drawn in device pixels, so a new ratio throws all of them away.
    if (pixelRatio != m_spriteRatio) {
        m_sprites.clear();
        m_spriteRatio = pixelRatio;
    }
    // The fill's RGBA fills the high 32 bits, the radius in sixteenths the bits above the lowest,
    // and the chosen flag the lowest: radius 6 gives 96 << 1 = 192, 193 when chosen.
    const quint64 key = (quint64(fill.rgba()) << 32) | (quint64(radius * 16) << 1) | chosen;
    auto found = m_sprites.constFind(key);
    if (found != m_sprites.constEnd())
        return *found;
    const QColor rim = chosen        ? m_pathColor
                       : m_darkTheme ? QColor(0, 0, 0, 160)
                                     : QColor(255, 255, 255, 200);
    const qreal rimWidth = chosen ? 2.5 : 1;
    // Room for the disc, the rim and 2 px spare: radius 6, rim 1 and ratio 2 give ceil(15 × 2) =
    // 30 pixels a side.
    const int side = int(std::ceil((2 * radius + rimWidth + 2) * pixelRatio));
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(pixelRatio, pixelRatio);
    painter.setPen(QPen(rim, rimWidth));
    painter.setBrush(fill);
    const qreal middle = side / pixelRatio / 2;
    painter.drawEllipse(QPointF(middle, middle), radius, radius);
    painter.end();
    sprite.setDevicePixelRatio(pixelRatio);
    return *m_sprites.insert(key, sprite);
}

void MapView::mousePressEvent(QMouseEvent *event) {
    m_pressAt = event->localPos();
    m_lastDrag = m_pressAt;
    m_dragging = false;
    forceActiveFocus(Qt::MouseFocusReason);
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent *event) {
    const QPointF at = event->localPos();
    // Until the pointer has moved at least the slop (by Manhattan length), the press may still be
    // a click.
    if (!m_dragging && (at - m_pressAt).manhattanLength() < clickSlop)
        return;
    m_dragging = true;
    panBy(at.x() - m_lastDrag.x(), at.y() - m_lastDrag.y());
    m_lastDrag = at;
}

void MapView::mouseReleaseEvent(QMouseEvent *event) {
    // A press released without a drag chooses the site under it.
    if (!m_dragging)
        chooseAt(event->localPos().x(), event->localPos().y());
    m_dragging = false;
}

void MapView::wheelEvent(QWheelEvent *event) {
    // A notch (120) zooms by a fifth.
    zoomBy(std::pow(1.2, event->angleDelta().y() / 120.0), event->position().x(),
           event->position().y());
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent *event) {
    // An arrow pans by an eighth of the item's shorter side; Left moves the map right, bringing in
    // what lies to the west.
    const qreal step = std::min(width(), height()) / 8;
    switch (event->key()) {
    case Qt::Key_Left:
        panBy(step, 0);
        break;
    case Qt::Key_Right:
        panBy(-step, 0);
        break;
    case Qt::Key_Up:
        panBy(0, step);
        break;
    case Qt::Key_Down:
        panBy(0, -step);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomBy(1.5, width() / 2, height() / 2);
        break;
    case Qt::Key_Minus:
        zoomBy(1 / 1.5, width() / 2, height() / 2);
        break;
    case Qt::Key_0:
        resetView();
        break;
    default:
        // Other keys are left to the items around this one.
        event->ignore();
        return;
    }
    event->accept();
}

void MapView::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    update();
}
