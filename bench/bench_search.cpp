// The search as you type and the list's minute update, on the bundled season at its busiest
// minute, in one run:
// - the filter model alone, per keystroke;
// - the real window: from a keystroke's text to the list's next frame;
// - the minute update against a rescan of the same list.
// Prints medians and maxima in milliseconds.
#include "benchsupport.h"
#include "minuteclock.h"
#include "modelstations.h"
#include "onairfiltermodel.h"
#include "startup.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>

#include <cstdio>

namespace {

using BenchSupport::Figures;

// Found by bench_schedulereader --busiest.
const QDateTime busiestMinute(QDate(2026, 6, 6), QTime(11, 31), Qt::UTC);
// What a listener types: a station, a language with an accent left out, frequencies.
const QStringList queries = {"radio habana", "espanol", "7780", "9.42", "bbc english"};

void print(const char *what, Figures &figures) {
    std::printf("%-40s median %6.3f ms, 95th %6.3f ms, max %6.3f ms (%zu)\n", what,
                figures.median(), figures.percentile95(), figures.most(), figures.times.size());
}

// Every prefix of every query, as typed, then the field emptied.
template <typename Type> void typeAll(Figures &figures, Type setText) {
    for (const QString &query : queries) {
        for (int length = 1; length <= query.size(); ++length) {
            QElapsedTimer timer;
            timer.start();
            setText(query.left(length));
            figures.add(timer.nsecsElapsed() / 1e6);
        }
        setText(QString());
    }
}

} // namespace

int main(int argc, char *argv[]) {
    const BenchSupport::SeasonApplication application(argc, argv,
                                                      QStringLiteral(KELVARA_SEASON_FILE));

    {
        ModelStations model;
        model.setFixedTime(busiestMinute);
        OnAirFilterModel filter;
        filter.setSourceModel(&model);
        model.updateModel(QString(), false);
        std::printf("%d rows on the air at %s\n", model.rowCount(),
                    qPrintable(busiestMinute.toString(Qt::ISODate)));

        // As the page does: the search opens, then the typing begins.
        Figures opening;
        Figures keystrokes;
        for (int round = 0; round < 20; ++round) {
            QElapsedTimer timer;
            timer.start();
            filter.setSearchOpen(true);
            opening.add(timer.nsecsElapsed() / 1e6);
            typeAll(keystrokes, [&](const QString &text) { filter.setSearchText(text); });
            filter.setSearchOpen(false);
        }
        print("filter model, opening the search", opening);
        print("filter model, per keystroke", keystrokes);

        // The minute update and a rescan, each over the same turn of a minute.
        Figures minute;
        Figures rescan;
        QDateTime now = busiestMinute;
        model.setClock([&now] { return now; });
        for (int round = 0; round < 200; ++round) {
            now = busiestMinute.addSecs(60 * (round % 2));
            QElapsedTimer timer;
            timer.start();
            model.clock()->tick();
            minute.add(timer.nsecsElapsed() / 1e6);
            now = busiestMinute.addSecs(60 * ((round + 1) % 2));
            timer.start();
            model.updateModel(QString(), false);
            rescan.add(timer.nsecsElapsed() / 1e6);
        }
        print("minute update", minute);
        print("rescan", rescan);
    }

    // The real window: a keystroke's text to the list's next frame.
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
    QQmlExpression open(qmlContext(window), window,
                        QStringLiteral("stackView.get(0).openSearch()"));
    open.evaluate();
    BenchSupport::waitForFrame(window);
    Figures frames;
    for (int round = 0; round < 3; ++round) {
        typeAll(frames, [&](const QString &text) {
            QQmlExpression type(qmlContext(window), window,
                                QStringLiteral("stackView.get(0).search(\"%1\")").arg(text));
            type.evaluate();
            BenchSupport::waitForFrame(window);
        });
    }
    print("window, keystroke to the next frame", frames);
    return 0;
}
