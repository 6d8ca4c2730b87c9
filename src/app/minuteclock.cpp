#include "minuteclock.h"

MinuteClock::MinuteClock(QObject *parent)
    : QObject(parent) {
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, [this] {
        scheduleNextTick();
        tick();
    });
}

QString MinuteClock::utcTime() const {
    return now().toUTC().toString(QStringLiteral("HH:mm")) + QStringLiteral(" UTC");
}

void MinuteClock::setSource(std::function<QDateTime()> utcNow) {
    source = std::move(utcNow);
    emit minuteChanged();
}

void MinuteClock::start() {
    scheduleNextTick();
}

void MinuteClock::tick() {
    emit minuteChanged();
}

void MinuteClock::scheduleNextTick() {
    // Aimed a little past the turn, so that the time read then is already the new minute;
    // aimed anew each time, so that the ticks never drift.
    const QDateTime current = now();
    const qint64 intoMinute = current.time().second() * 1000 + current.time().msec();
    timer.start(int(60000 - intoMinute + 20));
}
