#pragma once

#include "translationloader.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QGuiApplication;
class QQmlEngine;

// Names the application for the settings store and switches on the framework's high-DPI
// scaling with the screen's factor unrounded; before the application object exists.
void configureApplication();

// The application object the product runs on: the widgets' one, which the tray's icon and
// menu need.
std::unique_ptr<QGuiApplication> createApplication(int &argc, char **argv);

// Readies an engine for the documents: their addresses, the application object and every
// registered type.
void prepareEngine(QQmlEngine &engine);

// Starts the application with mainDocument as its window and runs it to its end; the result
// is the process's exit code (-1 when the window cannot be created).
int runApplication(int &argc, char **argv, const QUrl &mainDocument);
