#include "startup.h"

#include "app.h"
#include "appinfo.h"
#include "documenturlinterceptor.h"
#include "modelstations.h"
#include "statusbar.h"
#include "style.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QTranslator>

namespace {

const QString translationPrefix = QStringLiteral("KelvaraSchedules_");

} // namespace

QStringList translationFileNames(const QStringList &uiLanguages, const QString &folder) {
    QStringList names;
    for (const QString &language : uiLanguages)
        names << folder + translationPrefix + QLocale(language).name();
    return names;
}

QString loadTranslation(QTranslator &translator, const QStringList &uiLanguages,
                        const QString &folder) {
    for (const QString &fileName : translationFileNames(uiLanguages, folder)) {
        if (translator.load(fileName))
            return fileName;
    }
    return QString();
}

void installSystemTranslation(QTranslator &translator) {
    if (!loadTranslation(translator, QLocale::system().uiLanguages()).isEmpty())
        QCoreApplication::installTranslator(&translator);
}

void registerApplicationTypes() {
    qmlRegisterType<StatusBar>(App::moduleUri, 1, 0, "StatusBar");
    // The engine takes the application object over and deletes it when it goes.
    qmlRegisterSingletonType<App>(
        App::moduleUri, 1, 0, "App",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return App::instance(); });
    // One style per engine, which the engine deletes with itself.
    qmlRegisterSingletonType<Style>(
        App::moduleUri, 1, 0, "Style",
        [](QQmlEngine *engine, QJSEngine *) -> QObject * { return Style::create(*engine); });
}

void configureApplication() {
    QCoreApplication::setOrganizationName(AppInfo::organisationName());
    QCoreApplication::setOrganizationDomain(AppInfo::organisationDomain());
    QCoreApplication::setApplicationName(AppInfo::applicationName());
    QCoreApplication::setApplicationVersion(AppInfo::version());
    // The framework scales the whole window by the screen's own factor, unrounded: a desktop at
    // 125 % or 150 % gets exactly that, instead of 100 % with larger type (Qt 5 rounds the
    // factor by default, and hands what it rounds away on as a larger logical density).
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void prepareEngine(QQmlEngine &engine) {
    static DocumentUrlInterceptor interceptor;
    engine.setUrlInterceptor(&interceptor);
    App::instance();
    registerApplicationTypes();
}

int runApplication(int &argc, char **argv, const QUrl &mainDocument) {
    configureApplication();

    QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/res/icons/icon.png")));

    QTranslator translator;
    installSystemTranslation(translator);

    int result = 0;
    {
        QQmlApplicationEngine engine;
        prepareEngine(engine);
        QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreated, &application,
            [mainDocument](QObject *object, const QUrl &url) {
                if (!object && (url == mainDocument ||
                                url == DocumentUrlInterceptor::documentFile(mainDocument)))
                    QCoreApplication::exit(-1);
            },
            Qt::QueuedConnection);
        engine.load(mainDocument);
        // Only the product goes to the network by itself; tests and tools that load the
        // window leave it alone. A first schedule is fetched as if the user had asked, so
        // that a failure is told, once; a stored one is kept current quietly.
        for (QObject *root : engine.rootObjects()) {
            if (auto *model = root->findChild<ModelStations *>()) {
                if (!model->existDatabase())
                    model->updateDatabase();
                model->updater()->keepCurrent();
            }
        }
        result = QGuiApplication::exec();
    }
    return result;
}
