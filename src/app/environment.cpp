/*
 * Reports the primary screen's logical density as the interface's length unit, emitting it again
 * when that screen's density changes. Also clamps stored window sizes to the screen.
 */
#include "environment.h"

#include "defenvironment.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

double primaryDensity() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

Environment::Environment(QObject *parent)
    : QObject(parent) {
    // Only the screen that is primary at construction is watched. With no screen here, dpiChanged
    // is never emitted.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                [this] { emit dpiChanged(dpiForLogicalDensity(primaryDensity())); });
    }
}

double Environment::dpi() const {
    return dpiForLogicalDensity(primaryDensity());
}

QSize Environment::fitWindow(double width, double height, const QSize &available) {
    const auto fit = [](double stored, int minimum, int room) {
        // lower is the minimum, or the room when the screen is smaller still: a minimum of 320
        // with a room of 300 gives 300.
        const int lower = qMin(minimum, room);
        // NaN, negative and absurd sizes alike end within the screen.
        if (!(stored >= lower))
            return lower;
        return stored >= room ? room : int(stored);
    };
    return QSize(fit(width, minimumWindowWidth, available.width()),
                 fit(height, minimumWindowHeight, available.height()));
}

QSize Environment::fitWindow(double width, double height) const {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, sizes are fitted to a 1024 by 768 area.
    const QSize available = screen ? screen->availableSize() : QSize(1024, 768);
    return fitWindow(width, height, available);
}

int Environment::deviceType() const {
    return int(DefEnvironment::DEVICE_TYPE::DESKTOP);
}
