// The search as you type and the list's minute update, on the bundled season at its busiest
// minute, in one run:
// - the filter model alone, per keystroke;
// - the real window: from a keystroke's text to the list's next frame;
// - the minute update against a rescan of the same list.
// Prints medians and maxima in milliseconds.
#include "minuteclock.h"
#include "modelstations.h"
#include "onairfiltermodel.h"
#include "startup.h"
#include "updatedatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Found by bench_schedulereader --busiest.
const QDateTime busiestMinute(QDate(2026, 6, 6), QTime(11, 31), Qt::UTC);
// What a listener types: a station, a language with an accent left out, frequencies.
const QStringList queries = {"radio habana", "espanol", "7780", "9.42", "bbc english"};

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

struct Figures {
    std::vector<double> times;
    void add(double milliseconds) { times.push_back(milliseconds); }
    double median() {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
    double most() { return *std::max_element(times.begin(), times.end()); }
    double percentile95() {
        std::sort(times.begin(), times.end());
        return times[times.size() * 95 / 100];
    }
};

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
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    configureApplication();
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(quiet);
    QDir().mkpath(QFileInfo(UpdateDatabase::databasePath()).absolutePath());
    QFile::copy(QStringLiteral(KELVARA_SEASON_FILE), UpdateDatabase::databasePath());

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
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
    const auto waitForFrame = [&] {
        swapped = false;
        window->update();
        QElapsedTimer limit;
        limit.start();
        while (!swapped && limit.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    waitForFrame();
    QQmlExpression open(qmlContext(window), window,
                        QStringLiteral("stackView.get(0).openSearch()"));
    open.evaluate();
    waitForFrame();
    Figures frames;
    for (int round = 0; round < 3; ++round) {
        typeAll(frames, [&](const QString &text) {
            QQmlExpression type(qmlContext(window), window,
                                QStringLiteral("stackView.get(0).search(\"%1\")").arg(text));
            type.evaluate();
            waitForFrame();
        });
    }
    print("window, keystroke to the next frame", frames);
    return 0;
}
