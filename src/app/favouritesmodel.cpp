/*
 * Keeps the starred station names in the settings and builds, on each reload, rows for their
 * transmissions on the air now plus the starts that startsAfter returns, read from the schedule
 * database for today and the next day. toggle writes the names back and reloads. A clock given to
 * setClock drives a reload each minute and supplies the time; without one, the UTC system time is
 * used. The rows are replaced wholesale on each reload.
 */
#include "favouritesmodel.h"

#include "minuteclock.h"
#include "schedulereader.h"
#include "settingsstore.h"
#include "updatedatabase.h"

#include <algorithm>

namespace {

const QString favouritesKey = QStringLiteral("favourite_stations");

} // namespace

FavouritesModel::FavouritesModel(QObject *parent)
    : QAbstractListModel(parent)
    , starred(readSettings(favouritesKey, QStringList()).toStringList())
    , reader(std::make_unique<ScheduleReader>()) {
    // Blank and repeated names from the settings are dropped, so each name appears once and a
    // single removeOne in toggle unstars it fully.
    starred.removeAll(QString());
    starred.removeDuplicates();
}

FavouritesModel::~FavouritesModel() = default;

int FavouritesModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant FavouritesModel::data(const QModelIndex &index, int role) const {
    // An index from another model, or one past the end after a reset, yields an empty value.
    if (!index.isValid() || index.model() != this || index.row() >= m_entries.size())
        return QVariant();
    const Entry &entry = m_entries.at(index.row());
    const StationRecord &record = entry.part.record;
    switch (role) {
    case NameRole:
        return record.name;
    case FrequencyRole:
        return record.frequency;
    case FrequencyKhzRole:
        return record.frequencyKhz;
    case TimeRole:
        return record.time;
    case LanguageRole:
        return record.language;
    case TargetAreaRole:
        return record.targetArea;
    case OnAirRole:
        return entry.onAir;
    case StartsRole: {
        if (entry.onAir)
            return QString();
        const QString time = entry.start.toString(QStringLiteral("HH:mm"));
        // Without a clock, the start's own date counts as today, so the "tomorrow" form never
        // shows.
        const QDate today = m_clock ? m_clock->now().date() : entry.start.date();
        return entry.start.date() == today ? time : tr("tomorrow %1").arg(time);
    }
    case StartMinuteRole:
        return record.startMinute();
    case EndMinuteRole:
        return record.endMinute();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> FavouritesModel::roleNames() const {
    return {{NameRole, "mName"},
            {FrequencyRole, "mFrequency"},
            {FrequencyKhzRole, "mFrequencyKhz"},
            {TimeRole, "mTime"},
            {LanguageRole, "mLanguage"},
            {TargetAreaRole, "mTargetArea"},
            {OnAirRole, "mOnAir"},
            {StartsRole, "mStarts"},
            {StartMinuteRole, "mStartMinute"},
            {EndMinuteRole, "mEndMinute"}};
}

// Names are matched after trimming, the same way toggle stores them.
bool FavouritesModel::isStarred(const QString &station, const QStringList &) const {
    return starred.contains(station.trimmed());
}

void FavouritesModel::toggle(const QString &station) {
    const QString name = station.trimmed();
    if (name.isEmpty())
        return;
    // Removing an existing name unstars it. Otherwise the name is appended, which keeps the
    // starring order.
    if (!starred.removeOne(name))
        starred.append(name);
    writeSettings(favouritesKey, starred);
    emit starredChanged();
    reload();
}

void FavouritesModel::setClock(MinuteClock *clock) {
    // Only the old clock's connections to this model are dropped before the new clock is
    // connected.
    if (m_clock)
        disconnect(m_clock, nullptr, this, nullptr);
    m_clock = clock;
    if (clock)
        connect(clock, &MinuteClock::minuteChanged, this, &FavouritesModel::reload);
}

void FavouritesModel::reload() {
    const QDateTime now = m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
    const QDate today = now.date();
    // Minute of the day, for example 14:30 gives 870. It is compared against each transmission's
    // half-open window from startMinute up to endMinute.
    const int minute = now.time().hour() * 60 + now.time().minute();
    QVector<Entry> found;
    for (const QString &station : qAsConst(starred)) {
        const QList<QList<DayTransmission>> days =
            reader->readDays(UpdateDatabase::databasePath(), station, today, 2, true);
        if (days.isEmpty())
            continue;
        // Only the first day read, today, is checked against the current minute.
        for (const DayTransmission &part : days.first()) {
            if (part.startMinute <= minute && minute < part.endMinute)
                found.append({part,
                              QDateTime(today, QTime(0, 0), Qt::UTC).addSecs(part.startMinute * 60),
                              true});
        }
        for (const TransmissionStart &start : startsAfter(days, today, now))
            found.append({start.transmission, start.at, false});
    }
    // On the air first, then by start; at one instant by frequency, highest first.
    std::stable_sort(found.begin(), found.end(), [](const Entry &a, const Entry &b) {
        if (a.onAir != b.onAir)
            return a.onAir;
        if (a.start != b.start)
            return a.start < b.start;
        return a.part.record.frequencyKhz > b.part.record.frequencyKhz;
    });
    // The whole list is swapped inside a reset, so views rebuild every row instead of tracking
    // moves.
    beginResetModel();
    m_entries = found;
    endResetModel();
}
