#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QTranslator;

// The translation files tried for the user's languages, in order of preference.
QStringList translationFileNames(const QStringList &uiLanguages,
                                 const QString &folder = QStringLiteral(":/i18n/"));

// Loads the first translation that exists into translator and returns its file name, or an
// empty text when none does.
QString loadTranslation(QTranslator &translator, const QStringList &uiLanguages,
                        const QString &folder = QStringLiteral(":/i18n/"));

// Installs the translation of the system's languages that the application ships, if any.
// The translator must live as long as the application shows texts.
void installSystemTranslation(QTranslator &translator);

class QQmlEngine;

// Names the application for the settings store and switches on the framework's high-DPI
// scaling with the screen's factor unrounded; before the application object exists.
void configureApplication();

// Readies an engine for the documents: their addresses, the application object and every
// registered type.
void prepareEngine(QQmlEngine &engine);

// Starts the application with mainDocument as its window and runs it to its end; the result
// is the process's exit code (-1 when the window cannot be created).
int runApplication(int &argc, char **argv, const QUrl &mainDocument);
