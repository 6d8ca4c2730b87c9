/*
 * Drives animations on a scaled clock: elapsed reports wall time multiplied by speed, and a 16 ms
 * precise timer calls advance while the driver runs.
 */
#include "animationclock.h"

#include <QTimerEvent>

AnimationClock::AnimationClock(qreal speed, QObject *parent)
    : QAnimationDriver(parent)
    , speed(speed) {
    pacer.setStartValue(0);
    pacer.setEndValue(1);
    pacer.setDuration(1000);
    pacer.setLoopCount(-1);
}

void AnimationClock::install() {
    QAnimationDriver::install();
    pacer.start();
}

qint64 AnimationClock::elapsed() const {
    // Before the first start the clock reads 0; at speed 10, 50 ms of wall time read as 500.
    return wall.isValid() ? qint64(wall.elapsed() * speed) : 0;
}

void AnimationClock::start() {
    wall.start();
    // As often as a screen's frames.
    ticks.start(16, Qt::PreciseTimer, this);
    QAnimationDriver::start();
}

void AnimationClock::stop() {
    ticks.stop();
    QAnimationDriver::stop();
}

void AnimationClock::timerEvent(QTimerEvent *event) {
    if (event->timerId() == ticks.timerId())
        advance();
    else
        QAnimationDriver::timerEvent(event);
}
