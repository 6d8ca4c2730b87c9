#pragma once

#include <QObject>
#include <QSize>

// The screen's density for the user interface's length unit.
class Environment : public QObject {
    Q_OBJECT
    Q_PROPERTY(double dpi READ dpi NOTIFY dpiChanged)
public:
    explicit Environment(QObject *parent = nullptr);

    // Device-independent pixels in 1.2 mm of the primary screen at its logical density.
    double dpi() const;
    Q_INVOKABLE int deviceType() const;

    static double dpiForLogicalDensity(double dotsPerInch) { return dotsPerInch * 1.2 / 25.4; }

    // The smallest window the pages are laid out for.
    static constexpr int minimumWindowWidth = 320;
    static constexpr int minimumWindowHeight = 400;
    // A stored window size that fits: at most the screen's available size, at least the
    // minimum (or the available size when the screen is smaller still).
    static QSize fitWindow(double width, double height, const QSize &available);
    // The same on the primary screen.
    Q_INVOKABLE QSize fitWindow(double width, double height) const;

signals:
    void dpiChanged(double dpi);
};
