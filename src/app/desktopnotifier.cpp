#include "desktopnotifier.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interfaceName = QStringLiteral("org.freedesktop.Notifications");

} // namespace

const QString DesktopNotifier::service = QStringLiteral("org.freedesktop.Notifications");

DesktopNotifier::DesktopNotifier(QObject *parent)
    : DesktopNotifier(QDBusConnection::sessionBus(), parent) {}

DesktopNotifier::DesktopNotifier(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , bus(bus) {
    if (!this->bus.isConnected())
        return;
    // By the service's name: the bus follows its owner, so a service started later is heard.
    this->bus.connect(service, path, interfaceName, QStringLiteral("ActionInvoked"), this,
                      SLOT(onActionInvoked(uint, QString)));
    this->bus.connect(service, path, interfaceName, QStringLiteral("NotificationClosed"), this,
                      SLOT(onClosed(uint, uint)));
}

bool DesktopNotifier::available() const {
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(service);
    if (registered.isValid() && registered.value())
        return true;
    // A service the bus starts on the first call (as many notification daemons are) is there
    // as well.
    const QDBusReply<QStringList> startable = bus.interface()->activatableServiceNames();
    return startable.isValid() && startable.value().contains(service);
}

void DesktopNotifier::notify(const QString &summary, const QString &body,
                             const QStringList &actions, std::function<void(uint)> shown,
                             std::function<void(QString)> failed) {
    if (!bus.isConnected()) {
        failed(QStringLiteral("no session bus"));
        return;
    }
    // A service that reads markup in the text would take a schedule's "&" or "<" for markup,
    // and show the text broken or not at all: it is asked first, and the text escaped for it.
    const QDBusMessage capabilities = QDBusMessage::createMethodCall(
        service, path, interfaceName, QStringLiteral("GetCapabilities"));
    auto *asking = new QDBusPendingCallWatcher(bus.asyncCall(capabilities), this);
    connect(asking, &QDBusPendingCallWatcher::finished, this,
            [this, asking, summary, body, actions, shown = std::move(shown),
             failed = std::move(failed)]() mutable {
                asking->deleteLater();
                const QDBusPendingReply<QStringList> reply = *asking;
                if (reply.isError()) {
                    failed(reply.error().message());
                    return;
                }
                const bool markup = reply.value().contains(QStringLiteral("body-markup"));
                send(summary, markup ? body.toHtmlEscaped() : body, actions, std::move(shown),
                     std::move(failed));
            });
}

void DesktopNotifier::send(const QString &summary, const QString &body, const QStringList &actions,
                           std::function<void(uint)> shown, std::function<void(QString)> failed) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interfaceName, QStringLiteral("Notify"));
    // The icon by its theme name, as the package installs it; -1 leaves the time shown to
    // the desktop's own rule.
    call << QStringLiteral("Kelvara") << uint(0) << QStringLiteral("kelvara") << summary << body
         << actions << QVariantMap() << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [watcher, shown = std::move(shown), failed = std::move(failed)] {
                watcher->deleteLater();
                const QDBusPendingReply<uint> reply = *watcher;
                if (reply.isError())
                    failed(reply.error().message());
                else
                    shown(reply.value());
            });
}

void DesktopNotifier::onActionInvoked(uint id, const QString &key) {
    emit actionInvoked(id, key);
}

void DesktopNotifier::onClosed(uint id, uint) {
    emit closed(id);
}
