/*
 * A single App, made lazily by instance(), owns the environment, toast messages, system helper and
 * update checker as its children. The constructor sets the application font from the environment's
 * dpi, then turns the checker's finished signal into errorHappen, newVersion or noUpdate. Theme
 * and scale are read from the settings on every call, with nothing cached, and a stored value out
 * of range is replaced by the default when it is read.
 */
#include "app.h"

#include "appinfo.h"
#include "environment.h"
#include "settingsstore.h"
#include "system.h"
#include "toastmessage.h"
#include "updatechecker.h"

#include <QFont>
#include <QGuiApplication>
#include <QSettings>

namespace {

App *theInstance = nullptr;

const QString themeKey = QStringLiteral("color_theme_id");
const QString scaleKey = QStringLiteral("uiScalling");
constexpr int defaultScale = 100;
constexpr int minimumScale = 25;
constexpr int maximumScale = 200;
constexpr int smallestOfferedScale = 75;
constexpr int offeredScaleStep = 25;

} // namespace

// The App is made on the first call; once that App is destroyed, the next call makes a new one.
App *App::instance() {
    if (!theInstance) {
        App *created = new App;
        theInstance = created;
    }
    return theInstance;
}

App::App()
    : m_fullVersion(AppInfo::version())
    , m_buildYear(AppInfo::buildYear())
    , m_webSite(AppInfo::productPageUrl()) {
    m_environment = new Environment(this);
    m_toastMessage = new ToastMessage(this);
    m_system = new System(this);

    QFont font = QGuiApplication::font();
    // The point size grows with the dpi: a dpi() of 10 gives 16-point text.
    font.setPointSizeF(m_environment->dpi() * 1.6);
    QGuiApplication::setFont(font);

    m_updateChecker = new UpdateChecker(this);
    connect(m_updateChecker, &UpdateChecker::finished, this, &App::onCheckFinished);
}

App::~App() {
    // The engine owns the instance it was handed; a later instance() starts afresh.
    if (theInstance == this)
        theInstance = nullptr;
}

int App::colorTheme() const {
    return QSettings().value(themeKey, 0).toInt();
}

void App::setColorTheme(int theme) {
    QSettings().setValue(themeKey, theme);
    emit colorThemeChanged(theme);
}

// Reading can write: a stored 0 or 300 is replaced by 100 in the settings, and 100 is returned.
int App::uiScalling() const {
    const int scale = readSettings(scaleKey, defaultScale).toInt();
    if (scale >= minimumScale && scale <= maximumScale)
        return scale;
    writeSettings(scaleKey, defaultScale);
    return defaultScale;
}

// The value is stored unchecked; one out of range is put right on the next read.
void App::setUiScalling(int scalling) {
    writeSettings(scaleKey, scalling);
    emit uiScallingChanged(scalling);
}

// A stored 50 gives 75; a stored 150 stays 150.
int App::interfaceScale() const {
    return qMax(uiScalling(), smallestOfferedScale);
}

// Gives 75, 100, 125, 150, 175 and 200.
QList<int> App::interfaceScales() {
    QList<int> scales;
    for (int scale = smallestOfferedScale; scale <= maximumScale; scale += offeredScaleStep)
        scales << scale;
    return scales;
}

QString App::colorThemeName() const {
    // Any id but the dark one gives the light theme, as the theme look-up does.
    return colorTheme() == 1 ? tr("Dark") : tr("Light");
}

// An unknown id such as 2 is stored back as 0, without colorThemeChanged being emitted.
QString App::colorThemeStr() {
    switch (colorTheme()) {
    case 0:
        return QStringLiteral("qrc:/qml/Theme/LightTheme");
    case 1:
        return QStringLiteral("qrc:/qml/Theme/DarkTheme");
    default:
        QSettings().setValue(themeKey, 0);
        return QStringLiteral("qrc:/qml/Theme/LightTheme");
    }
}

void App::checkUpdates() {
    m_updateChecker->checkUpdates();
}

void App::startUpdate() {
    m_updateChecker->startUpdate();
    if (!m_updateChecker->errorString().trimmed().isEmpty())
        emit errorHappen(m_updateChecker->errorString());
}

// An error wins, and whitespace alone does not count as one; otherwise exactly one of newVersion
// and noUpdate is emitted.
void App::onCheckFinished() {
    const QString &error = m_updateChecker->errorString();
    if (!error.trimmed().isEmpty()) {
        emit errorHappen(error);
        return;
    }
    if (m_updateChecker->isNewVersion())
        emit newVersion();
    else
        emit noUpdate();
}
