#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

class App;
class QQmlEngine;

// The colours of one theme document (qml/Theme/), as the style hands them on.
struct ThemeColours {
    int theme = 0; // Material.Light or Material.Dark
    QColor accentColor;
    QColor backgroundColor;
    QColor foregroundColor;
    QColor primaryColor;
    // Behind band headings and the column headings.
    QColor headingBackgroundColor;
    // Between rows and sections.
    QColor separatorColor;
    // Links in texts.
    QColor linkColor;
    // Text of less weight, such as a row's country, and icons such as its chevron.
    QColor secondaryColor;
    // Laid over the window behind a modal dialog.
    QColor dimColor;
};

// The one place the pages take their length unit, type size and colours from: the interface
// scale, the screen's density and the chosen theme, each followed as it changes. It also
// hands the theme's colours on to the platform's bars.
class Style : public QObject {
    Q_OBJECT
    // The length unit of every page, in device-independent pixels: 1.2 mm of screen at 100 %.
    // The framework's device pixel ratio carries the screen's density, so the screen's logical
    // density (which it keeps at its base then) and the ratio never both grow the interface.
    Q_PROPERTY(double dpi READ dpi NOTIFY dpiChanged)
    // The style's own type size before scaling, and scaled.
    Q_PROPERTY(double baseFontPixelSize READ baseFontPixelSize CONSTANT)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY fontSizeChanged)
    // The size of the icons of buttons, scaled like the type.
    Q_PROPERTY(double iconSize READ iconSize NOTIFY fontSizeChanged)
    // The theme's Material theme and colours.
    Q_PROPERTY(int theme READ theme NOTIFY themeChanged)
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY themeChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY themeChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor NOTIFY themeChanged)
    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY themeChanged)
    Q_PROPERTY(QColor headingBackgroundColor READ headingBackgroundColor NOTIFY themeChanged)
    Q_PROPERTY(QColor separatorColor READ separatorColor NOTIFY themeChanged)
    Q_PROPERTY(QColor linkColor READ linkColor NOTIFY themeChanged)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor NOTIFY themeChanged)
    Q_PROPERTY(QColor dimColor READ dimColor NOTIFY themeChanged)
public:
    using ThemeLoader = std::function<ThemeColours(const QString &address)>;

    // loadTheme reads the theme document at an address App::colorThemeStr() gives.
    Style(App *app, double baseFontPixelSize, ThemeLoader loadTheme, QObject *parent = nullptr);

    // The style of the documents an engine shows: the type size of its controls' style and
    // the theme documents it loads.
    static Style *create(QQmlEngine &engine);

    double dpi() const { return m_dpi; }
    double baseFontPixelSize() const { return m_baseFontPixelSize; }
    double fontSize() const { return m_fontSize; }
    double iconSize() const { return m_iconSize; }
    int theme() const { return m_colours.theme; }
    QColor accentColor() const { return m_colours.accentColor; }
    QColor backgroundColor() const { return m_colours.backgroundColor; }
    QColor foregroundColor() const { return m_colours.foregroundColor; }
    QColor primaryColor() const { return m_colours.primaryColor; }
    QColor headingBackgroundColor() const { return m_colours.headingBackgroundColor; }
    QColor separatorColor() const { return m_colours.separatorColor; }
    QColor linkColor() const { return m_colours.linkColor; }
    QColor secondaryColor() const { return m_colours.secondaryColor; }
    QColor dimColor() const { return m_colours.dimColor; }
    const ThemeColours &colours() const { return m_colours; }

signals:
    void dpiChanged();
    void fontSizeChanged();
    void themeChanged();

private:
    void updateSizes();
    void loadChosenTheme();
    void applyToPlatformBars() const;

    App *m_app;
    double m_baseFontPixelSize;
    // Kept, not read anew: every row of a list reads them, and the scale is a stored setting.
    double m_dpi = 0;
    double m_fontSize = 0;
    double m_iconSize = 0;
    ThemeLoader m_loadTheme;
    ThemeColours m_colours;
};
