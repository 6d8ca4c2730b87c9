#include "closetotray.h"

#include "desktopnotifier.h"
#include "settingsstore.h"

#include <QApplication>
#include <QDebug>
#include <QMenu>
#include <QSessionManager>
#include <QSystemTrayIcon>
#include <QWindow>

const QString CloseToTray::enabledKey = QStringLiteral("close_to_tray");
const QString CloseToTray::toldKey = QStringLiteral("close_to_tray_told");

CloseToTray::CloseToTray(QObject *parent)
    : QObject(parent)
    , trayProbe([] {
        // The tray's icon and menu are widgets: without the widgets' application object there
        // is no tray to speak of.
        return qobject_cast<QApplication *>(QCoreApplication::instance()) &&
               QSystemTrayIcon::isSystemTrayAvailable();
    })
    , endApplication([] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    })
    , m_enabled(readSettings(enabledKey, true).toBool()) {
    // A session that ends closes the windows first, and a window that refuses cancels the
    // logout: it must close for real then.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(
            application, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { sessionEnding = true; }, Qt::DirectConnection);
}

CloseToTray::~CloseToTray() {
    // The application quits as usual again once the icon has gone with this object.
    if (trayIcon)
        QGuiApplication::setQuitOnLastWindowClosed(true);
}

void CloseToTray::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    writeSettings(enabledKey, enabled);
    updateIcon();
    emit enabledChanged();
}

void CloseToTray::setNotifier(DesktopNotifier *notifier) {
    m_notifier = notifier;
}

bool CloseToTray::iconShown() const {
    return trayIcon && trayIcon->isVisible();
}

void CloseToTray::start(QWindow *window) {
    this->window = window;
    const bool found = trayProbe();
    if (found != m_available) {
        m_available = found;
        emit availableChanged();
    }
    updateIcon();
}

void CloseToTray::updateIcon() {
    const bool wanted = m_available && m_enabled && window;
    if (wanted && !trayIcon) {
        trayMenu = std::make_unique<QMenu>();
        connect(trayMenu->addAction(tr("Show Kelvara")), &QAction::triggered, this,
                &CloseToTray::showWindow);
        connect(trayMenu->addAction(tr("Quit")), &QAction::triggered, this, &CloseToTray::quit);
        trayIcon = std::make_unique<QSystemTrayIcon>(QGuiApplication::windowIcon());
        trayIcon->setToolTip(tr("Kelvara"));
        trayIcon->setContextMenu(trayMenu.get());
        connect(trayIcon.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger)
                        toggleWindow();
                });
    }
    if (!trayIcon || wanted == trayIcon->isVisible())
        return;
    trayIcon->setVisible(wanted);
    // With the icon there, a hidden window is no reason to quit; the menu's Quit is.
    QGuiApplication::setQuitOnLastWindowClosed(!wanted);
    emit iconShownChanged();
}

bool CloseToTray::ending() const {
    return quitting || sessionEnding || qApp->isSavingSession();
}

bool CloseToTray::keepRunning() {
    if (!iconShown())
        return false;
    // A tray that went away since would leave the hidden window out of reach.
    if (ending() || !trayProbe()) {
        QGuiApplication::setQuitOnLastWindowClosed(true);
        end();
        return false;
    }
    if (window)
        window->hide();
    tellOnce();
    return true;
}

void CloseToTray::toggleWindow() {
    if (!window)
        return;
    if (window->isVisible() && window->windowState() != Qt::WindowMinimized)
        window->hide();
    else
        showWindow();
}

void CloseToTray::showWindow() {
    if (!window)
        return;
    if (window->windowState() == Qt::WindowMinimized)
        window->showNormal();
    else
        window->show();
    window->raise();
    window->requestActivate();
}

void CloseToTray::quit() {
    quitting = true;
    if (window && window->isVisible())
        window->close();
    // A window that stays open (a dialog refusing) or that was hidden already: the icon kept
    // the application from quitting with its last window.
    if (iconShown())
        end();
}

void CloseToTray::end() {
    if (endAsked)
        return;
    endAsked = true;
    endApplication();
}

QString CloseToTray::keptRunningText() {
    return tr("Kelvara keeps running in the tray to give reminders. Quit it from there.");
}

void CloseToTray::tellOnce() {
    if (readSettings(toldKey, false).toBool())
        return;
    writeSettings(toldKey, true);
    const QString text = keptRunningText();
    emit told(text);
    if (!m_notifier)
        m_notifier = new DesktopNotifier(this);
    QPointer<QSystemTrayIcon> balloon = trayIcon.get();
    m_notifier->notify(
        tr("Kelvara"), text, {}, [](uint) {},
        [balloon, text](const QString &error) {
            qInfo().noquote() << "No notification service for the tray's notice:" << error;
            if (balloon)
                balloon->showMessage(tr("Kelvara"), text);
        });
}
