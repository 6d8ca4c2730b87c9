/*
 * Command-line entry point: it sets the application's names, installs the system translation,
 * switches both streams to UTF-8 and hands the arguments to OnAirLister, whose result becomes the
 * exit status.
 */
#include "appinfo.h"
#include "onairlister.h"
#include "translationloader.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

namespace {

// The reader's progress lines and code warnings are the application's log, not output.
void onlyCritical(QtMsgType type, const QMessageLogContext &, const QString &text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char *argv[]) {
    // The handler goes in before the application object, so its start-up messages are filtered
    // too.
    qInstallMessageHandler(onlyCritical);
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(AppInfo::organisationName());
    QCoreApplication::setApplicationName(AppInfo::applicationName());
    QCoreApplication::setApplicationVersion(AppInfo::version());
    QTranslator translator;
    installSystemTranslation(translator);

    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");
    OnAirLister lister;
    lister.setDefaultFile(AppInfo::storedSchedulePath());
    return lister.run(QCoreApplication::arguments(), out, err);
}
