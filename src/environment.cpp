/*
 * Turns the primary screen's logical density into the interface's unit and re-emits dpiChanged
 * whenever that screen's density changes.
 */
#include "environment.h"

#include "defenvironment.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

double primaryDensity() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen, 96 is used, giving 96 × 1.2 / 25.4 ≈ 4.54.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

Environment::Environment(QObject *parent)
    : QObject(parent) {
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                [this] { emit dpiChanged(dpiForLogicalDensity(primaryDensity())); });
    }
}

double Environment::dpi() const {
    return dpiForLogicalDensity(primaryDensity());
}

int Environment::deviceType() const {
    return int(DefEnvironment::DEVICE_TYPE::DESKTOP);
}
