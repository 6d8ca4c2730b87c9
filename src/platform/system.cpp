/*
 * Desktop versions of the phone hooks: each accepts its argument and ignores it.
 */
#include "system.h"

System::System(QObject *parent)
    : QObject(parent) {}

void System::checkAndroidPermissions(const QString &) {}

void System::setSystemNavigationBarLight(bool) {}

void System::setSystemNavigationBarColor(const QString &) {}
