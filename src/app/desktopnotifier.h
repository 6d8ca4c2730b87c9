#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The desktop's notification service, org.freedesktop.Notifications, on a D-Bus connection:
// the session bus for the product, a private bus for tests. Every call is asynchronous.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    static const QString service;

    explicit DesktopNotifier(QObject *parent = nullptr);
    DesktopNotifier(const QDBusConnection &bus, QObject *parent = nullptr);

    // Whether a notification can be sent now: the bus is there and the service has an owner,
    // or the bus starts one. Asked of the bus daemon, which answers at once.
    bool available() const;

    // Sends one notification; actions are pairs of a key and its label. The body is plain
    // text, escaped for a service that reads markup. shown gets the id the service gave it,
    // failed the service's error.
    void notify(const QString &summary, const QString &body, const QStringList &actions,
                std::function<void(uint)> shown, std::function<void(QString)> failed);

signals:
    // The user chose the action key of the notification id.
    void actionInvoked(uint id, const QString &key);
    void closed(uint id);

private slots:
    void onActionInvoked(uint id, const QString &key);
    void onClosed(uint id, uint reason);

private:
    void send(const QString &summary, const QString &body, const QStringList &actions,
              std::function<void(uint)> shown, std::function<void(QString)> failed);

    QDBusConnection bus;
};
