#include "minuteclock.h"

#include "localtimetext.h"
#include "settingsstore.h"

#include <QLocale>

namespace {

// The instant to its whole minute, in UTC.
QDateTime toMinute(const QDateTime &instant) {
    const QDateTime utc = instant.toUTC();
    return QDateTime(utc.date(), QTime(utc.time().hour(), utc.time().minute()), Qt::UTC);
}

} // namespace

const QString MinuteClock::showLocalKey = QStringLiteral("show_local_time");

MinuteClock::MinuteClock(QObject *parent)
    : QObject(parent)
    , m_showLocal(readSettings(showLocalKey, false).toBool()) {
    // Every local text follows the shown minute; nobody asks for them while they are hidden.
    connect(this, &MinuteClock::minuteChanged, this, [this] {
        if (m_showLocal)
            emit localChanged();
    });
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

void MinuteClock::setShowLocal(bool show) {
    if (show == m_showLocal)
        return;
    m_showLocal = show;
    writeSettings(showLocalKey, show);
    emit localChanged();
}

QString MinuteClock::localTime() const {
    if (!m_showLocal)
        return QString();
    //: A time on the listener's own clock, beside UTC: "15:05 local", "Sun 01:05 local".
    return tr("%1 local").arg(LocalTimeText::at(now(), zone));
}

QString MinuteClock::localBadge() const {
    if (!m_showLocal || live())
        return QString();
    const QDateTime local = chosen.toTimeZone(zone);
    const QLocale locale;
    //: The chosen time on the listener's own clock, under the badge: "Sat 12 Dec, 19:00 local".
    return tr("%1 %2, %3 local")
        .arg(locale.dayName(local.date().dayOfWeek(), QLocale::ShortFormat),
             locale.toString(local.date(), QStringLiteral("d MMM")),
             local.toString(QStringLiteral("HH:mm")));
}

QString MinuteClock::localWindow(int start, int end, const QDateTime &inside) const {
    if (!m_showLocal)
        return QString();
    const QDate day = LocalTimeText::dayOfWindow(inside.isValid() ? inside : now(), start, end);
    const QString window = LocalTimeText::window(day, start, end, zone);
    return window.isEmpty() ? QString() : tr("%1 local").arg(window);
}

QString MinuteClock::localWindowOnDay(int startMinute, int endMinute, int daysAhead,
                                      int minute) const {
    const QDateTime day(now().toUTC().date().addDays(daysAhead), QTime(0, 0), Qt::UTC);
    return localWindow(startMinute, endMinute, day.addSecs(qint64(minute) * 60));
}

QString MinuteClock::localEnd(int start, int end) const {
    if (!m_showLocal || (start == 0 && end == 1440))
        return QString();
    return tr("%1 local")
        .arg(LocalTimeText::windowEnd(LocalTimeText::dayOfWindow(now(), start, end), start, end,
                                      zone));
}

QString MinuteClock::localAt(const QDateTime &utc) const {
    if (!m_showLocal || !utc.isValid())
        return QString();
    return tr("%1 local").arg(LocalTimeText::at(utc, zone));
}

void MinuteClock::setLocalZone(const QTimeZone &localZone) {
    if (localZone == zone)
        return;
    zone = localZone;
    emit localChanged();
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
