/*
 * Tests RigControl, a client that connects over TCP to a receiver, tunes it and polls its
 * frequency. It runs against two kinds of peer: DummyRig, which answers commands like a receiver
 * and can be queried directly with ask(), and LineServer, which records lines and gives one fixed
 * reply or none, to bring about each failure. One RigControl lives across all cases, so init()
 * puts back every setting a case may change. Notices, the tuned signal and connected() are watched
 * with QSignalSpy, and one case checks that OnAirFilterModel narrows the station list to the
 * frequency the receiver reports.
 */
#include "dummyrig.h"
#include "modelstations.h"
#include "onairfiltermodel.h"
#include "rigcontrol.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace {

// Holds the handler that initTestCase replaced, so quiet can pass fatal messages on and
// cleanupTestCase can put it back.
QtMessageHandler previousHandler = nullptr;

// The client's log lines are not this test's; a fatal one still ends it with its reason.
void quiet(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg && previousHandler)
        previousHandler(type, context, text);
}

// A peer on 127.0.0.1 that accepts and answers every line it gets with the same reply, or,
// with no reply, says nothing at all.
class LineServer : public QObject {
public:
    // A reply is written once per complete line, so two lines arriving in one read get two
    // replies; a line without its newline stays buffered in the socket until the rest comes.
    explicit LineServer(const QByteArray &reply)
        : reply(reply) {
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            // Several connections may queue before the handler runs, so it takes every pending
            // one, not just the first.
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                // The socket is both sender and context, so the lambda goes away with the socket;
                // sockets from nextPendingConnection are children of the server and are destroyed
                // with it.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    while (socket->canReadLine()) {
                        // Trimmed, so a command is stored as "F 7780000" without its newline, the
                        // form failureIsToldOnce compares.
                        lines << socket->readLine().trimmed();
                        if (!this->reply.isEmpty())
                            socket->write(this->reply);
                    }
                });
            }
        });
        // Port 0 lets the system pick a free port, which port() then reads; the result of listen
        // is not checked.
        server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return server.serverPort(); }

    QTcpServer server;
    QByteArray reply;
    // Every line received, from all connections, in arrival order.
    QList<QByteArray> lines;
};

// Reads FrequencyRole from column 0 of each row in the model's row order, giving the list
// followsTheKnob compares.
QStringList frequencies(const QAbstractItemModel &model) {
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(ModelStations::FrequencyRole).toString();
    return values;
}

} // namespace

class TestRigControl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void tuneSetsFrequencyAndMode_data();
    void tuneSetsFrequencyAndMode();
    void failureIsToldOnce_data();
    void failureIsToldOnce();
    void receiverStoppedWhileConnected();
    void followsTheKnob();
    void settingsAreKept();

private:
    DummyRig rig;
    // Made on the first init and reset in cleanupTestCase before rig.stop(), so the client is gone
    // before its peer stops.
    std::unique_ptr<RigControl> receiver;
};

void TestRigControl::initTestCase() {
    previousHandler = qInstallMessageHandler(quiet);
    QVERIFY2(rig.start(), qPrintable(rig.error()));
    // QFile::copy does not overwrite, so any earlier database is removed first; the folder is made
    // in case it is missing.
    QDir().mkpath(QFileInfo(UpdateDatabase::databasePath()).absolutePath());
    QFile::remove(UpdateDatabase::databasePath());
    QVERIFY(QFile::copy(TestSupport::dataPath("sked-a26.csv"), UpdateDatabase::databasePath()));
}

void TestRigControl::cleanupTestCase() {
    receiver.reset();
    rig.stop();
    qInstallMessageHandler(previousHandler);
}

void TestRigControl::init() {
    // One receiver for all, whose connection stays up from one case to the next (see DummyRig).
    if (!receiver)
        receiver = std::make_unique<RigControl>();
    // Cases change the port, answer timeout, read interval and mode of the shared receiver, so
    // each is reset here before every case.
    receiver->setAnswerTimeout(RigControl::answerTimeoutMs);
    receiver->setReadInterval(RigControl::readIntervalMs);
    receiver->setEnabled(true);
    receiver->setHost(QStringLiteral("127.0.0.1"));
    receiver->setPort(rig.port());
    receiver->setMode(QStringLiteral("AM"));
}

void TestRigControl::tuneSetsFrequencyAndMode_data() {
    // "before" is the argument of the M command that sets the rig's starting mode; "frequency" is
    // the rig's answer to f, in Hz; "modeAnswer" is the start of what ask returns for the two-line
    // m answer.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<double>("khz");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<QByteArray>("modeAnswer");

    // 7780.0 kHz times 1000 gives the 7780000 Hz the rig must report.
    QTest::newRow("AM with the broadcast passband")
        << QByteArray("LSB 0") << 7780.0 << "AM" << QByteArray("7780000") << QByteArray("AM|6000");
    // 6010.5 kHz must reach the rig as 6010500 Hz, so the fraction is not dropped on the way.
    QTest::newRow("a fraction of a kHz")
        << QByteArray("LSB 0") << 6010.5 << "AM" << QByteArray("6010500") << QByteArray("AM|6000");
    // The mode is read first and set only when it differs: the passband counts too.
    QTest::newRow("AM with another passband") << QByteArray("AM 9000") << 9420.0 << "AM"
                                              << QByteArray("9420000") << QByteArray("AM|6000");
    // Mode and passband already match, so the end state equals the one reached when they had to be
    // set.
    QTest::newRow("AM already") << QByteArray("AM 6000") << 9420.0 << "AM" << QByteArray("9420000")
                                << QByteArray("AM|6000");
    // For USB only the mode name is checked, not a passband.
    QTest::newRow("another mode") << QByteArray("LSB 0") << 15140.0 << "USB"
                                  << QByteArray("15140000") << QByteArray("USB");
    // A Tune without a mode leaves the receiver's.
    QTest::newRow("the receiver's own mode")
        << QByteArray("LSB 0") << 9420.0 << "" << QByteArray("9420000") << QByteArray("LSB");
}

void TestRigControl::tuneSetsFrequencyAndMode() {
    QFETCH(QByteArray, before);
    QFETCH(double, khz);
    QFETCH(QString, mode);
    QFETCH(QByteArray, frequency);
    QFETCH(QByteArray, modeAnswer);

    // The starting mode is set on the rig directly, past the client; RPRT 0 is its answer on
    // success.
    QCOMPARE(rig.ask("M " + before + "\n", 1), QByteArray("RPRT 0"));
    receiver->setMode(mode);
    QCOMPARE(receiver->mode(), mode);
    // Both spies exist before tune, so no emission is missed.
    QSignalSpy tuned(receiver.get(), &RigControl::tuned);
    QSignalSpy notices(receiver.get(), &RigControl::notice);
    receiver->tune(khz);
    QVERIFY(tuned.wait());
    QCOMPARE(tuned.takeFirst().at(0).toDouble(), khz);

    // Reading the rig directly shows what the client really sent, not what it believes.
    QCOMPARE(rig.ask("f\n", 1), frequency);
    QVERIFY(rig.ask("m\n", 2).startsWith(modeAnswer));
    QVERIFY(receiver->connected());
    QCOMPARE(notices.count(), 0);
}

void TestRigControl::failureIsToldOnce_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("message");

    // The server is closed after its port is taken, so the connection is refused.
    QTest::newRow("nothing listening")
        << QByteArray() << false << "Receiver at 127.0.0.1:%1 refused the connection";
    // An empty reply keeps LineServer silent, so the answer timeout ends the attempt.
    QTest::newRow("accepts and never answers")
        << QByteArray() << true << "Receiver at 127.0.0.1:%1 did not answer";
    // The error number in the reply is carried into the message as written.
    QTest::newRow("refuses the command") << QByteArray("RPRT -11\n") << true
                                         << "Receiver at 127.0.0.1:%1 refused the frequency "
                                            "7780 kHz (error -11)";
    QTest::newRow("speaks another protocol")
        << QByteArray("HTTP/1.1 400 Bad Request\r\n") << true
        << "Receiver at 127.0.0.1:%1 gave an answer that is not rigctl";
}

void TestRigControl::failureIsToldOnce() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, listening);
    QFETCH(QString, message);

    LineServer server(reply);
    quint16 port = server.port();
    if (!listening) {
        server.server.close();
        // The port of a server that stopped: nothing takes it meanwhile on 127.0.0.1.
    }
    receiver->setPort(port);
    // 300 ms keeps the silent-server case short.
    receiver->setAnswerTimeout(300);
    QSignalSpy notices(receiver.get(), &RigControl::notice);
    QSignalSpy tuned(receiver.get(), &RigControl::tuned);

    // Clicks faster than the receiver answers: the window goes on meanwhile, and is told once.
    bool loopRan = false;
    // A zero-delay timer fires only once control returns to an event loop; with no notice yet
    // after the three tune calls, this shows the failure is reported later, not inside tune.
    QTimer::singleShot(0, this, [&loopRan] { loopRan = true; });
    receiver->tune(7780);
    receiver->tune(7780);
    receiver->tune(9420);
    QCOMPARE(notices.count(), 0);
    // One notice is expected for three tune calls, two of them for the same frequency.
    QVERIFY(notices.wait());
    QVERIFY(loopRan);
    TestSupport::settle();
    // Settling lets any further notice arrive before counting, so a second report would show here.
    QCOMPARE(notices.count(), 1);
    // %1 becomes the port the receiver was pointed at.
    QCOMPARE(notices.at(0).at(0).toString(), message.arg(port));
    QCOMPARE(tuned.count(), 0);
    // On a refusal the server saw the first command, 7780 kHz as "F 7780000", and the connection
    // stays; every other failure drops it and forgets the frequency.
    if (reply.startsWith("RPRT")) {
        // A refusal leaves the connection for the next command.
        QCOMPARE(server.lines.first(), QByteArray("F 7780000"));
        QVERIFY(receiver->connected());
    } else {
        QVERIFY(!receiver->connected());
        QCOMPARE(receiver->frequencyKhz(), 0.0);
    }

    // The next Tune tries again, and is told again.
    receiver->tune(6010);
    QVERIFY(notices.wait());
    TestSupport::settle();
    QCOMPARE(notices.count(), 2);
}

void TestRigControl::receiverStoppedWhileConnected() {
    // A rig of its own, so stopping it leaves the shared rig for later cases.
    DummyRig other;
    QVERIFY2(other.start(), qPrintable(other.error()));
    receiver->setPort(other.port());
    // Polling every 20 ms notices both the frequency and the closed connection quickly.
    receiver->setReadInterval(20);
    QSignalSpy notices(receiver.get(), &RigControl::notice);
    receiver->connectReceiver();
    // Waits until a poll has reported a frequency, so the connection is surely up before the peer
    // stops.
    QVERIFY(TestSupport::waitUntil(receiver.get(), &RigControl::frequencyChanged,
                                   [this] { return receiver->frequencyKhz() > 0; }));
    other.stop();
    QVERIFY(notices.wait());
    TestSupport::settle();
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.at(0).at(0).toString(),
             QStringLiteral("Receiver at 127.0.0.1:%1 closed the connection").arg(other.port()));
    QVERIFY(!receiver->connected());
    // A dropped connection also clears the frequency text.
    QCOMPARE(receiver->frequencyText(), QString());
}

void TestRigControl::followsTheKnob() {
    ModelStations stations;
    // A fixed clock gives the same on-air list on every run.
    stations.setFixedTime(QDateTime(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC));
    // The model owns its own RigControl, set up here apart from the shared receiver.
    RigControl *radio = stations.receiver();
    radio->setEnabled(true);
    radio->setHost(QStringLiteral("127.0.0.1"));
    radio->setPort(rig.port());
    radio->setReadInterval(20);
    OnAirFilterModel list;
    list.setSourceModel(&stations);
    stations.updateModel(QString(), false);
    const int everything = list.rowCount();
    QVERIFY(everything > 100);

    list.setFollowed(radio);
    QCOMPARE(list.rowCount(), everything); // nothing known yet, nothing narrowed
    radio->connectReceiver();
    QVERIFY(TestSupport::waitUntil(radio, &RigControl::connectedChanged,
                                   [radio] { return radio->connected(); }));

    // Another program turns the knob; the list names what is on the air there.
    QCOMPARE(rig.ask("F 9421000\n", 1), QByteArray("RPRT 0"));
    // The client learns the new frequency only by polling.
    QVERIFY(TestSupport::waitUntil(radio, &RigControl::frequencyChanged,
                                   [radio] { return radio->frequencyKhz() == 9421; }));
    QCOMPARE(radio->frequencyText(), QStringLiteral("9421 kHz"));
    // At 9421 kHz only rows close to the tuned frequency remain, in the model's order.
    QCOMPARE(frequencies(list), (QStringList{"9425", "9420", "9420"}));

    // Outside the bands too, whatever the setting.
    QVERIFY(!stations.includeOtherBands());
    QCOMPARE(rig.ask("F 5025000\n", 1), QByteArray("RPRT 0"));
    QVERIFY(TestSupport::waitUntil(radio, &RigControl::frequencyChanged,
                                   [radio] { return radio->frequencyKhz() == 5025; }));
    QCOMPARE(frequencies(list), QStringList{"5025"});

    // Not following gives the whole list back.
    list.setFollowed(nullptr);
    QCOMPARE(list.rowCount(), everything);
}

void TestRigControl::settingsAreKept() {
    // Leading and trailing blanks are trimmed from the host.
    receiver->setHost(QStringLiteral("  radio.local "));
    receiver->setPort(4533);
    receiver->setMode(QStringLiteral("SAM"));
    // 70000 does not fit a port and the mode is unknown; both are rejected and the earlier values
    // kept.
    receiver->setPort(70000);
    receiver->setMode(QStringLiteral("WFM-nonsense"));
    // A new object reads the same values, so they outlive the object that set them.
    RigControl again;
    QVERIFY(again.enabled());
    QCOMPARE(again.host(), QStringLiteral("radio.local"));
    QCOMPARE(again.port(), 4533);
    QCOMPARE(again.mode(), QStringLiteral("SAM"));
    QCOMPARE(again.address(), QStringLiteral("radio.local:4533"));
    // Off, it sends nothing at all.
    receiver->setEnabled(false);
    QSignalSpy changed(receiver.get(), &RigControl::frequencyChanged);
    // Disabled, tune neither connects nor changes the frequency.
    receiver->tune(7780);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(receiver->connected(), false);
}

KELVARA_TEST_MAIN(TestRigControl)
#include "tst_rigcontrol.moc"
