#include "minuteclock.h"

#include <QLocale>

namespace {

// The instant to its whole minute, in UTC.
QDateTime toMinute(const QDateTime &instant) {
    const QDateTime utc = instant.toUTC();
    return QDateTime(utc.date(), QTime(utc.time().hour(), utc.time().minute()), Qt::UTC);
}

} // namespace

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

QString MinuteClock::badge() const {
    if (live())
        return QString();
    const QLocale locale;
    //: A chosen time shown instead of the live one: "Sat 12 Dec, 18:00 UTC — not live".
    return tr("%1 %2, %3 UTC \u2014 not live")
        .arg(locale.dayName(chosen.date().dayOfWeek(), QLocale::ShortFormat),
             locale.toString(chosen.date(), QStringLiteral("d MMM")),
             chosen.toString(QStringLiteral("HH:mm")));
}

QString MinuteClock::shownText() const {
    return now().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

void MinuteClock::showTime(const QDateTime &utc) {
    if (!utc.isValid())
        return;
    const QDateTime minute = toMinute(utc);
    if (minute == chosen)
        return;
    const bool wasLive = live();
    chosen = minute;
    emit minuteChanged();
    if (wasLive)
        emit liveChanged();
}

bool MinuteClock::showText(const QString &text) {
    const QDateTime instant = readInstant(text);
    if (!instant.isValid())
        return false;
    showTime(instant);
    return true;
}

void MinuteClock::step(int minutes) {
    if (minutes == 0)
        return;
    const QDateTime from = toMinute(now());
    const qint64 minuteOfDay = from.time().hour() * 60 + from.time().minute();
    const qint64 size = qAbs(minutes);
    qint64 target = minutes > 0 ? (minuteOfDay / size + 1) * size
                                : (minuteOfDay + size - 1) / size * size - size;
    showTime(QDateTime(from.date(), QTime(0, 0), Qt::UTC).addSecs(target * 60));
}

void MinuteClock::stepDays(int days) {
    showTime(toMinute(now()).addDays(days));
}

void MinuteClock::showNow() {
    if (live())
        return;
    chosen = QDateTime();
    emit minuteChanged();
    emit liveChanged();
}

QDateTime MinuteClock::readInstant(const QString &text) {
    // The date and the time apart: read together they would be a local time, which a
    // daylight-saving gap can make invalid.
    const QString trimmed = text.trimmed();
    if (trimmed.size() != 16 ||
        (trimmed.at(10) != QLatin1Char(' ') && trimmed.at(10) != QLatin1Char('T')))
        return QDateTime();
    const QDate date = QDate::fromString(trimmed.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(trimmed.mid(11), QStringLiteral("HH:mm"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

void MinuteClock::setSource(std::function<QDateTime()> utcNow) {
    source = std::move(utcNow);
    if (live())
        emit minuteChanged();
}

void MinuteClock::start() {
    scheduleNextTick();
}

void MinuteClock::tick() {
    if (live())
        emit minuteChanged();
}

void MinuteClock::scheduleNextTick() {
    // Aimed a little past the turn, so that the time read then is already the new minute;
    // aimed anew each time, so that the ticks never drift. By the live time, whatever is shown.
    const QDateTime current = liveNow();
    const qint64 intoMinute = current.time().second() * 1000 + current.time().msec();
    timer.start(int(60000 - intoMinute + 20));
}
