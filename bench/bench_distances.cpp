// What the site list and the distances cost: reading the list once, and what the distances add
// to a rebuild of the list, on the bundled season at its busiest minute, in one run,
// interleaved round by round so that the machine's load falls on both:
// - a rebuild (ModelStations::updateModel) with every row's site text read, as a view does;
// - the same with a listener's place set, reading every row's course text and distance too;
// - the same right after the place changed, when every site's course is worked out afresh.
// Prints medians and the ratios.
#include "benchsupport.h"
#include "listenerplace.h"
#include "modelstations.h"
#include "transmittersites.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

using BenchSupport::Figures;

// Found by bench_schedulereader --busiest.
const QDateTime busiestMinute(QDate(2026, 6, 6), QTime(11, 31), Qt::UTC);

double rebuild(ModelStations &model, bool withCourses) {
    QElapsedTimer timer;
    timer.start();
    model.updateModel(QString(), false);
    qint64 length = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        length += index.data(ModelStations::TransmitterSiteRole).toString().size();
        if (withCourses) {
            length += index.data(ModelStations::CourseRole).toString().size();
            length += index.data(ModelStations::DistanceRole).isValid();
        }
    }
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    if (length == 0)
        std::printf("nothing read\n");
    return milliseconds;
}

} // namespace

int main(int argc, char *argv[]) {
    const BenchSupport::SeasonApplication application(argc, argv,
                                                      QStringLiteral(KELVARA_SEASON_FILE));

    // The site list is read by the first scan that meets a site code: what that scan pays.
    QElapsedTimer loading;
    loading.start();
    const int sites = TransmitterSites::count();
    std::printf("reading the site list (%d sites): %.3f ms, once\n", sites,
                loading.nsecsElapsed() / 1e6);

    // Each model reads the stored place when made: the first none, the second JO62qm.
    ModelStations without;
    without.setFixedTime(busiestMinute);
    ModelStations with;
    with.setFixedTime(busiestMinute);
    with.place()->setText(QStringLiteral("JO62qm"));
    without.updateModel(QString(), false);
    with.updateModel(QString(), false);
    int known = 0;
    for (int row = 0; row < with.rowCount(); ++row)
        known += with.index(row).data(ModelStations::DistanceRole).isValid();
    std::printf("%d rows on the air at %s, %d with a known site\n", with.rowCount(),
                qPrintable(busiestMinute.toString(Qt::ISODate)), known);

    Figures plain;
    Figures courses;
    Figures newPlace;
    const QStringList places = {QStringLiteral("JO62qm"), QStringLiteral("-33.87, 151.21")};
    for (int round = 0; round < 200; ++round) {
        plain.add(rebuild(without, false));
        courses.add(rebuild(with, true));
        with.place()->setText(places.at(round % 2));
        newPlace.add(rebuild(with, true));
    }
    const double base = plain.median();
    std::printf("rebuild, site texts read            median %6.3f ms\n", base);
    std::printf("with courses and distances read     median %6.3f ms (%.2f x)\n", courses.median(),
                courses.median() / base);
    std::printf("the same after a new place          median %6.3f ms (%.2f x)\n", newPlace.median(),
                newPlace.median() / base);
    return 0;
}
