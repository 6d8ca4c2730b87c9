/*
 * Registers the application's native types with the QML engine in one module, and records each
 * registration as a QmlTypeEntry so that one list serves every caller. Three helpers cover the
 * three kinds: types a document can create, singletons whose provider function returns the object,
 * and uncreatable types that a document reaches only through a property of another type.
 * registerAll runs them in a fixed order. registerQmlTypes keeps the result in a function-local
 * static, so registration happens once per process and every later call returns the same list.
 */
#include "qmltypes.h"

#include "app.h"
#include "bandbarmodel.h"
#include "bookmarkexport.h"
#include "closetotray.h"
#include "defenvironment.h"
#include "environment.h"
#include "favouritesmodel.h"
#include "latermodel.h"
#include "listenerplace.h"
#include "mapview.h"
#include "minuteclock.h"
#include "modelstations.h"
#include "onairfiltermodel.h"
#include "reminders.h"
#include "rigcontrol.h"
#include "stationcalendar.h"
#include "stationdayplot.h"
#include "stationnamesmodel.h"
#include "stationpagemodel.h"
#include "statusbar.h"
#include "style.h"
#include "system.h"
#include "toastmessage.h"
#include "updatedatabase.h"

#include <QQmlEngine>

namespace {

// The engine must never delete the members it is handed: they go with App.
template <typename Member> QObject *nativeOwned(Member *member) {
    // The engine owns an object returned by a singleton provider unless told otherwise;
    // CppOwnership keeps it from deleting an object that App still holds.
    QQmlEngine::setObjectOwnership(member, QQmlEngine::CppOwnership);
    return member;
}

template <typename Type> void creatable(QList<QmlTypeEntry> &types, const char *name) {
    // Each type is registered at version 1.0; its entry records only the name, with singleton
    // false and no maker.
    qmlRegisterType<Type>(qmlModuleUri, 1, 0, name);
    types.append({QString::fromLatin1(name)});
}

template <typename Type>
void singleton(QList<QmlTypeEntry> &types, const char *name,
               QObject *(*provide)(QQmlEngine *, QJSEngine *)) {
    // The provider runs when a document first uses the singleton, not at registration.
    qmlRegisterSingletonType<Type>(qmlModuleUri, 1, 0, name, provide);
    types.append({QString::fromLatin1(name), true});
}

template <typename Type>
void handedOut(QList<QmlTypeEntry> &types, const char *name, const char *maker,
               const char *property) {
    // A document that tries to create one gets this reason as its error, for MinuteClock "Reached
    // as ModelStations.clock".
    qmlRegisterUncreatableType<Type>(
        qmlModuleUri, 1, 0, name,
        QStringLiteral("Reached as %1.%2").arg(QLatin1String(maker), QLatin1String(property)));
    // The maker and its property go into the entry as well, so the list tells how the type is
    // reached.
    types.append({QString::fromLatin1(name), false, QString::fromLatin1(maker),
                  QString::fromLatin1(property)});
}

QList<QmlTypeEntry> registerAll() {
    // The order of the calls below is the order of the returned list.
    QList<QmlTypeEntry> types;
    // The engine takes the application object over and deletes it when it goes.
    singleton<App>(types, "App",
                   [](QQmlEngine *, QJSEngine *) -> QObject * { return App::instance(); });
    singleton<Environment>(types, "Environment", [](QQmlEngine *, QJSEngine *) {
        return nativeOwned(App::instance()->environment());
    });
    singleton<ToastMessage>(types, "ToastMessage", [](QQmlEngine *, QJSEngine *) {
        return nativeOwned(App::instance()->toastMessage());
    });
    singleton<System>(types, "System", [](QQmlEngine *, QJSEngine *) {
        return nativeOwned(App::instance()->system());
    });
    // One style per engine, which the engine deletes with itself.
    singleton<Style>(types, "Style", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
        return Style::create(*engine);
    });
    // One per engine, made when the window first asks for it: after its first frame.
    singleton<CloseToTray>(types, "CloseToTray",
                           [](QQmlEngine *, QJSEngine *) -> QObject * { return new CloseToTray; });
    // Plain types: each declaration in a document makes its own instance.
    creatable<ModelStations>(types, "ModelStations");
    creatable<DefEnvironment>(types, "DefEnvironment");
    creatable<StatusBar>(types, "StatusBar");
    creatable<OnAirFilterModel>(types, "OnAirFilterModel");
    creatable<BandBarModel>(types, "BandBarModel");
    creatable<StationPageModel>(types, "StationPageModel");
    creatable<StationCalendar>(types, "StationCalendar");
    creatable<BookmarkExport>(types, "BookmarkExport");
    creatable<StationDayPlot>(types, "StationDayPlot");
    creatable<StationNamesModel>(types, "StationNamesModel");
    creatable<LaterModel>(types, "LaterModel");
    creatable<MapView>(types, "MapView");
    // These types are reachable only through the named ModelStations property.
    handedOut<MinuteClock>(types, "MinuteClock", "ModelStations", "clock");
    handedOut<UpdateDatabase>(types, "UpdateDatabase", "ModelStations", "schedule");
    handedOut<ListenerPlace>(types, "ListenerPlace", "ModelStations", "place");
    handedOut<RigControl>(types, "RigControl", "ModelStations", "receiver");
    handedOut<FavouritesModel>(types, "FavouritesModel", "ModelStations", "favourites");
    handedOut<Reminders>(types, "Reminders", "ModelStations", "reminders");
    return types;
}

} // namespace

const QList<QmlTypeEntry> &registerQmlTypes() {
    // A function-local static is initialized once, and thread-safely under C++11, so a second call
    // never registers anything twice.
    static const QList<QmlTypeEntry> registered = registerAll();
    return registered;
}
