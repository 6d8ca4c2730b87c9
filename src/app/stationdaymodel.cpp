/*
 * Keeps the chosen station's transmissions for one UTC day as list rows, with a parallel list
 * giving each one's timeline row and the day's distinct frequencies as row labels. setStations
 * ties the model to a ModelStations: its rebuilt signal drives reload and its clock's
 * minuteChanged drives followTheClock. reload reads the whole day through the ScheduleReader and
 * resets the model. followTheClock only moves nowMinute, unless the UTC date has moved on, when it
 * reloads.
 */
#include "stationdaymodel.h"

#include "minuteclock.h"
#include "modelstations.h"
#include "updatedatabase.h"

#include <QLocale>

StationDayModel::StationDayModel(QObject *parent)
    : QAbstractListModel(parent)
    , reader(std::make_unique<ScheduleReader>()) {}

StationDayModel::~StationDayModel() = default;

int StationDayModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : transmissions.size();
}

QVariant StationDayModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() >= transmissions.size())
        return QVariant();
    const DayTransmission &transmission = transmissions.at(index.row());
    const StationRecord &record = transmission.record;
    switch (role) {
    case FrequencyRole:
        return record.frequency.trimmed();
    case BandRole:
        return record.band;
    case BandIndexRole:
        return record.bandIndex;
    case FrequencyRowRole:
        // frequencyRows is filled in step with transmissions in reload, so the same index is valid
        // in both.
        return frequencyRows.at(index.row());
    case StartMinuteRole:
        return transmission.startMinute;
    case EndMinuteRole:
        return transmission.endMinute;
    case TimeRole:
        return record.time;
    case LanguageRole:
        return record.language;
    case TargetAreaRole:
        return record.targetArea;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> StationDayModel::roleNames() const {
    return {{FrequencyRole, "frequency"},
            {BandRole, "band"},
            {BandIndexRole, "bandIndex"},
            {FrequencyRowRole, "frequencyRow"},
            {StartMinuteRole, "startMinute"},
            {EndMinuteRole, "endMinute"},
            {TimeRole, "time"},
            {LanguageRole, "language"},
            {TargetAreaRole, "targetArea"}};
}

void StationDayModel::setStations(ModelStations *stations) {
    if (stations == m_stations)
        return;
    // The old list and its clock are cut off first, so a list no longer used cannot reload this
    // model or move its minute.
    if (m_stations) {
        disconnect(m_stations, nullptr, this, nullptr);
        disconnect(m_stations->clock(), nullptr, this, nullptr);
    }
    m_stations = stations;
    if (m_stations) {
        connect(m_stations, &ModelStations::rebuilt, this, &StationDayModel::reload);
        connect(m_stations->clock(), &MinuteClock::minuteChanged, this,
                &StationDayModel::followTheClock);
    }
    emit stationsChanged();
    // Read at once, so the rows match the new list without waiting for its next rebuild.
    reload();
}

QString StationDayModel::dateText() const {
    return m_date.isValid() ? QLocale().toString(m_date, QLocale::LongFormat) : QString();
}

void StationDayModel::reload() {
    // With no list the time is invalid, so m_date becomes invalid, dateText empty and nowMinute 0.
    const QDateTime now = m_stations ? m_stations->clock()->now().toUTC() : QDateTime();
    const QString station = m_stations ? m_stations->station().trimmed() : QString();
    QList<DayTransmission> day;
    // Without a station there is no day to show: the whole schedule's would be thousands.
    if (!station.isEmpty())
        day = reader->readDay(UpdateDatabase::databasePath(), station, now.date(),
                              m_stations->includeOtherBands());

    beginResetModel();
    transmissions.swap(day);
    frequencyRows.clear();
    m_frequencies.clear();
    // The transmissions come by frequency in the list's order: a new frequency, a new row.
    for (const DayTransmission &transmission : qAsConst(transmissions)) {
        const QString frequency = transmission.record.frequency.trimmed();
        if (m_frequencies.isEmpty() || m_frequencies.last() != frequency)
            m_frequencies << frequency;
        frequencyRows << m_frequencies.size() - 1;
    }
    m_station = station;
    m_date = now.date();
    endResetModel();
    emit dayChanged();
    // Example: 14:35 UTC gives 14 * 60 + 35 = 875. nowMinuteChanged fires only when the value
    // moves.
    const int minute = now.isValid() ? now.time().hour() * 60 + now.time().minute() : 0;
    if (minute != m_nowMinute) {
        m_nowMinute = minute;
        emit nowMinuteChanged();
    }
}

void StationDayModel::followTheClock() {
    const QDateTime now = m_stations->clock()->now().toUTC();
    // A new UTC day means the rows belong to another day, so the whole day is read again rather
    // than only the minute moved.
    if (now.date() != m_date) {
        reload();
        return;
    }
    const int minute = now.time().hour() * 60 + now.time().minute();
    if (minute != m_nowMinute) {
        m_nowMinute = minute;
        emit nowMinuteChanged();
    }
}
