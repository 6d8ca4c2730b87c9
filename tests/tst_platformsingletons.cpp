/*
 * Checks the native singletons and types as QML documents see them. Environment, ToastMessage and
 * System must resolve to the objects App holds, parented to App and surviving an engine's end, and
 * App itself must be the singleton with its version strings. Environment::fitWindow clamps a
 * stored window size between a minimum and the available screen. The density follows the primary
 * screen and sets the application font. StatusBar instances share color and theme but not enable.
 */
#include "app.h"
#include "environment.h"
#include "qmltypes.h"
#include "startup.h"
#include "statusbar.h"
#include "system.h"
#include "testsupport.h"
#include "toastmessage.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QSignalSpy>

namespace {

// Shared by several tests: it reads the three singletons and an enumeration value. On completion
// it writes System's navigation bar properties, calls a permission check and sets the first
// StatusBar, so that the second can show the shared values.
const QByteArray singletonsDocument = R"(
import QtQml 2.15
import com.vostrel.Kelvara 1.0
QtObject {
    property QtObject environment: Environment
    property QtObject toast: ToastMessage
    property QtObject system: System
    property real dpi: Environment.dpi
    property bool desktop: Environment.deviceType() === DefEnvironment.DESKTOP
    property int desktopValue: DefEnvironment.DESKTOP
    property StatusBar first: StatusBar {}
    property StatusBar second: StatusBar {}
    Component.onCompleted: {
        System.systemNavigationBarColor = "#fcfcfc"
        System.systemNavigationBarLight = true
        System.checkAndroidPermissions("android.permission.INTERNET")
        first.color = "#2d2d2d"
        first.theme = StatusBar.Dark
    }
}
)";

// Returns null and logs the component's errors when the document does not build; the caller owns
// the object. The URL only names the document for messages and for resolving relative references.
QObject *create(QQmlEngine &engine, const QByteArray &document) {
    QQmlComponent component(&engine);
    component.setData(document, QUrl("qrc:/test/Singletons.qml"));
    QObject *object = component.create();
    if (!object)
        qWarning() << component.errorString();
    return object;
}

} // namespace

class TestPlatformSingletons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void singletonsAreTheApplicationsMembers();
    void engineNeverDeletesTheMembers();
    void applicationSingletonIsTheInstance();
    void dpiFollowsTheScreen();
    void storedWindowSizeFits_data();
    void storedWindowSizeFits();
    void statusBarValuesAreShared();
};

// The application object is made before the types are registered and before any engine below
// resolves the singletons.
void TestPlatformSingletons::initTestCase() {
    App::instance();
    registerQmlTypes();
}

void TestPlatformSingletons::singletonsAreTheApplicationsMembers() {
    QQmlEngine engine;
    QSignalSpy warnings(&engine, &QQmlEngine::warnings);
    // Two documents in one engine must see the same three objects, not one copy each.
    QScopedPointer<QObject> first(create(engine, singletonsDocument));
    QScopedPointer<QObject> second(create(engine, singletonsDocument));
    QVERIFY(first && second);
    // The hooks take what the interface writes without complaint.
    QCOMPARE(warnings.size(), 0);
    App *app = App::instance();
    for (QObject *object : {first.data(), second.data()}) {
        QCOMPARE(object->property("environment").value<QObject *>(), app->environment());
        QCOMPARE(object->property("toast").value<QObject *>(), app->toastMessage());
        QCOMPARE(object->property("system").value<QObject *>(), app->system());
    }
    // Each member's parent is App; engineNeverDeletesTheMembers checks that an engine's teardown
    // never deletes them.
    QCOMPARE(app->environment()->parent(), app);
    QCOMPARE(app->toastMessage()->parent(), app);
    QCOMPARE(app->system()->parent(), app);
    QVERIFY(first->property("desktop").toBool());
    // DefEnvironment.DESKTOP is 2, and the test machine reports deviceType() 2, so desktop is
    // true.
    QCOMPARE(first->property("desktopValue").toInt(), 2);
    for (const char *name : {"systemNavigationBarLight", "systemNavigationBarColor"}) {
        const QMetaProperty property = app->system()->metaObject()->property(
            app->system()->metaObject()->indexOfProperty(name));
        QVERIFY2(property.isValid() && property.isWritable(), name);
    }
    QCOMPARE(app->environment()->deviceType(), 2);
}

void TestPlatformSingletons::engineNeverDeletesTheMembers() {
    App *app = App::instance();
    QPointer<Environment> environment = app->environment();
    QPointer<ToastMessage> toast = app->toastMessage();
    QPointer<System> system = app->system();
    {
        QQmlEngine engine;
        QScopedPointer<QObject> object(create(engine, singletonsDocument));
        QVERIFY(object);
        object.reset();
        // Garbage collection and deferred deletions run inside the engine's scope and again after
        // it. Anything the engine or its teardown queued for deletion is then gone before the
        // QPointers are checked.
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(environment);
    QVERIFY(toast);
    QVERIFY(system);
    QCOMPARE(App::instance(), app);
}

void TestPlatformSingletons::applicationSingletonIsTheInstance() {
    QQmlEngine engine;
    QScopedPointer<QObject> object(create(engine, R"(
import QtQml 2.15
import com.vostrel.Kelvara 1.0
QtObject {
    property QtObject app: App
    property string version: App.fullVersion
    property string year: App.buildYear
    property string site: App.webSite
}
)"));
    QVERIFY(object);
    QCOMPARE(object->property("app").value<QObject *>(), App::instance());
    // The version and year are fixed strings; the site is checked only for its scheme and its last
    // path segment.
    QCOMPARE(object->property("version").toString(), "1.4");
    QCOMPARE(object->property("year").toString(), "2022");
    QVERIFY(object->property("site").toString().startsWith("https://"));
    QVERIFY(object->property("site").toString().endsWith("/kelvara"));
}

void TestPlatformSingletons::storedWindowSizeFits_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("fitted");

    // Expected sizes against a 1920 by 1040 screen: a negative, zero or too small value becomes
    // the minimum 320 by 400; a NaN width gives 320 and an infinite height 1040; a width beyond
    // the screen stops at 1920. When the screen is below the minimum, as 300 by 360 is, the screen
    // wins.
    const QSize screen(1920, 1040);
    QTest::newRow("as stored") << 640.0 << 820.0 << screen << QSize(640, 820);
    QTest::newRow("absurd") << 1e9 << 1e9 << screen << screen;
    QTest::newRow("negative") << -500.0 << -1.0 << screen << QSize(320, 400);
    QTest::newRow("zero") << 0.0 << 0.0 << screen << QSize(320, 400);
    QTest::newRow("not a number") << qQNaN() << qInf() << screen << QSize(320, 1040);
    QTest::newRow("too small") << 100.0 << 50.0 << screen << QSize(320, 400);
    QTest::newRow("wider than the screen") << 3000.0 << 700.0 << screen << QSize(1920, 700);
    QTest::newRow("screen below the minimum")
        << -5.0 << 900.0 << QSize(300, 360) << QSize(300, 360);
}

void TestPlatformSingletons::storedWindowSizeFits() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QSize, available);
    QFETCH(QSize, fitted);

    QCOMPARE(Environment::fitWindow(width, height, available), fitted);
}

void TestPlatformSingletons::dpiFollowsTheScreen() {
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // The density is dots per millimetre scaled by 1.2: 96 logical dpi gives 96·1.2/25.4 ≈ 4.535,
    // and 144 gives ≈ 6.803.
    const double expected = screen->logicalDotsPerInch() * 1.2 / 25.4;
    QCOMPARE(App::instance()->environment()->dpi(), expected);
    QVERIFY(qAbs(Environment::dpiForLogicalDensity(96) - 4.535) < 0.001);
    QVERIFY(qAbs(Environment::dpiForLogicalDensity(144) - 6.803) < 0.001);

    QQmlEngine engine;
    QScopedPointer<QObject> object(create(engine, singletonsDocument));
    QVERIFY(object);
    QCOMPARE(object->property("dpi").toDouble(), expected);

    // The screen's announcement is re-read, not trusted.
    QSignalSpy changes(App::instance()->environment(), &Environment::dpiChanged);
    // The signal is raised with a false 300. Environment re-reads the screen's own value, so
    // dpiChanged fires once and still carries the unchanged density.
    QVERIFY(QMetaObject::invokeMethod(screen, "logicalDotsPerInchChanged", Q_ARG(qreal, 300.0)));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().toDouble(), expected);

    // The application font follows the density.
    QCOMPARE(QGuiApplication::font().pointSizeF(), expected * 1.6);
}

void TestPlatformSingletons::statusBarValuesAreShared() {
    QQmlEngine engine;
    QScopedPointer<QObject> object(create(engine, singletonsDocument));
    QVERIFY(object);
    auto *first = object->property("first").value<StatusBar *>();
    auto *second = object->property("second").value<StatusBar *>();
    QVERIFY(first && second && first != second);
    // The second bar was never written, yet it shows the color and theme the document set on the
    // first.
    QCOMPARE(second->color(), QColor("#2d2d2d"));
    QCOMPARE(second->theme(), StatusBar::Dark);
    QCOMPARE(second->property("available").toBool(), false);
    QCOMPARE(second->property("enable").toBool(), true);
    // enable is kept per instance: turning it off on the first bar leaves the second on.
    first->setProperty("enable", false);
    QCOMPARE(second->property("enable").toBool(), true);
}

KELVARA_TEST_MAIN(TestPlatformSingletons)
#include "tst_platformsingletons.moc"
