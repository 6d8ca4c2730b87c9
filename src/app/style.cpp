/*
 * Builds the object the pages read sizes and colours from, out of the app's interface scale, the
 * screen's density and the chosen colour theme. create() measures the font of a control made from
 * qrc:/qml/StyleFont and hands the constructor a loader that builds a theme document in the same
 * engine and copies its properties into ThemeColours. The constructor subscribes to scale, density
 * and theme changes before computing the first values. Sizes emit only when they really change,
 * while each theme change reloads the colours and passes them on to the platform's navigation and
 * status bars.
 */
#include "style.h"

#include "app.h"
#include "environment.h"
#include "statusbar.h"
#include "system.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QUrl>

namespace {

// A theme equal to this asks for a light navigation bar.
constexpr int materialLight = 0;
// The icon size of the Material style's buttons at 100 %.
constexpr double materialIconSize = 24;

// The font a control of the engine's style has outside any window: what the window starts
// with before the interface scale applies.
double controlsFontPixelSize(QQmlEngine &engine) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/StyleFont")));
    QScopedPointer<QObject> control(component.create());
    if (!control) {
        qWarning().noquote() << component.errorString();
        return QFont().pixelSize();
    }
    return control->property("font").value<QFont>().pixelSize();
}

ThemeColours themeDocumentColours(QQmlEngine &engine, const QString &address) {
    QQmlComponent component(&engine, QUrl(address));
    QScopedPointer<QObject> document(component.create());
    ThemeColours colours;
    if (!document) {
        qWarning().noquote() << component.errorString();
        // On failure the colours stay default: theme 0 and invalid colours.
        return colours;
    }
    colours.theme = document->property("theme").toInt();
    colours.accentColor = document->property("accentColor").value<QColor>();
    colours.backgroundColor = document->property("backgroundColor").value<QColor>();
    colours.foregroundColor = document->property("foregroundColor").value<QColor>();
    colours.primaryColor = document->property("primaryColor").value<QColor>();
    colours.headingBackgroundColor = document->property("headingBackgroundColor").value<QColor>();
    colours.separatorColor = document->property("separatorColor").value<QColor>();
    colours.linkColor = document->property("linkColor").value<QColor>();
    colours.secondaryColor = document->property("secondaryColor").value<QColor>();
    colours.dimColor = document->property("dimColor").value<QColor>();
    return colours;
}

} // namespace

Style::Style(App *app, double baseFontPixelSize, ThemeLoader loadTheme, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_baseFontPixelSize(baseFontPixelSize)
    , m_loadTheme(std::move(loadTheme)) {
    connect(m_app, &App::uiScallingChanged, this, &Style::updateSizes);
    connect(m_app->environment(), &Environment::dpiChanged, this, &Style::updateSizes);
    // Only a later change emits themeChanged; the constructor's own load below needs no signal.
    connect(m_app, &App::colorThemeChanged, this, [this] {
        loadChosenTheme();
        emit themeChanged();
    });
    updateSizes();
    loadChosenTheme();
}

Style *Style::create(QQmlEngine &engine) {
    // The loader keeps a pointer to the engine, so the engine must outlive the style.
    QQmlEngine *owner = &engine;
    return new Style(
        App::instance(), controlsFontPixelSize(engine),
        [owner](const QString &address) { return themeDocumentColours(*owner, address); });
}

// Example: scale 150 and density 160 give dpi 240; a base font of 14 px gives 21 px and icons of
// 36 px.
void Style::updateSizes() {
    const double scale = m_app->interfaceScale() / 100.0;
    const double dpi = m_app->environment()->dpi() * scale;
    const double fontSize = m_baseFontPixelSize * scale;
    if (dpi != m_dpi) {
        m_dpi = dpi;
        emit dpiChanged();
    }
    if (fontSize != m_fontSize) {
        m_fontSize = fontSize;
        // The icon size depends only on the scale, as the font size does, so it changes with it
        // and shares its signal.
        m_iconSize = materialIconSize * scale;
        emit fontSizeChanged();
    }
}

void Style::loadChosenTheme() {
    // colorThemeStr() also resets a stored choice that names no theme.
    m_colours = m_loadTheme(m_app->colorThemeStr());
    applyToPlatformBars();
}

void Style::applyToPlatformBars() const {
    m_app->system()->setSystemNavigationBarColor(m_colours.backgroundColor.name());
    m_app->system()->setSystemNavigationBarLight(m_colours.theme == materialLight);
#ifndef Q_OS_IOS
    StatusBar::setTheme(static_cast<StatusBar::Theme>(m_colours.theme));
    StatusBar::setColor(m_colours.backgroundColor);
#endif
}
