#pragma once

#include <QObject>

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

signals:
    void dpiChanged(double dpi);
};
