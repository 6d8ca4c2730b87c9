/*
 * Desktop status bar. Colour and theme are stored in file-scope variables shared by every
 * instance, and apply does nothing, so the values are only stored and read back.
 */
#include "statusbar.h"

namespace {

QColor sharedColor;
StatusBar::Theme sharedTheme = StatusBar::Light;

} // namespace

StatusBar::StatusBar(QObject *parent)
    : QObject(parent) {}

bool StatusBar::isAvailable() {
    return false;
}

QColor StatusBar::color() {
    return sharedColor;
}

void StatusBar::setColor(const QColor &color) {
    sharedColor = color;
    apply();
}

StatusBar::Theme StatusBar::theme() {
    return sharedTheme;
}

void StatusBar::setTheme(Theme theme) {
    sharedTheme = theme;
    apply();
}

void StatusBar::apply() {}
