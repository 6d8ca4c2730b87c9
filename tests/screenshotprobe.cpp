// Starts the real main window, brings it to a scene and saves a picture of it. Used by the
// screenshot script under a virtual display.
#include "listenerplace.h"
#include "mapview.h"
#include "modelstations.h"
#include "reminders.h"
#include "startup.h"
#include "stationpagemodel.h"
#include "transmittersites.h"
#include "updatedatabase.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTimer>
#include <QTranslator>

namespace {

// Runs a statement in the main window's own scope, where its ids are known.
void run(QObject *root, const QString &statement) {
    QQmlExpression expression(qmlContext(root), root, statement);
    expression.evaluate();
    if (expression.hasError())
        qWarning() << expression.error();
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3)
        return 2;
    configureApplication();
    QGuiApplication application(argc, argv);
    QTranslator translator;
    installSystemTranslation(translator);
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString scene = QString::fromLocal8Bit(argv[2]);

    QQmlApplicationEngine engine;
    prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qml/main")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QObject *root = window;
    auto *model = root->findChild<ModelStations *>("modelStations");

    QTimer::singleShot(1500, [&] {
        if (scene.startsWith(QLatin1String("station:")))
            run(root, QStringLiteral("openStation(\"%1\")")
                          .arg(scene.section(QLatin1Char(':'), 1, 1)
                                   .replace(QLatin1Char('+'), QLatin1Char(' '))));
        else if (scene == QLatin1String("stations"))
            run(root, "stackView.push(viewStations)");
        else if (scene == QLatin1String("settings"))
            run(root, "stackView.push(viewSettings)");
        else if (scene.startsWith(QLatin1String("map")))
            run(root, "openPage(\"map\")");
        else if (scene == QLatin1String("favourites"))
            run(root, "stackView.push(viewFavourites)");
        else if (scene == QLatin1String("about"))
            run(root, "stackView.push(viewAbout)");
        else if (scene.startsWith(QLatin1String("search:")))
            run(root, QStringLiteral("stackView.get(0).search(\"%1\")")
                          .arg(scene.mid(7).replace(QLatin1Char('+'), QLatin1Char(' '))));
        else if (scene.startsWith(QLatin1String("frequency:")))
            // "frequency:1386": the frequency's day, as the search's button opens it.
            run(root, QStringLiteral("stackView.get(0).search(\"%1\"); "
                                     "stackView.get(0).frequencyDayRequested(%1)")
                          .arg(scene.mid(10)));
        else if (scene.startsWith(QLatin1String("at:")))
            // "at:2026-12-12+18:00": the list at a chosen time; ":picker" after it opens the
            // time's picker over it.
            run(root, QStringLiteral("modelStations.clock.showText(\"%1\")")
                          .arg(scene.mid(3, 16).replace(QLatin1Char('+'), QLatin1Char(' '))));
        else if (scene == QLatin1String("tune"))
            run(root, "stackView.get(0).tuneCurrent()");
        else if (scene == QLatin1String("reminder"))
            // The starred stations' reminders due now, shown in the window: the probe has no
            // notification service.
            model->reminders()->check();
        else if (scene == QLatin1String("follow"))
            run(root, "stackView.get(0).setFollowing(true)");
        else if (scene == QLatin1String("menu"))
            run(root, "stackView.currentItem.children[1].released()");
        else if (scene == QLatin1String("quiet")) {
            // A season on, with nothing listening where the schedule should come from.
            model->updater()->setUrlHead(QStringLiteral("http://127.0.0.1:9/dx/"));
            model->updater()->setClock([] { return QDateTime::currentDateTimeUtc().addMonths(7); });
            model->updater()->checkSchedule();
        }
    });
    if (scene.startsWith(QLatin1String("at:")) && scene.endsWith(QLatin1String(":picker"))) {
        QTimer::singleShot(2000, [&] {
            run(root, "stackView.get(0).openTimePicker()");
        });
    }
    // "station:NAME:calendar": the page with its calendar's save open over it.
    if (scene.startsWith(QLatin1String("station:")) && scene.endsWith(QLatin1String(":calendar"))) {
        QTimer::singleShot(2500, [&] {
            if (QObject *button = root->findChild<QObject *>(QStringLiteral("saveCalendarButton")))
                QMetaObject::invokeMethod(button, "clicked");
        });
    }
    // "bookmarks": the list's menu, and the Gqrx bookmarks' save chosen from it.
    if (scene == QLatin1String("bookmarks")) {
        QTimer::singleShot(1500, [&] {
            QMetaObject::invokeMethod(root->findChild<QObject *>(QStringLiteral("menuButton")),
                                      "released");
        });
        QTimer::singleShot(
            2200, [&] { run(root, "stackView.currentItem.contextMenu.itemAt(2).triggered()"); });
    }
    // "station:NAME:rows": the page's rows from the first on the air, below the day.
    if (scene.startsWith(QLatin1String("station:")) && scene.endsWith(QLatin1String(":rows"))) {
        QTimer::singleShot(3000, [&] {
            auto *page = root->findChild<StationPageModel *>();
            int first = 0;
            while (page && first < page->rowCount() && !page->entries().at(first).onAir &&
                   !page->entries().at(first).upNext)
                ++first;
            QObject *list = root->findChild<QObject *>(QStringLiteral("listViewStation"));
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, first),
                                      Q_ARG(int, 0 /* ListView.Beginning */));
        });
    }
    // "map": the whole world with the first row's site over 7000 km away chosen; "map:centred"
    // around the listener.
    if (scene.startsWith(QLatin1String("map"))) {
        QTimer::singleShot(2200, [&] {
            auto *map = root->findChild<MapView *>(QStringLiteral("mapView"));
            if (!map)
                return;
            if (scene.endsWith(QLatin1String(":centred")))
                root->findChild<QObject *>(QStringLiteral("fromListenerSwitch"))
                    ->setProperty("checked", true);
            for (int row = 0; row < model->rowCount(); ++row) {
                Course course;
                // A site far away, whose path shows the great circle's curve.
                if (model->place()->courseTo(model->record(row).site, &course) &&
                    course.kilometres > 7000) {
                    map->chooseRow(row);
                    break;
                }
            }
        });
    }
    // The stations' pages are taken once the start's summary has faded: it would cover them.
    QTimer::singleShot(scene.startsWith(QLatin1String("station")) ||
                               scene.startsWith(QLatin1String("frequency")) ||
                               scene.startsWith(QLatin1String("map"))
                           ? 7000
                           : 3000,
                       [&] {
                           window->grabWindow().save(output);
                           QCoreApplication::quit();
                       });
    return QGuiApplication::exec();
}
