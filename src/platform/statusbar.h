#pragma once

#include <QColor>
#include <QObject>

// The phone status bar. Colour and theme are one for the whole process, whichever instance
// sets them; the desktop has no status bar to apply them to.
class StatusBar : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enable READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool available READ isAvailable CONSTANT)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(Theme theme READ theme WRITE setTheme)
public:
    enum Theme { Light = 0, Dark = 1 };
    Q_ENUM(Theme)

    explicit StatusBar(QObject *parent = nullptr);

    bool isEnabled() const { return enable; }
    void setEnabled(bool enabled) { enable = enabled; }
    static bool isAvailable();
    static QColor color();
    static void setColor(const QColor &color);
    static Theme theme();
    static void setTheme(Theme theme);

private:
    static void apply();

    bool enable = true;
};
