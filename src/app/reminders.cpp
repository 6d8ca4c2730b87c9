/*
 * Turns the schedule into reminders. A single-shot timer is rearmed just past each turn of the
 * minute and calls check. check gathers the starred stations and those of the asked-for single
 * transmissions, reads their starts, keeps those due within the lead time, and sends each one not
 * yet given. A start is identified by a key of its UTC start, frequency, time range and station
 * joined by '|'; singles and given are lists of such keys, kept in the settings and pruned once
 * their start passes. send groups starts by station and time, then posts desktop notifications
 * with a Tune action tracked per notification id, or emits one in-window notice.
 */
#include "reminders.h"

#include "desktopnotifier.h"
#include "favouritesmodel.h"
#include "rigcontrol.h"
#include "schedulereader.h"
#include "settingsstore.h"
#include "updatedatabase.h"

#include <QDebug>

#include <algorithm>

namespace {

const QString minutesKey = QStringLiteral("reminder_minutes");
const QString singlesKey = QStringLiteral("reminder_transmissions");
const QString givenKey = QStringLiteral("reminders_given");
const QString tuneKey = QStringLiteral("tune");

QDateTime startOfKey(const QString &key) {
    return QDateTime::fromString(key.section(QLatin1Char('|'), 0, 0), Qt::ISODate);
}

QString stationOfKey(const QString &key) {
    // Takes every field from the fourth to the end, so a station name containing '|' still comes
    // back whole.
    return key.section(QLatin1Char('|'), 3);
}

int boundedMinutes(int minutes) {
    // Clamps to 1..longestMinutesBefore: a stored 0 or a negative value becomes 1, and 500 becomes
    // 120.
    return qBound(1, minutes, Reminders::longestMinutesBefore);
}

} // namespace

Reminders::Reminders(FavouritesModel *favourites, RigControl *receiver, QObject *parent)
    : QObject(parent)
    , favourites(favourites)
    , receiver(receiver)
    , reader(std::make_unique<ScheduleReader>())
    , m_minutesBefore(boundedMinutes(readSettings(minutesKey, defaultMinutesBefore).toInt()))
    , singles(readSettings(singlesKey, QStringList()).toStringList())
    , given(readSettings(givenKey, QStringList()).toStringList()) {
    // Single-shot, so each firing is aimed anew from the current clock by scheduleNextCheck
    // instead of repeating at a fixed phase.
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // Each firing rearms for the next minute and then gives what is due now.
    connect(&timer, &QTimer::timeout, this, [this] {
        scheduleNextCheck();
        check();
    });
}

Reminders::~Reminders() = default;

void Reminders::setMinutesBefore(int minutes) {
    // Clamped before the comparison, so asking for 0 while the lead is 1 writes and emits nothing.
    minutes = boundedMinutes(minutes);
    if (minutes == m_minutesBefore)
        return;
    m_minutesBefore = minutes;
    writeSettings(minutesKey, minutes);
    emit minutesBeforeChanged();
    // A longer lead takes in, at once, the starts it now reaches; those reminded of already
    // stay reminded.
    if (timer.isActive())
        check();
}

QList<TransmissionStart> Reminders::due(const QList<TransmissionStart> &starts,
                                        const QDateTime &now, int minutesBefore) {
    QList<TransmissionStart> found;
    for (const TransmissionStart &start : starts) {
        // With a lead of 5 minutes, a start 300 s ahead is due and one 301 s ahead is not; a start
        // exactly at now, 0 s ahead, is never due.
        const qint64 ahead = now.secsTo(start.at);
        if (ahead > 0 && ahead <= qint64(minutesBefore) * 60)
            found.append(start);
    }
    return found;
}

QString Reminders::key(const TransmissionStart &start) {
    const StationRecord &record = start.transmission.record;
    return start.at.toUTC().toString(Qt::ISODate) + QLatin1Char('|') +
           QString::number(record.frequencyKhz, 'g', 10) + QLatin1Char('|') + record.time +
           QLatin1Char('|') + record.name;
}

QString Reminders::summary(const TransmissionStart &start) {
    //: A reminder's title: the station and when it begins, "Example Radio at 23:00 UTC".
    return tr("%1 at %2 UTC")
        .arg(start.transmission.record.name, start.at.toUTC().toString(QStringLiteral("HH:mm")));
}

QString Reminders::body(const TransmissionStart &start) {
    const StationRecord &record = start.transmission.record;
    //: A reminder's text: frequency, language and target area, "9420 kHz · Greek · to Europe".
    return tr("%1 kHz \u00b7 %2 \u00b7 to %3")
        .arg(record.frequency, record.language, record.targetArea);
}

bool Reminders::toggleTransmission(const QString &station, double frequencyKhz,
                                   const QString &time) {
    const TransmissionStart start = nextStart(station, frequencyKhz, time);
    // An invalid start means no start of that line was found from now.
    if (!start.at.isValid()) {
        emit notice(tr("It does not begin within a day: no reminder was set"));
        return false;
    }
    const QString startKey = key(start);
    // When removeOne finds the key, the reminder is dropped; otherwise it is added, so this path
    // never stores a key twice.
    if (!singles.removeOne(startKey))
        singles.append(startKey);
    writeSettings(singlesKey, singles);
    emit transmissionsChanged();
    // Checks at once only after start has run, so a start already within the lead is reminded in
    // this minute.
    if (timer.isActive())
        check();
    return true;
}

bool Reminders::hasTransmission(const QString &station, double frequencyKhz, const QString &time,
                                const QStringList &) const {
    // Read from the keys alone: a binding must not read the schedule.
    const QString name = station.trimmed();
    // The frequency field is compared as a parsed double and the time field as text, both against
    // the stored key.
    for (const QString &single : singles) {
        if (stationOfKey(single) == name &&
            single.section(QLatin1Char('|'), 1, 1).toDouble() == frequencyKhz &&
            single.section(QLatin1Char('|'), 2, 2) == time)
            return true;
    }
    return false;
}

void Reminders::setNotifier(DesktopNotifier *replacement) {
    // Cuts every connection from the old notifier to this object, so its actions and closings no
    // longer reach here.
    if (notifier)
        disconnect(notifier, nullptr, this, nullptr);
    notifier = replacement;
    if (!notifier)
        return;
    connect(notifier, &DesktopNotifier::actionInvoked, this, &Reminders::onActionInvoked);
    // A closed notification can no longer invoke Tune, so its entry is dropped and tuneOf does not
    // keep growing.
    connect(notifier, &DesktopNotifier::closed, this, [this](uint id) { tuneOf.remove(id); });
}

void Reminders::start() {
    // A notifier set beforehand, as a test does, is kept; only without one is a new one made, with
    // this object as its parent.
    if (!notifier)
        setNotifier(new DesktopNotifier(this));
    scheduleNextCheck();
    // What is due already, such as a start a few minutes after the program opens.
    check();
}

void Reminders::scheduleNextCheck() {
    // A little past the turn of the minute, aimed anew each time so that it never drifts.
    const QDateTime now = clock();
    // At 12:34:45.300 intoMinute is 45300, so the timer waits 14720 ms and fires at 12:35:00.020.
    const qint64 intoMinute = now.time().second() * 1000 + now.time().msec();
    timer.start(int(60000 - intoMinute + 20));
}

QList<TransmissionStart> Reminders::startsOf(const QString &station, const QDateTime &now) {
    // The schedule database is read on every call, so a check costs one read per station;
    // startsAfter keeps what begins after now.
    const QList<QList<DayTransmission>> days =
        reader->readDays(UpdateDatabase::databasePath(), station, now.date(), 2, true);
    return startsAfter(days, now.date(), now);
}

TransmissionStart Reminders::nextStart(const QString &station, double frequencyKhz,
                                       const QString &time) {
    // The first start whose frequency matches exactly as a double and whose time text matches
    // wins.
    for (const TransmissionStart &start : startsOf(station.trimmed(), clock().toUTC())) {
        if (start.transmission.record.frequencyKhz == frequencyKhz &&
            start.transmission.record.time == time)
            return start;
    }
    return TransmissionStart();
}

void Reminders::check() {
    const QDateTime now = clock().toUTC();
    forgetPassed(now);
    // Starred stations plus the station of each single, with no duplicates, so each station's
    // schedule is read once per check.
    QStringList stations = favourites ? favourites->stations() : QStringList();
    for (const QString &single : qAsConst(singles)) {
        if (!stations.contains(stationOfKey(single)))
            stations.append(stationOfKey(single));
    }
    QList<TransmissionStart> toSend;
    for (const QString &station : qAsConst(stations)) {
        // A starred station is reminded of every due start; any other station only of starts whose
        // key is among the singles.
        const bool starred = favourites && favourites->isStarred(station);
        for (const TransmissionStart &start : due(startsOf(station, now), now, m_minutesBefore)) {
            const QString startKey = key(start);
            // given keeps a start reminded of in one minute from being sent again in the next.
            if (given.contains(startKey) || (!starred && !singles.contains(startKey)))
                continue;
            given.append(startKey);
            toSend.append(start);
        }
    }
    // With nothing due, returning here spares a settings write.
    if (toSend.isEmpty())
        return;
    // Stored before anything is sent: a reminder is never given twice, even when the program
    // ends right after.
    writeSettings(givenKey, given);
    send(toSend);
}

void Reminders::forgetPassed(const QDateTime &now) {
    // A key whose start is at or before now has passed: due would never pick that start again.
    const auto passed = [&now](const QString &startKey) { return startOfKey(startKey) <= now; };
    const int givenBefore = given.size();
    given.erase(std::remove_if(given.begin(), given.end(), passed), given.end());
    // The settings are written only when something was removed.
    if (given.size() != givenBefore)
        writeSettings(givenKey, given);
    const int singlesBefore = singles.size();
    singles.erase(std::remove_if(singles.begin(), singles.end(), passed), singles.end());
    if (singles.size() != singlesBefore) {
        writeSettings(singlesKey, singles);
        // Bindings on transmissions follow, so the bells of passed singles go out.
        emit transmissionsChanged();
    }
}

QString Reminders::bodyOf(const QList<TransmissionStart> &group) {
    QStringList lines;
    // A station that starts many frequencies at once (BBC at 14:00 starts seven) must not
    // fill the screen: a few, and how many more.
    const int shown = group.size() > longestBody ? longestBody - 1 : group.size();
    for (int i = 0; i < shown; ++i)
        lines << body(group.at(i));
    if (shown < group.size())
        //: Below the first frequencies of a reminder: how many more begin at the same time.
        lines << tr("and %1 more frequencies").arg(group.size() - shown);
    return lines.join(QLatin1Char('\n'));
}

void Reminders::send(const QList<TransmissionStart> &starts) {
    // One reminder for each station and start time, whatever number of frequencies.
    QList<QList<TransmissionStart>> groups;
    for (const TransmissionStart &start : starts) {
        // A linear search by start time and station name; starts keep their order inside a group,
        // so the first gives the title and the Tune frequency.
        auto group = std::find_if(groups.begin(), groups.end(), [&start](const auto &group) {
            return group.first().at == start.at &&
                   group.first().transmission.record.name == start.transmission.record.name;
        });
        if (group == groups.end())
            groups.append({start});
        else
            group->append(start);
    }
    // Without a service, every group goes into one notice for the window.
    if (!notifier || !notifier->available()) {
        if (!missingTold)
            qWarning().noquote() << "Reminders shown in the window: no notification service";
        missingTold = true;
        // All that is due at one minute as one notice.
        QStringList texts;
        for (const QList<TransmissionStart> &group : qAsConst(groups))
            texts << summary(group.first()) + QLatin1Char('\n') + bodyOf(group);
        //: An in-window reminder when the desktop has no notification service.
        emit notice(tr("Reminder: %1").arg(texts.join(QStringLiteral("\n"))));
        return;
    }
    missingTold = false;
    // The Tune action only where there is a receiver to tune: to the first frequency.
    const bool tunable = receiver && receiver->enabled();
    for (const QList<TransmissionStart> &group : qAsConst(groups)) {
        const double khz = group.first().transmission.record.frequencyKhz;
        // The action list holds the action's key followed by its label, or is empty when there is
        // no receiver to tune.
        const QStringList actions = tunable ? QStringList{tuneKey, tr("Tune")} : QStringList();
        const QString title = summary(group.first());
        const QString text = bodyOf(group);
        // The callbacks may run after this object is destroyed; the QPointer is null then and they
        // do nothing.
        QPointer<Reminders> self(this);
        notifier->notify(
            title, text, actions,
            [self, khz, tunable](uint id) {
                if (self && tunable)
                    self->tuneOf.insert(id, khz);
            },
            [self, title, text](const QString &error) {
                // On failure this group alone falls back to a notice in the window, one notice per
                // failing group.
                if (!self)
                    return;
                if (!self->missingTold)
                    qWarning().noquote()
                        << "Reminders shown in the window: the notification service failed:"
                        << error;
                self->missingTold = true;
                emit self->notice(tr("Reminder: %1").arg(title + QLatin1Char('\n') + text));
            });
    }
}

void Reminders::onActionInvoked(uint id, const QString &actionKey) {
    // Ignores other actions, ids whose notification has closed, and a receiver that is gone.
    if (actionKey != tuneKey || !tuneOf.contains(id) || !receiver)
        return;
    receiver->tune(tuneOf.value(id));
}
