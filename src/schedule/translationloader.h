#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The translation files tried for the user's languages, in order of preference.
QStringList translationFileNames(const QStringList &uiLanguages,
                                 const QString &folder = QStringLiteral(":/i18n/"));

// Loads the first translation that exists into translator and returns its file name, or an
// empty text when none does.
QString loadTranslation(QTranslator &translator, const QStringList &uiLanguages,
                        const QString &folder = QStringLiteral(":/i18n/"));

// Installs the translation of the system's languages that the program ships, if any, and
// then the framework's own texts in the same language (a dialog's standard buttons, the
// command line's help): the qtbase catalogue of the system's Qt translations. The translator
// must live as long as the program shows texts; the framework's lives as long as the
// application object.
void installSystemTranslation(QTranslator &translator);
