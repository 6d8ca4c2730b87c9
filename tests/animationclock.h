#pragma once

#include <QAnimationDriver>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QVariantAnimation>

// Runs the animations of the process, and the timers of its documents, which run on the same
// clock, a number of times faster than the wall clock: a page's transition, a fade or a
// notice's stay then take a fraction of their real time. Each still goes through its steps in
// order, so what a test sees at its end is what a user sees at theirs.
class AnimationClock : public QAnimationDriver {
public:
    explicit AnimationClock(qreal speed, QObject *parent = nullptr);

    // Drives the process's animations from now on.
    void install();

    qint64 elapsed() const override;

protected:
    void start() override;
    void stop() override;
    void timerEvent(QTimerEvent *event) override;

private:
    const qreal speed;
    QElapsedTimer wall;
    QBasicTimer ticks;
    // Keeps this clock running: with nothing but pauses to run (a notice's stay, a document's
    // timer), the framework would stop the clock and wait them out on the wall clock.
    QVariantAnimation pacer;
};
