/*
 * Runs rigctld on a free loopback port and talks to it as a second client. start picks the port,
 * launches the daemon and polls until it accepts a connection. ask opens one socket on its first
 * call and keeps it for later calls. stop drops that socket before ending the daemon, and the
 * destructor calls stop.
 */
#include "dummyrig.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// Port 0 lets the system choose a free port; the probe closes when it goes out of scope, which
// frees the port for rigctld. A failure to listen gives 0, which start treats as no free port.
quint16 freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

DummyRig::~DummyRig() {
    stop();
}

bool DummyRig::start() {
    m_port = freePort();
    if (m_port == 0) {
        m_error = QStringLiteral("no free port");
        return false;
    }
    // The daemon's standard error goes to the test's own, so its messages show in the test output;
    // standard output stays with the QProcess.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("rigctld"),
                  {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-T"),
                   QStringLiteral("127.0.0.1"), QStringLiteral("-t"), QString::number(m_port)});
    if (!process.waitForStarted(10000)) {
        m_error = QStringLiteral("rigctld did not start: %1 (scripts/install-deps.sh installs it)")
                      .arg(process.errorString());
        return false;
    }
    // It listens a moment after it starts; a refused attempt is tried again until it does.
    const QDeadlineTimer deadline(10000);
    // Each try waits up to 1 s for the connection, then sleeps 10 ms. The loop stops early if
    // rigctld exits, and otherwise gives up after 10 s in all.
    while (!deadline.hasExpired() && process.state() == QProcess::Running) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (socket.waitForConnected(1000))
            return true;
        QThread::msleep(10);
    }
    m_error = QStringLiteral("rigctld does not accept connections on port %1").arg(m_port);
    return false;
}

void DummyRig::stop() {
    // The socket is dropped before the process ends, so rigctld sees its client leave first.
    other.reset();
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QByteArray DummyRig::ask(const QByteArray &commands, int lines) {
    if (!other) {
        other = std::make_unique<QTcpSocket>();
        other->connectToHost(QHostAddress::LocalHost, m_port);
        if (!other->waitForConnected(5000)) {
            other.reset();
            return "no connection";
        }
    }
    QTcpSocket &socket = *other;
    socket.write(commands);
    QList<QByteArray> answer;
    // Lines are collected until the requested number has come, across as many reads as that takes.
    // A 5 s wait with nothing new ends early with what was read, so fewer parts come back instead
    // of a hang. Two lines "a" and "b" give "a|b".
    while (answer.size() < lines) {
        while (answer.size() < lines && socket.canReadLine())
            answer << socket.readLine().trimmed();
        if (answer.size() < lines && !socket.waitForReadyRead(5000))
            break;
    }
    return answer.join('|');
}
