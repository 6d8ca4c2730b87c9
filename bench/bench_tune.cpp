// A Tune's round trip to a local rigctld (Hamlib's dummy rig), against the same two commands
// over a plain blocking socket, and what following the receiver costs the list when the
// frequency moves. Prints medians, 95th percentiles and maxima in milliseconds.
#include "benchsupport.h"
#include "dummyrig.h"
#include "modelstations.h"
#include "onairfiltermodel.h"
#include "rigcontrol.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>

#include <cstdio>

namespace {

using BenchSupport::Figures;

constexpr int rounds = 200;
// Found by bench_schedulereader --busiest.
const QDateTime busiestMinute(QDate(2026, 6, 6), QTime(11, 31), Qt::UTC);

void print(const char *what, Figures &figures) {
    std::printf("%-44s median %6.3f ms, 95th %6.3f ms, max %6.3f ms (%zu)\n", what,
                figures.median(), figures.percentile95(), figures.most(), figures.times.size());
}

// Frequencies a listener tunes to, one after the other.
double frequencyOf(int round) {
    static const double frequencies[] = {7780, 9420, 15140, 6010.5, 5025, 11760, 1386, 9710};
    return frequencies[round % 8];
}

} // namespace

int main(int argc, char *argv[]) {
    const BenchSupport::SeasonApplication application(argc, argv,
                                                      QStringLiteral(KELVARA_SEASON_FILE));

    DummyRig rig;
    if (!rig.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(rig.error()));
        return 1;
    }

    {
        // The baselines: the same receiver over a plain blocking socket, the frequency and the
        // mode set in one write, and one command after the other as the client does it.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, rig.port());
        socket.waitForConnected(5000);
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const auto exchange = [&socket](const QByteArray &commands, int lines) {
            socket.write(commands);
            while (lines > 0) {
                if (!socket.canReadLine() && !socket.waitForReadyRead(5000))
                    return false;
                while (socket.canReadLine()) {
                    socket.readLine();
                    --lines;
                }
            }
            return true;
        };
        Figures together;
        Figures apart;
        Figures frequencyAlone;
        for (int round = 0; round < rounds; ++round) {
            const QByteArray set = "F " + QByteArray::number(qint64(frequencyOf(round) * 1000));
            QElapsedTimer timer;
            timer.start();
            if (!exchange(set + "\nM AM 6000\n", 2))
                return 1;
            together.add(timer.nsecsElapsed() / 1e6);
            timer.restart();
            if (!exchange(set + "\n", 1) || !exchange("M AM 6000\n", 1))
                return 1;
            apart.add(timer.nsecsElapsed() / 1e6);
            timer.restart();
            if (!exchange(set + "\n", 1))
                return 1;
            frequencyAlone.add(timer.nsecsElapsed() / 1e6);
        }
        print("plain socket, F and M in one write", together);
        print("plain socket, F then M", apart);
        print("plain socket, F alone", frequencyAlone);
    }

    ModelStations model;
    model.setFixedTime(busiestMinute);
    model.updateModel(QString(), false);
    RigControl *receiver = model.receiver();
    receiver->setEnabled(true);
    receiver->setHost(QStringLiteral("127.0.0.1"));
    receiver->setPort(rig.port());
    QSignalSpy tuned(receiver, &RigControl::tuned);
    receiver->connectReceiver();
    QSignalSpy connected(receiver, &RigControl::connectedChanged);
    if (!receiver->connected() && !connected.wait(5000))
        return 1;

    const auto tuneAll = [&](const char *what) {
        Figures figures;
        for (int round = 0; round < rounds; ++round) {
            tuned.clear();
            QElapsedTimer timer;
            timer.start();
            receiver->tune(frequencyOf(round));
            if (!tuned.wait(5000))
                return;
            figures.add(timer.nsecsElapsed() / 1e6);
        }
        print(what, figures);
    };
    tuneAll("Tune, to the receiver's answer");

    // The list following the receiver: each new frequency filters the list again.
    OnAirFilterModel list;
    list.setSourceModel(&model);
    list.setFollowed(receiver);
    tuneAll("Tune, list following, to the answer");
    Figures refilter;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // The frequency known at once, as when a reading brings a new one.
        receiver->tune(frequencyOf(round));
        refilter.add(timer.nsecsElapsed() / 1e6);
        tuned.clear();
        tuned.wait(5000);
    }
    print("the list filtered for a new frequency", refilter);
    std::printf("rows on the list: %d, following %s: %d\n", model.rowCount(),
                qPrintable(receiver->frequencyText()), list.rowCount());
    return 0;
}
