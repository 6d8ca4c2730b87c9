#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A program of the test's own, started by it and ended with it.
class TestProcess {
public:
    ~TestProcess() { stop(); }
    bool start(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // Waits for the next line it writes (the first: what it says once it is ready); empty when
    // it ends or stays silent first.
    QByteArray nextLine(int timeout = 10000);
    void stop();

    QProcess process;
};

// What a desktop gives the application, of the test's own: an X display, a session bus that
// starts no service by itself (a missing service stays missing) and, when asked, the
// notification server dunst on both. Everything it started ends with it.
class DesktopSession {
public:
    ~DesktopSession() { stop(); }

    // Xvfb on the first of the display numbers first to last that is free, and the bus.
    bool start(int firstDisplay, int lastDisplay);
    QString error() const { return m_error; }
    void stop();

    QString display() const { return m_display; }
    QString busAddress() const { return m_busAddress; }
    // The test's own connection to the bus.
    QDBusConnection &bus() { return *m_bus; }
    // The environment of a program on this desktop, with HOME and the XDG folders in home.
    QProcessEnvironment environment(const QString &home) const;

    // Starts dunst and waits until it has taken the notification service.
    bool startDunst();
    void stopDunst() { dunst.stop(); }
    // What dunstctl prints for the arguments, or "failed: " and what it said.
    QByteArray dunstctl(const QStringList &arguments);
    // The summaries and bodies ("summary|body") of the notifications in dunst's history that
    // the application named sent, oldest first.
    QStringList history(const QString &application);

private:
    QTemporaryDir folder;
    TestProcess xserver;
    TestProcess busDaemon;
    TestProcess dunst;
    QString m_display;
    QString m_busAddress;
    QString m_connectionName;
    std::unique_ptr<QDBusConnection> m_bus;
    QString m_error;
};
