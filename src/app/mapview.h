#pragma once

#include "mapprojection.h"
#include "sunposition.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class ModelStations;

// The world map: shorelines, day and night with the terminator at the shown time, the
// listener, the sites with transmissions on the air (coloured by band, larger where more are
// on) and the great-circle path from a chosen site to the listener. The whole world, or the
// azimuthal equidistant map around the listener. Dragging, the wheel and the keys move and
// zoom it; a click on a site chooses it.
class MapView : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(ModelStations *stations READ stations WRITE setStations NOTIFY stationsChanged)
    // Centred on the listener; the whole world when no place is set.
    Q_PROPERTY(bool fromListener READ fromListener WRITE setFromListener NOTIFY projectionChanged)
    Q_PROPERTY(bool darkTheme READ darkTheme WRITE setDarkTheme NOTIFY appearanceChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY appearanceChanged)
    Q_PROPERTY(QColor pathColor READ pathColor WRITE setPathColor NOTIFY appearanceChanged)
    // How far in: 1 shows the whole map.
    Q_PROPERTY(qreal zoom READ zoom NOTIFY viewChanged)
    // The chosen site, as its place in the site list; -1 for none.
    Q_PROPERTY(int chosenSite READ chosenSite WRITE setChosenSite NOTIFY chosenChanged)
    Q_PROPERTY(QString chosenSiteName READ chosenSiteName NOTIFY chosenChanged)
    Q_PROPERTY(QString chosenCourse READ chosenCourse NOTIFY chosenChanged)
    // The chosen site's transmissions on the air, a line each.
    Q_PROPERTY(QStringList chosenTransmissions READ chosenTransmissions NOTIFY chosenChanged)
    // Their frequencies in kHz, in the same order: what a Tune of a line tunes to.
    Q_PROPERTY(QVariantList chosenFrequencies READ chosenFrequencies NOTIFY chosenChanged)
    // How many sites are drawn as on the air.
    Q_PROPERTY(int siteCount READ siteCount NOTIFY sitesChanged)
public:
    // A site on the air: how many transmissions and the band most of them are in.
    struct Marker {
        int site = -1;
        int count = 0;
        int bandIndex = 0;
    };

    explicit MapView(QQuickItem *parent = nullptr);

    ModelStations *stations() const { return m_stations; }
    void setStations(ModelStations *stations);
    bool fromListener() const { return m_fromListener; }
    void setFromListener(bool fromListener);
    bool darkTheme() const { return m_darkTheme; }
    void setDarkTheme(bool dark);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor pathColor() const { return m_pathColor; }
    void setPathColor(const QColor &color);
    qreal zoom() const { return m_zoom; }
    int chosenSite() const { return m_chosenSite; }
    void setChosenSite(int site);
    QString chosenSiteName() const;
    QString chosenCourse() const;
    QStringList chosenTransmissions() const { return m_chosenTransmissions; }
    QVariantList chosenFrequencies() const { return m_chosenFrequencies; }
    int siteCount() const;

    // The site drawn at a point of the item, the nearest when marks overlap; -1 for none.
    Q_INVOKABLE int siteAt(qreal x, qreal y) const;
    Q_INVOKABLE void chooseAt(qreal x, qreal y) { setChosenSite(siteAt(x, y)); }
    // Chooses the site a row of the list is sent from (none when the row names none).
    Q_INVOKABLE void chooseRow(int row);
    Q_INVOKABLE void panBy(qreal dx, qreal dy);
    // Zooms by a factor keeping the place under (x, y) where it is.
    Q_INVOKABLE void zoomBy(qreal factor, qreal x, qreal y);
    Q_INVOKABLE void resetView();
    // Where a place is drawn in the item.
    Q_INVOKABLE QPointF pointOf(qreal latitude, qreal longitude) const;

    // The projection drawn: the listener's when asked for and a place is set.
    MapProjection projection() const;
    // The sites drawn, gathered from the list; set directly where there is no list.
    QVector<Marker> markers() const;
    void setMarkers(const QVector<Marker> &markers);
    // The shown time; the list's clock unless set.
    void setClock(std::function<QDateTime()> utcNow);
    QDateTime shownTime() const;

    void paint(QPainter *painter) override;
    // Draws the ground (all but the sites and the path) for the view as it is, with a margin
    // around the item, so that the paints of a pan only move it. Done on its own a moment
    // after the view settles; false when the ground drawn already fits.
    bool drawGroundAhead();
    // How long after the view settles the ground is drawn ahead: long enough that the steps
    // of a drag or a zoom never wait for it.
    void setGroundAheadDelay(int milliseconds) { m_groundAhead.setInterval(milliseconds); }
    // Whether the next paint only moves the ground drawn ahead.
    bool groundFits() const;
    // Draws the ground of the minute after the shown one for the view as it is, for the turn
    // of the minute to swap in. Done on its own shortly before the live minute turns; false
    // when there is no settled ground to follow.
    bool drawNextMinuteAhead();

signals:
    void stationsChanged();
    void projectionChanged();
    void appearanceChanged();
    void viewChanged();
    void chosenChanged();
    void sitesChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void listChanged();
    void gatherMarkers() const;
    void updateChosen();
    void takeProjection() const;
    void keepInside();
    qreal scale() const;
    QPointF toItem(const QPointF &mapPoint) const;
    QPointF toMap(const QPointF &itemPoint) const;
    qreal markerRadius(int count) const;
    QColor bandColor(int bandIndex) const;
    const QImage &nightImage(qint64 minute) const;
    // Cuts a line where it crosses the map's seam.
    QVector<QPolygonF> projectLine(const QVector<QPointF> &lonLat) const;

    QPointer<ModelStations> m_stations;
    bool m_fromListener = false;
    bool m_darkTheme = false;
    QColor m_textColor = Qt::black;
    QColor m_pathColor = QColor(0xd0, 0x30, 0x30);
    qreal m_zoom = 1;
    QPointF m_centre; // the map point at the item's centre
    int m_chosenSite = -1;
    QStringList m_chosenTransmissions;
    QVariantList m_chosenFrequencies;
    std::function<QDateTime()> m_clock;

    // What is worked out once per projection.
    mutable MapProjection m_projection;
    mutable bool m_projected = false;
    // The shores and the night's cells as a projection places them.
    struct ProjectedMap {
        QVector<QPolygonF> shores;
        QVector<QRectF> shoreBounds;
        QSize cellGrid;
        std::vector<std::array<float, 3>> cells; // unit vectors, x NaN off the map
    };
    std::shared_ptr<const ProjectedMap> projectMap() const;
    mutable std::shared_ptr<const ProjectedMap> m_map;
    mutable std::vector<QPointF> m_sitePoints;
    mutable std::vector<bool> m_siteProjected;
    // The night's shade, made again when the minute or the projection changes.
    mutable QImage m_night;
    mutable qint64 m_nightMinute = -1;

    // The site marks drawn once per size, colour and rim, and stamped.
    const QImage &markSprite(qreal radius, const QColor &fill, bool chosen, qreal pixelRatio) const;
    mutable QHash<quint64, QImage> m_sprites;
    mutable qreal m_spriteRatio = 0;
    // The terminator as drawn, made again when the minute or the projection changes.
    mutable QVector<QPolygonF> m_terminator;
    mutable qint64 m_terminatorMinute = -1;

    // The ground (sea, night, lines, shores, terminator) over `area` of the item.
    void paintGround(QPainter *painter, const QRectF &area, qint64 minute) const;
    // The ground at a minute for the view as it is, with the margin around the item.
    QImage drawGround(qint64 minute) const;
    // The path, the sites and the listener over the ground.
    void paintAbove(QPainter *painter, qreal ratio);
    // What the ground depends on besides where the map's centre is.
    struct GroundKey {
        MapProjection projection;
        qreal zoom = 0;
        QSize size;
        qreal pixelRatio = 0;
        qint64 minute = -1;
        bool dark = false;
        bool operator==(const GroundKey &other) const;
    };
    // The ground drawn once with a margin around the item, so that a pan only moves it.
    QImage m_ground;
    GroundKey m_groundKey;
    QPointF m_groundCentre;
    GroundKey groundKey() const;
    // Draws the ground with its margin a moment after the view settles.
    QTimer m_groundAhead;
    // The next minute's ground, drawn a moment before the minute turns.
    QImage m_nextGround;
    GroundKey m_nextGroundKey;
    QPointF m_nextGroundCentre;
    QTimer m_nextMinuteAhead;
    GroundKey m_paintedKey;

    mutable QVector<Marker> m_markers;
    mutable bool m_markersStale = true;
    bool m_markersSet = false;

    QPointF m_pressAt;
    QPointF m_lastDrag;
    bool m_dragging = false;
};
