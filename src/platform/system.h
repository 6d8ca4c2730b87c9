#pragma once

#include <QObject>

// Phone system hooks (navigation bar, permissions). The desktop has none: they accept their
// values and do nothing.
class System : public QObject {
    Q_OBJECT
    // Written by the interface; a property needs a reader, which reports nothing stored.
    Q_PROPERTY(bool systemNavigationBarLight READ systemNavigationBarLight WRITE
                   setSystemNavigationBarLight)
    Q_PROPERTY(QString systemNavigationBarColor READ systemNavigationBarColor WRITE
                   setSystemNavigationBarColor)
public:
    explicit System(QObject *parent = nullptr);

    Q_INVOKABLE void checkAndroidPermissions(const QString &permission);
    bool systemNavigationBarLight() const { return false; }
    void setSystemNavigationBarLight(bool light);
    QString systemNavigationBarColor() const { return QString(); }
    void setSystemNavigationBarColor(const QString &color);
};
