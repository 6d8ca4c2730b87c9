#pragma once

#include <QObject>
#include <QString>

class Environment;
class System;
class ToastMessage;
class UpdateChecker;

// The application-wide object of the user interface: theme, interface scale, version texts
// and the update check. One per process, reached through instance().
class App : public QObject {
    Q_OBJECT
    Q_PROPERTY(int colorTheme READ colorTheme WRITE setColorTheme NOTIFY colorThemeChanged)
    Q_PROPERTY(QString fullVersion READ fullVersion CONSTANT)
    Q_PROPERTY(QString buildYear READ buildYear CONSTANT)
    Q_PROPERTY(QString webSite READ webSite CONSTANT)
    Q_PROPERTY(int uiScalling READ uiScalling WRITE setUiScalling NOTIFY uiScallingChanged)
    Q_PROPERTY(int interfaceScale READ interfaceScale NOTIFY uiScallingChanged)
    Q_PROPERTY(QList<int> interfaceScales READ interfaceScales CONSTANT)
    Q_PROPERTY(QString colorThemeName READ colorThemeName NOTIFY colorThemeChanged)
public:
    static App *instance();
    ~App() override;

    ToastMessage *toastMessage() const { return m_toastMessage; }
    Environment *environment() const { return m_environment; }
    System *system() const { return m_system; }
    UpdateChecker *updateChecker() const { return m_updateChecker; }

    int colorTheme() const;
    void setColorTheme(int theme);
    QString fullVersion() const { return m_fullVersion; }
    QString buildYear() const { return m_buildYear; }
    QString webSite() const { return m_webSite; }
    int uiScalling() const;
    void setUiScalling(int scalling);
    // The scale the interface is drawn at: the stored one, raised to the smallest choice
    // offered, since older versions offered 25 % and 50 %, which leave the window unusable.
    int interfaceScale() const;
    // The scales the settings page offers, in percent, smallest first.
    static QList<int> interfaceScales();
    // The current theme's name as the user sees it.
    QString colorThemeName() const;

    Q_INVOKABLE void checkUpdates();
    Q_INVOKABLE void startUpdate();
    Q_INVOKABLE QString colorThemeStr();

signals:
    void errorHappen(QString text);
    void newVersion();
    void noUpdate();
    void colorThemeChanged(int theme);
    void uiScallingChanged(int scalling);

private:
    App();
    void onCheckFinished();

    QString m_fullVersion;
    QString m_buildYear;
    QString m_webSite;
    Environment *m_environment;
    ToastMessage *m_toastMessage;
    System *m_system;
    UpdateChecker *m_updateChecker;
};
