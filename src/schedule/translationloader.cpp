/*
 * Turns the user's UI languages into candidate translation file names, loads the first one that
 * exists and installs it. When the loaded catalogue names a language, it also installs Qt's own
 * qtbase catalogue in that language.
 */
#include "translationloader.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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
        // The first load that succeeds wins, so the order of uiLanguages is the order of
        // preference.
        if (translator.load(fileName))
            return fileName;
    }
    return QString();
}

void installSystemTranslation(QTranslator &translator) {
    if (loadTranslation(translator, QLocale::system().uiLanguages()).isEmpty())
        return;
    QCoreApplication::installTranslator(&translator);
    // The texts are written in English: an English user needs none of the framework's either.
    if (translator.isEmpty() || translator.language().isEmpty())
        return;
    // Parenting to the application object frees the translator together with it; on a failed load
    // it is deleted here instead.
    auto *framework = new QTranslator(QCoreApplication::instance());
    if (framework->load(QStringLiteral("qtbase_") + translator.language(),
                        QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(framework);
    else
        delete framework;
}
