#include "rigcontrol.h"

#include "settingsstore.h"

#include <cmath>

namespace {

const QString enabledKey = QStringLiteral("receiver_enabled");
const QString hostKey = QStringLiteral("receiver_host");
const QString portKey = QStringLiteral("receiver_port");
const QString modeKey = QStringLiteral("receiver_mode");
const QString defaultHost = QStringLiteral("127.0.0.1");
const QString defaultMode = QStringLiteral("AM");

// A line longer than this is no answer of the protocol: the peer is something else.
constexpr int longestAnswer = 256;

int passbandOf(const QString &mode) {
    return mode == QLatin1String("AM") || mode == QLatin1String("SAM")
               ? RigControl::broadcastPassbandHz
               : 0; // the receiver's own default for the mode
}

} // namespace

RigControl::RigControl(QObject *parent)
    : QObject(parent)
    , m_enabled(readSettings(enabledKey, false).toBool())
    , m_host(readSettings(hostKey, defaultHost).toString())
    , m_port(readSettings(portKey, defaultPort).toInt())
    , m_mode(readSettings(modeKey, defaultMode).toString()) {
    if (m_port <= 0 || m_port > 65535)
        m_port = defaultPort;
    if (!modes().contains(m_mode))
        m_mode = defaultMode;
    answerTimer.setSingleShot(true);
    connect(&answerTimer, &QTimer::timeout, this,
            [this] { fail(tr("Receiver at %1 did not answer").arg(address())); });
    readTimer.setInterval(readIntervalMs);
    connect(&readTimer, &QTimer::timeout, this, &RigControl::readFrequency);
    connect(&socket, &QTcpSocket::connected, this, [this] {
        // Each command is a few bytes that the receiver should have at once.
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        writeWaiting();
    });
    connect(&socket, &QTcpSocket::readyRead, this, &RigControl::readAnswers);
    connect(&socket, &QAbstractSocket::errorOccurred, this, &RigControl::onSocketError);
    connect(&socket, &QAbstractSocket::stateChanged, this, &RigControl::onStateChanged);
}

RigControl::~RigControl() {
    socket.disconnect(this);
    socket.abort();
}

void RigControl::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    writeSettings(enabledKey, enabled);
    if (!enabled)
        disconnectReceiver();
    emit settingsChanged();
}

void RigControl::setHost(const QString &host) {
    const QString trimmed = host.trimmed();
    if (trimmed == m_host || trimmed.isEmpty())
        return;
    m_host = trimmed;
    writeSettings(hostKey, trimmed);
    // The next command goes to the new place.
    disconnectReceiver();
    emit settingsChanged();
}

void RigControl::setPort(int port) {
    if (port == m_port || port <= 0 || port > 65535)
        return;
    m_port = port;
    writeSettings(portKey, port);
    disconnectReceiver();
    emit settingsChanged();
}

void RigControl::setMode(const QString &mode) {
    if (mode == m_mode || !modes().contains(mode))
        return;
    m_mode = mode;
    writeSettings(modeKey, mode);
    emit settingsChanged();
}

QStringList RigControl::modes() {
    return {QStringLiteral("AM"), QStringLiteral("SAM"), QStringLiteral("USB"),
            QStringLiteral("LSB"), QString()};
}

bool RigControl::connected() const {
    return socket.state() == QAbstractSocket::ConnectedState;
}

QString RigControl::frequencyText() const {
    if (m_frequencyKhz <= 0)
        return QString();
    const bool whole = std::abs(m_frequencyKhz - std::round(m_frequencyKhz)) < 0.05;
    // Written as the schedule writes frequencies, "7780" and "6010.5".
    return tr("%1 kHz").arg(QString::number(m_frequencyKhz, 'f', whole ? 0 : 1));
}

QString RigControl::address() const {
    return QStringLiteral("%1:%2").arg(m_host).arg(m_port);
}

void RigControl::tune(double frequencyKhz) {
    if (!m_enabled) {
        emit notice(tr("No receiver is set up: turn it on in the settings"));
        return;
    }
    if (!(frequencyKhz > 0) || frequencyKhz > 1e7) {
        emit notice(tr("No frequency to tune to"));
        return;
    }
    const qint64 hz = std::llround(frequencyKhz * 1000);
    const bool withMode = !m_mode.isEmpty();
    ++lastTune;
    send(Command{"F " + QByteArray::number(hz) + '\n', Kind::Set,
                 tr("the frequency %1 kHz").arg(frequencyKhz), withMode ? 0 : frequencyKhz,
                 lastTune});
    if (withMode) {
        // Setting a mode takes a receiver as long as a frequency, and relays click in some; it
        // is read first (at no cost) and set only when it differs.
        Command readMode{"m\n", Kind::ReadMode, tr("the reading of the mode"), frequencyKhz,
                         lastTune};
        readMode.wantedMode = m_mode.toLatin1();
        readMode.wantedPassband = passbandOf(m_mode);
        send(readMode);
    }
    // What the receiver is tuned to is known at once, not only at the next reading.
    if (m_frequencyKhz != hz / 1000.0) {
        m_frequencyKhz = hz / 1000.0;
        emit frequencyChanged();
    }
}

void RigControl::connectReceiver() {
    if (!m_enabled || socket.state() != QAbstractSocket::UnconnectedState)
        return;
    failing = false;
    socket.connectToHost(m_host, quint16(m_port));
    armTimeout();
}

void RigControl::disconnectReceiver() {
    inFlight.clear();
    waiting.clear();
    answerTimer.stop();
    failing = true;
    socket.abort();
    failing = false;
    if (m_frequencyKhz != 0) {
        m_frequencyKhz = 0;
        emit frequencyChanged();
    }
}

void RigControl::send(Command command) {
    waiting.append(std::move(command));
    if (connected())
        writeWaiting();
    else
        connectReceiver();
}

void RigControl::writeWaiting() {
    // One command at a time, as the servers read them: rigctld takes a second line that came
    // with the first only after a pause of its own, which doubled a Tune's time.
    if (waiting.isEmpty() || !inFlight.isEmpty() || !connected())
        return;
    inFlight.append(waiting.takeFirst());
    socket.write(inFlight.last().line);
    armTimeout();
}

void RigControl::armTimeout() {
    answerTimer.start(m_answerTimeout);
}

void RigControl::readAnswers() {
    while (socket.canReadLine()) {
        const QByteArray line = socket.readLine(longestAnswer + 2).trimmed();
        if (inFlight.isEmpty())
            continue; // nothing asked: a peer that talks by itself is ignored
        answered(line);
        if (failing)
            return;
    }
    if (socket.bytesAvailable() > longestAnswer)
        fail(tr("Receiver at %1 gave an answer that is not rigctl").arg(address()));
}

void RigControl::answered(const QByteArray &line) {
    // Every command of the protocol ends in "RPRT n" when it fails; a set command also when it
    // succeeds. A reading ends in its value instead: the mode's in two lines.
    if (inFlight.first().kind == Kind::ReadMode && !line.startsWith("RPRT ")) {
        Command &reading = inFlight.first();
        reading.answer << line;
        if (reading.answer.size() < 2) {
            armTimeout();
            return;
        }
    }
    Command command = inFlight.takeFirst();
    if (line.startsWith("RPRT ")) {
        bool isNumber = false;
        const int code = line.mid(5).toInt(&isNumber);
        if (!isNumber) {
            fail(tr("Receiver at %1 gave an answer that is not rigctl").arg(address()));
            return;
        }
        if (code < 0 && command.kind == Kind::ReadFrequency) {
            // A receiver that cannot tell its frequency is not asked every second.
            readTimer.stop();
        } else if (code < 0 && command.kind == Kind::ReadMode) {
            // One that cannot tell its mode is told it.
            waiting.prepend(setMode(command));
        } else if (code < 0) {
            // The connection stands and what else was asked goes on. Clicks made before the
            // refusal came are told with it, once.
            if (command.tune > refusedTune)
                emit notice(tr("Receiver at %1 refused %2 (error %3)")
                                .arg(address(), command.what)
                                .arg(code));
            refusedTune = lastTune;
        } else if (command.tunedKhz > 0 && command.tune > refusedTune) {
            emit tuned(command.tunedKhz);
        }
    } else if (command.kind == Kind::ReadMode) {
        bool isNumber = false;
        const int passband = command.answer.at(1).toInt(&isNumber);
        const bool same = command.answer.at(0) == command.wantedMode &&
                          (command.wantedPassband == 0 || passband == command.wantedPassband);
        if (!isNumber) {
            fail(tr("Receiver at %1 gave an answer that is not rigctl").arg(address()));
            return;
        }
        if (!same)
            waiting.prepend(setMode(command));
        else if (command.tune > refusedTune)
            emit tuned(command.tunedKhz);
    } else if (command.kind == Kind::ReadFrequency) {
        bool isNumber = false;
        const double hz = line.toDouble(&isNumber);
        if (!isNumber || hz < 0) {
            fail(tr("Receiver at %1 gave an answer that is not rigctl").arg(address()));
            return;
        }
        if (hz / 1000.0 != m_frequencyKhz) {
            m_frequencyKhz = hz / 1000.0;
            emit frequencyChanged();
        }
    } else {
        fail(tr("Receiver at %1 gave an answer that is not rigctl").arg(address()));
        return;
    }
    answerTimer.stop();
    writeWaiting();
}

RigControl::Command RigControl::setMode(const Command &reading) const {
    return Command{"M " + reading.wantedMode + ' ' + QByteArray::number(reading.wantedPassband) +
                       '\n',
                   Kind::Set, tr("the mode %1").arg(QString::fromLatin1(reading.wantedMode)),
                   reading.tunedKhz, reading.tune};
}

void RigControl::readFrequency() {
    // One reading at a time: a slow receiver is not asked faster than it answers.
    for (const QList<Command> *commands : {&inFlight, &waiting}) {
        for (const Command &command : *commands) {
            if (command.kind == Kind::ReadFrequency)
                return;
        }
    }
    if (connected())
        send(Command{"f\n", Kind::ReadFrequency, tr("the reading of the frequency"), 0, 0});
}

void RigControl::fail(const QString &text) {
    if (failing)
        return;
    inFlight.clear();
    waiting.clear();
    answerTimer.stop();
    failing = true;
    socket.abort();
    if (m_frequencyKhz != 0) {
        m_frequencyKhz = 0;
        emit frequencyChanged();
    }
    emit notice(text);
}

void RigControl::onSocketError(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        fail(tr("Receiver at %1 refused the connection").arg(address()));
        break;
    case QAbstractSocket::HostNotFoundError:
        fail(tr("Receiver at %1: no such host").arg(address()));
        break;
    case QAbstractSocket::RemoteHostClosedError:
        fail(tr("Receiver at %1 closed the connection").arg(address()));
        break;
    case QAbstractSocket::SocketTimeoutError:
        fail(tr("Receiver at %1 did not answer").arg(address()));
        break;
    default:
        fail(tr("Receiver at %1: %2").arg(address(), socket.errorString()));
        break;
    }
}

void RigControl::onStateChanged() {
    const bool now = connected();
    if (now == wasConnected)
        return;
    wasConnected = now;
    if (now) {
        failing = false;
        readTimer.start();
        readFrequency();
    } else {
        readTimer.stop();
        // A receiver that goes away with nothing asked of it is told as well: the header's
        // frequency leaves, and the user should know why.
        if (!failing)
            fail(tr("Receiver at %1 closed the connection").arg(address()));
    }
    emit connectedChanged();
}
