// What a redraw of the world map costs with every site of the list on the air, in both views,
// at the size of a wide window (1280×760), painted into an image as the item is:
// - after a zoom step and after a step of the shown time (which shades the night afresh), each
//   with a chosen site's path to the listener;
// - once the view has settled and its ground is drawn with a margin: a step of a drag, and
//   the live minute's turn, whose ground is drawn shortly before it; and that drawing
//   itself, which the map does on its own;
// - beside them, the least a map can do: the shores alone, drawn as the same lines;
// - once per view: the first paint, which projects the shores and the night's grid.
// Rounds interleave so that the machine's load falls on all of them. Prints medians and 95th
// percentiles against a frame of 60 Hz (16.7 ms).
#include "benchsupport.h"
#include "coastlines.h"
#include "listenerplace.h"
#include "mapview.h"
#include "modelstations.h"
#include "transmittersites.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>

namespace {

using BenchSupport::Figures;

constexpr int rounds = 120;
const QSize size(1280, 760);

double timed(QImage &image, MapView &map, const std::function<void()> &change) {
    change();
    QElapsedTimer timer;
    timer.start();
    image.fill(Qt::white);
    QPainter painter(&image);
    map.paint(&painter);
    painter.end();
    return timer.nsecsElapsed() / 1e6;
}

void report(const char *what, Figures &figures) {
    std::printf("  %-34s median %6.2f ms, 95%% %6.2f ms\n", what, figures.median(),
                figures.percentile95());
}

} // namespace

int main(int argc, char *argv[]) {
    const BenchSupport::SeasonApplication application(argc, argv);

    ModelStations stations;
    stations.place()->setText(QStringLiteral("JO62qm"));
    QVector<MapView::Marker> everySite;
    for (int site = 0; site < TransmitterSites::count(); ++site)
        if (TransmitterSites::at(site).hasPosition())
            everySite.append({site, 1 + site % 25, site % 14});
    std::printf("%d sites on the air, %lld shore points\n", int(everySite.size()), [] {
        qint64 points = 0;
        for (const Coastlines::Line &line : Coastlines::world())
            points += line.size();
        return points;
    }());

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (const bool fromListener : {false, true}) {
        MapView map;
        map.setSize(size);
        map.setStations(&stations);
        map.setMarkers(everySite);
        map.setFromListener(fromListener);
        map.setChosenSite(everySite.at(everySite.size() / 2).site);
        QDateTime shown(QDate(2026, 12, 12), QTime(12, 7), Qt::UTC);
        map.setClock([&shown] { return shown; });
        std::printf("%s\n", fromListener ? "around the listener (azimuthal equidistant)"
                                         : "the whole world (equirectangular)");
        const double first = timed(image, map, [] {});
        std::printf("  %-34s %6.2f ms, once\n", "first paint, projecting", first);
        map.zoomBy(3, size.width() / 2.0, size.height() / 2.0);

        // The shores alone, in the same map units, with the same pen and transform.
        QVector<QPolygonF> shores;
        const MapProjection projection = map.projection();
        for (const Coastlines::Line &line : Coastlines::world()) {
            QPolygonF piece;
            for (const QPointF &point : line)
                piece.append(projection.forward(point.y(), point.x()));
            shores.append(piece);
        }

        Figures pan, ahead, nextAhead, zoom, minute, stepped, shoresOnly;
        qreal step = 3;
        for (int round = 0; round < rounds; ++round) {
            step = -step;
            zoom.add(timed(image, map, [&] {
                map.zoomBy(round % 2 ? 1.1 : 1 / 1.1, size.width() / 2.0, size.height() / 2.0);
            }));
            stepped.add(timed(image, map, [&] { shown = shown.addSecs(15 * 60); }));
            // The view settles: the ground is drawn ahead, then the next minute's before the
            // minute turns; a drag of a few steps follows.
            QElapsedTimer aheadTimer;
            aheadTimer.start();
            map.drawGroundAhead();
            ahead.add(aheadTimer.nsecsElapsed() / 1e6);
            aheadTimer.restart();
            map.drawNextMinuteAhead();
            nextAhead.add(aheadTimer.nsecsElapsed() / 1e6);
            minute.add(timed(image, map, [&] { shown = shown.addSecs(60); }));
            for (int drag = 0; drag < 4; ++drag)
                pan.add(timed(image, map, [&] { map.panBy(step, step / 2); }));
            QElapsedTimer timer;
            timer.start();
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            const qreal scale = std::min(size.width() / projection.extent().width(),
                                         size.height() / projection.extent().height()) *
                                map.zoom();
            painter.setTransform(QTransform::fromTranslate(size.width() / 2, size.height() / 2)
                                     .scale(scale, scale)
                                     .translate(-projection.extent().center().x(),
                                                -projection.extent().center().y()));
            QPen pen(Qt::darkGray, 1);
            pen.setCosmetic(true);
            painter.setPen(pen);
            for (const QPolygonF &piece : qAsConst(shores))
                painter.drawPolyline(piece);
            painter.end();
            shoresOnly.add(timer.nsecsElapsed() / 1e6);
        }
        report("shores alone (baseline)", shoresOnly);
        report("whole map, a step of a drag", pan);
        report("the ground ahead, once settled", ahead);
        report("the next minute's, before the turn", nextAhead);
        report("whole map after a zoom step", zoom);
        report("whole map after the minute's turn", minute);
        report("whole map after a step of the time", stepped);
    }
    return 0;
}
