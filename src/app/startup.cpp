#include "startup.h"

#include "appinfo.h"
#include "documenturlinterceptor.h"
#include "qmltypes.h"

#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QTranslator>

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
    // Where the module com.vostrel.Kelvara finds its documents.
    engine.addImportPath(QStringLiteral("qrc:/"));
    registerQmlTypes();
}

std::unique_ptr<QGuiApplication> createApplication(int &argc, char **argv) {
    // The window itself is Qt Quick's; the tray's icon is made after its first frame.
    return std::make_unique<QApplication>(argc, argv);
}

int runApplication(int &argc, char **argv, const QUrl &mainDocument) {
    configureApplication();

    const std::unique_ptr<QGuiApplication> application = createApplication(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/res/icons/icon.png")));

    QTranslator translator;
    installSystemTranslation(translator);

    int result = 0;
    {
        QQmlApplicationEngine engine;
        prepareEngine(engine);
        QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreated, application.get(),
            [mainDocument](QObject *object, const QUrl &url) {
                if (!object && (url == mainDocument ||
                                url == DocumentUrlInterceptor::documentFile(mainDocument)))
                    QCoreApplication::exit(-1);
            },
            Qt::QueuedConnection);
        // Only the product goes to the network by itself; tests and tools that load the
        // window leave it alone.
        engine.setInitialProperties({{QStringLiteral("automaticUpdates"), true}});
        engine.load(mainDocument);
        result = QGuiApplication::exec();
    }
    return result;
}
