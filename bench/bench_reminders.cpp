// The reminders' look at the turn of each minute, on the bundled season with ten starred
// stations (among them the busiest senders), against the favourites list's reload at the same
// minute, which the window already pays for. Each round is another minute of a day, so that
// some minutes have reminders due and most have none. Prints medians and maxima in
// milliseconds.
#include "benchsupport.h"
#include "favouritesmodel.h"
#include "minuteclock.h"
#include "reminders.h"
#include "rigcontrol.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

using BenchSupport::Figures;

void print(const char *what, Figures &figures) {
    std::printf("%-44s median %6.3f ms, 95th %6.3f ms, max %6.3f ms (%zu)\n", what,
                figures.median(), figures.percentile95(), figures.most(), figures.times.size());
}

} // namespace

int main(int argc, char *argv[]) {
    const BenchSupport::SeasonApplication application(argc, argv,
                                                      QStringLiteral(KELVARA_SEASON_FILE));

    QDateTime now(QDate(2026, 6, 13), QTime(0, 0), Qt::UTC);
    MinuteClock clock;
    clock.setSource([&now] { return now; });
    FavouritesModel favourites;
    favourites.setClock(&clock);
    for (const char *station : {"BBC", "China Radio Int.", "Sound of Hope", "Voice of Korea",
                                "Voice of America", "Radio Romania Int.", "NHK Radio Japan",
                                "KBS World Radio", "Radio Taiwan Int.", "Trans World Radio"})
        favourites.toggle(QString::fromLatin1(station));
    RigControl receiver;
    Reminders reminders(&favourites, &receiver);
    reminders.setClock([&now] { return now; });
    int told = 0;
    QObject::connect(&reminders, &Reminders::notice, [&told] { ++told; });

    Figures reload;
    Figures check;
    for (int round = 0; round < 480; ++round) {
        now = now.addSecs(180);
        QElapsedTimer timer;
        timer.start();
        favourites.reload();
        reload.add(timer.nsecsElapsed() / 1e6);
        timer.start();
        reminders.check();
        check.add(timer.nsecsElapsed() / 1e6);
    }
    print("favourites reload (baseline)", reload);
    print("reminders check", check);
    std::printf("minutes with reminders: %d of %zu\n", told, check.times.size());
    std::fflush(stdout);
    return 0;
}
