#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

// The receiver, spoken to in Hamlib's rigctl text protocol over TCP (rigctld, Gqrx, the
// rigctl servers of SDR programs). Everything is asynchronous: a command is queued and its
// answer arrives later, so the window never waits on the radio. A failure of any kind ends
// in one short notice for everything that was waiting, never one per command, and stops the
// reading of the frequency until the user asks for the receiver again.
class RigControl : public QObject {
    Q_OBJECT
    // The settings: whether a receiver is used at all, where it listens, the mode a Tune sets.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY settingsChanged)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY settingsChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY settingsChanged)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY settingsChanged)
    // The modes offered: Hamlib's names; "" keeps the receiver's mode and sets only the frequency.
    Q_PROPERTY(QStringList modes READ modes CONSTANT)
    // The mode by its place among modes.
    Q_PROPERTY(int modeIndex READ modeIndex WRITE setModeIndex NOTIFY settingsChanged)
    // Whether the connection is up; while it is, the frequency is read once a second.
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    // The receiver's frequency as last read, in kHz; 0 while unknown.
    Q_PROPERTY(double frequencyKhz READ frequencyKhz NOTIFY frequencyChanged)
    // "7 780 kHz" style text of the frequency for the header; empty while unknown.
    Q_PROPERTY(QString frequencyText READ frequencyText NOTIFY frequencyChanged)
public:
    static constexpr int defaultPort = 4532;
    // How long the receiver may take to answer one command (and to accept the connection).
    static constexpr int answerTimeoutMs = 3000;
    static constexpr int readIntervalMs = 1000;
    // The passband set with AM: wide enough for a broadcast's audio, narrow enough for the
    // 5 kHz spacing of the shortwave bands.
    static constexpr int broadcastPassbandHz = 6000;

    explicit RigControl(QObject *parent = nullptr);
    ~RigControl() override;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    QString host() const { return m_host; }
    void setHost(const QString &host);
    int port() const { return m_port; }
    void setPort(int port);
    QString mode() const { return m_mode; }
    void setMode(const QString &mode);
    static QStringList modes();
    int modeIndex() const { return modes().indexOf(m_mode); }
    void setModeIndex(int index) { setMode(modes().value(index, m_mode)); }
    bool connected() const;
    double frequencyKhz() const { return m_frequencyKhz; }
    QString frequencyText() const;
    // "127.0.0.1:4532", as the messages name the receiver.
    QString address() const;

    // Sends the frequency and, unless the mode is left to the receiver, the mode with its
    // passband. tuned() follows once the receiver has taken all of it.
    Q_INVOKABLE void tune(double frequencyKhz);
    // Connects, so that the frequency is read; nothing when connected or on its way.
    Q_INVOKABLE void connectReceiver();
    Q_INVOKABLE void disconnectReceiver();

    // Tests shorten the waits.
    void setAnswerTimeout(int milliseconds) { m_answerTimeout = milliseconds; }
    void setReadInterval(int milliseconds) { readTimer.setInterval(milliseconds); }

signals:
    void settingsChanged();
    void connectedChanged();
    void frequencyChanged();
    void tuned(double frequencyKhz);
    // A short text for the user: why the receiver did not do what was asked.
    void notice(QString text);

private:
    enum class Kind { Set, ReadFrequency, ReadMode };
    struct Command {
        Command() = default;
        Command(QByteArray line, Kind kind, QString what, double tunedKhz, quint64 tune)
            : line(std::move(line))
            , kind(kind)
            , what(std::move(what))
            , tunedKhz(tunedKhz)
            , tune(tune) {}

        QByteArray line;
        Kind kind = Kind::Set;
        // What a refusal of it is called in the message.
        QString what;
        // The tune this command ends, in kHz; 0 for none.
        double tunedKhz = 0;
        // The Tune it belongs to: one refusal is told for all of it.
        quint64 tune = 0;
        // A reading of the mode: the mode and passband wanted, and the lines read so far.
        QByteArray wantedMode;
        int wantedPassband = 0;
        QList<QByteArray> answer;
    };

    void send(Command command);
    void writeWaiting();
    void readAnswers();
    void answered(const QByteArray &line);
    void fail(const QString &text);
    void onSocketError(QAbstractSocket::SocketError error);
    void onStateChanged();
    void readFrequency();
    // The command that sets the mode a reading found otherwise.
    Command setMode(const Command &reading) const;
    void armTimeout();

    bool m_enabled;
    QString m_host;
    int m_port;
    QString m_mode;
    double m_frequencyKhz = 0;
    QTcpSocket socket;
    // The command written and waiting for its answer (one at most), and those to write next.
    QList<Command> inFlight;
    QList<Command> waiting;
    QTimer answerTimer;
    QTimer readTimer;
    int m_answerTimeout = answerTimeoutMs;
    bool wasConnected = false;
    // A failure already told, whose socket's last signals must stay quiet.
    bool failing = false;
    quint64 lastTune = 0;
    quint64 refusedTune = 0;
};
