#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class DesktopNotifier;
class QMenu;
class QSystemTrayIcon;
class QWindow;

// Keeps the application running in the system tray when its window is closed, so that the
// reminders keep coming. Only where a tray is there to bring the window back: without one,
// closing ends the application as it always did, and never leaves a process nobody can reach.
// The icon is made after the window's first frame, so the start does not wait for it.
class CloseToTray : public QObject {
    Q_OBJECT
    // Whether a tray is there and the icon can go into it (known once started).
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    // The setting: closing the window keeps the application in the tray.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    // Whether the icon is in the tray now.
    Q_PROPERTY(bool iconShown READ iconShown NOTIFY iconShownChanged)
public:
    static const QString enabledKey;
    static const QString toldKey;

    explicit CloseToTray(QObject *parent = nullptr);
    ~CloseToTray() override;

    bool available() const { return m_available; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool iconShown() const;

    // Whether a tray is there: the system's answer (which needs the widgets' application
    // object) unless a test hands another.
    void setTrayProbe(std::function<bool()> probe) { trayProbe = std::move(probe); }
    // Where the notice of the first close goes: the session bus's notification service
    // unless a test hands another; without a service, the tray's own balloon.
    void setNotifier(DesktopNotifier *notifier);
    // How the application is ended: the event loop's quit, queued, unless a test hands another.
    void setQuitter(std::function<void()> quitter) { endApplication = std::move(quitter); }

    // Looks for a tray and, with one, puts the icon in it for the window.
    Q_INVOKABLE void start(QWindow *window);
    // For the window's close: hides the window and returns true when the application stays in
    // the tray; false when the close should go on and end the application.
    Q_INVOKABLE bool keepRunning();
    // The icon's click: shows and raises a hidden window, hides a shown one.
    Q_INVOKABLE void toggleWindow();
    Q_INVOKABLE void showWindow();
    // Ends the application, whether or not it would stay in the tray.
    Q_INVOKABLE void quit();

    QSystemTrayIcon *icon() const { return trayIcon.get(); }
    QMenu *menu() const { return trayMenu.get(); }
    // "Kelvara keeps running in the tray to give reminders. Quit it from there." as it is told.
    static QString keptRunningText();

signals:
    void availableChanged();
    void enabledChanged();
    void iconShownChanged();
    // The first close to the tray, told once for all time.
    void told(QString text);

private:
    void updateIcon();
    void tellOnce();
    bool ending() const;
    void end();

    std::function<bool()> trayProbe;
    std::function<void()> endApplication;
    QPointer<QWindow> window;
    QPointer<DesktopNotifier> m_notifier;
    std::unique_ptr<QMenu> trayMenu;
    std::unique_ptr<QSystemTrayIcon> trayIcon;
    bool m_available = false;
    bool m_enabled;
    bool quitting = false;
    bool endAsked = false;
    bool sessionEnding = false;
};
