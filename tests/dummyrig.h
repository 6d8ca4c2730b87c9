#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTcpSocket>

#include <memory>

// Hamlib's dummy rig behind a real rigctld on a free port of 127.0.0.1, started and stopped
// by the test (or the bench) that owns it.
class DummyRig {
public:
    DummyRig() = default;
    ~DummyRig();
    DummyRig(const DummyRig &) = delete;
    DummyRig &operator=(const DummyRig &) = delete;

    // Starts rigctld and returns once it accepts connections; false, with the reason in
    // error(), when it does not.
    bool start();
    void stop();
    quint16 port() const { return m_port; }
    QString error() const { return m_error; }

    // What another client of the receiver gets: sends the commands on a connection of its own
    // and returns the first lines of the answer, trimmed and joined by '|'. The connection is
    // kept: rigctld (Hamlib 4.5) can lose a connection that opens while another closes
    // ("fdopen: Bad file descriptor"), so the tests open and close as few as they can.
    QByteArray ask(const QByteArray &commands, int lines);

private:
    QProcess process;
    std::unique_ptr<QTcpSocket> other;
    quint16 m_port = 0;
    QString m_error;
};
