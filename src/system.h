#pragma once

#include <QObject>

// Phone system hooks (navigation bar, permissions). The desktop has none: they accept their
// values and do nothing.
class System : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool systemNavigationBarLight WRITE setSystemNavigationBarLight)
    Q_PROPERTY(QString systemNavigationBarColor WRITE setSystemNavigationBarColor)
public:
    explicit System(QObject *parent = nullptr);

    Q_INVOKABLE void checkAndroidPermissions(const QString &permission);
    void setSystemNavigationBarLight(bool light);
    void setSystemNavigationBarColor(const QString &color);
};
