// A step of the time shown, on the bundled season around its busiest minute:
// - the model alone: a step of 15 minutes and of an hour, against the live minute's update of
//   the same list;
// - the real window: from a step to the list's next frame, against a frame with nothing new;
// - "Later" for a search that finds nothing on the air, against a plain rebuild of the list:
//   the first time, on another day (read afresh), and a step with the list and it; the
//   first word search after the schedule's texts were folded ahead, in parts, and the parts;
// - a frequency's day opened, against a station's page.
// Prints medians and maxima in milliseconds.
#include "benchsupport.h"
#include "latermodel.h"
#include "minuteclock.h"
#include "modelstations.h"
#include "startup.h"
#include "stationpagemodel.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <tuple>

namespace {

using BenchSupport::Figures;

// Found by bench_schedulereader --busiest.
const QDateTime busiestMinute(QDate(2026, 6, 6), QTime(11, 31), Qt::UTC);

void print(const char *what, Figures &figures) {
    std::printf("%-40s median %6.3f ms, 95th %6.3f ms, max %6.3f ms (%zu)\n", what,
                figures.median(), figures.percentile95(), figures.most(), figures.times.size());
}

// The same, with the median as a multiple of the plain rebuild's in this run: Later and a
// frequency's day are held to twice a rebuild.
void printAgainst(const char *what, Figures &figures, Figures &rebuild) {
    std::printf("%-40s median %6.3f ms, 95th %6.3f ms, max %6.3f ms (%zu), %.2fx the rebuild\n",
                what, figures.median(), figures.percentile95(), figures.most(),
                figures.times.size(), figures.median() / rebuild.median());
}

// Steps forth and back again, so that each step changes the rows.
template <typename Wait>
void stepAll(MinuteClock *clock, int minutes, Figures &figures, Wait afterStep) {
    for (int round = 0; round < 200; ++round) {
        QElapsedTimer timer;
        timer.start();
        clock->step(round % 2 ? -minutes : minutes);
        afterStep();
        figures.add(timer.nsecsElapsed() / 1e6);
    }
}

} // namespace

int main(int argc, char *argv[]) {
    const BenchSupport::SeasonApplication application(argc, argv,
                                                      QStringLiteral(KELVARA_SEASON_FILE));

    {
        ModelStations model;
        QDateTime now = busiestMinute;
        model.setClock([&now] { return now; });
        model.updateModel(QString(), false);
        std::printf("%d rows on the air at %s\n", model.rowCount(),
                    qPrintable(busiestMinute.toString(Qt::ISODate)));

        Figures minute;
        for (int round = 0; round < 200; ++round) {
            now = busiestMinute.addSecs(60 * ((round + 1) % 2));
            QElapsedTimer timer;
            timer.start();
            model.clock()->tick();
            minute.add(timer.nsecsElapsed() / 1e6);
        }
        print("live minute update", minute);

        model.clock()->showTime(busiestMinute);
        Figures quarter;
        stepAll(model.clock(), 15, quarter, [] {});
        print("step of 15 min", quarter);
        Figures hour;
        stepAll(model.clock(), 60, hour, [] {});
        print("step of 1 h", hour);
        model.clock()->showNow();

        // A plain rebuild, and what comes later for searches that find nothing now.
        const QDateTime noon(QDate(2026, 12, 12), QTime(12, 8), Qt::UTC);
        now = noon;
        Figures rebuild;
        for (int round = 0; round < 50; ++round) {
            QElapsedTimer timer;
            timer.start();
            model.updateModel(QString(), false);
            rebuild.add(timer.nsecsElapsed() / 1e6);
        }
        print("plain rebuild at 12:08", rebuild);
        for (const char *query : {"1386", "7.78", "polskie"}) {
            LaterModel later;
            later.setClock(model.clock());
            later.setSearchText(QString::fromLatin1(query));
            Figures fresh;
            Figures stepped;
            for (int round = 0; round < 50; ++round) {
                later.setActive(false);
                model.clock()->showTime(noon.addDays(round % 2));
                QElapsedTimer timer;
                timer.start();
                later.setActive(true);
                if (round == 0)
                    std::printf("\"%s\": the first, texts not yet folded: %.3f ms, %.2fx the "
                                "rebuild\n",
                                query, timer.nsecsElapsed() / 1e6,
                                timer.nsecsElapsed() / 1e6 / rebuild.median());
                else
                    fresh.add(timer.nsecsElapsed() / 1e6);
                timer.start();
                model.clock()->step(15);
                stepped.add(timer.nsecsElapsed() / 1e6);
            }
            std::printf("\"%s\": %d later\n", query, later.rowCount());
            printAgainst("  later, on another day", fresh, rebuild);
            print("  step with later and the list", stepped);
        }

        // The first word search once the schedule's texts were folded in idle parts, as the
        // window has them after its first frame: each part, the parts in all, and the search.
        {
            Figures parts;
            Figures preparations;
            Figures firstSearch;
            int partCount = 0;
            for (int round = 0; round < 10; ++round) {
                model.clock()->showTime(noon);
                LaterModel later;
                later.setClock(model.clock());
                double all = 0;
                partCount = 0;
                for (bool done = false; !done; ++partCount) {
                    QElapsedTimer timer;
                    timer.start();
                    done = later.prepareSlice();
                    const double part = timer.nsecsElapsed() / 1e6;
                    parts.add(part);
                    all += part;
                }
                preparations.add(all);
                later.setSearchText(QStringLiteral("polskie"));
                QElapsedTimer timer;
                timer.start();
                later.setActive(true);
                firstSearch.add(timer.nsecsElapsed() / 1e6);
            }
            std::printf("preparation ahead: %d parts\n", partCount);
            print("  a part of it", parts);
            print("  all its parts", preparations);
            printAgainst("\"polskie\": the first, after it", firstSearch, rebuild);
        }

        // A frequency's day, opened, against a station's page of as many transmissions.
        for (const auto &[what, khz, station] :
             {std::make_tuple("frequency's day, 1386 kHz", 1386.0, ""),
              std::make_tuple("frequency's day, 9420 kHz", 9420.0, ""),
              std::make_tuple("station's page, Polskie Radio", 0.0, "Polskie Radio")}) {
            Figures opening;
            int rows = 0;
            for (int round = 0; round < 30; ++round) {
                model.clock()->showTime(noon.addDays(round % 2));
                QElapsedTimer timer;
                timer.start();
                StationPageModel page;
                page.setClock(model.clock());
                if (khz > 0)
                    page.setFrequencyKhz(khz);
                else
                    page.setStation(QString::fromLatin1(station));
                opening.add(timer.nsecsElapsed() / 1e6);
                rows = page.rowCount();
            }
            std::printf("%s: %d rows\n", what, rows);
            printAgainst("  opened", opening, rebuild);
        }
        model.clock()->showNow();
    }

    QQmlApplicationEngine engine;
    prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qml/main")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    auto *model = window->findChild<ModelStations *>(QStringLiteral("modelStations"));
    model->setFixedTime(busiestMinute);
    model->updateModel(QString(), false);
    BenchSupport::waitForFrame(window);
    model->clock()->showTime(busiestMinute);
    BenchSupport::waitForFrame(window);

    Figures idle;
    for (int round = 0; round < 50; ++round) {
        QElapsedTimer timer;
        timer.start();
        window->update();
        BenchSupport::waitForFrame(window);
        idle.add(timer.nsecsElapsed() / 1e6);
    }
    print("window, a frame with nothing new", idle);
    Figures frames;
    stepAll(model->clock(), 15, frames, [window] { BenchSupport::waitForFrame(window); });
    print("window, step of 15 min to the next frame", frames);
    return 0;
}
