#pragma once

#include "schedulereader.h"

#include <QAbstractListModel>
#include <QDate>
#include <QPointer>
#include <QStringList>

#include <memory>

class ModelStations;

// The chosen station's transmissions on the current UTC day, one item per bar of the day's
// timeline: the station, the clock and the other-bands choice are the list's (stations).
// Read again when the list is rebuilt (another station, a new file, a rescan) and when the
// day turns; at each other minute only the current minute moves.
class StationDayModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(ModelStations *stations READ stations WRITE setStations NOTIFY stationsChanged)
    Q_PROPERTY(QString station READ station NOTIFY dayChanged)
    // The day shown in the user's language, "Saturday 13 June 2026".
    Q_PROPERTY(QString dateText READ dateText NOTIFY dayChanged)
    // The timeline's rows from the top, one per frequency, in the list's order.
    Q_PROPERTY(QStringList frequencies READ frequencies NOTIFY dayChanged)
    Q_PROPERTY(int frequencyCount READ frequencyCount NOTIFY dayChanged)
    // Minutes since 00:00 UTC of the day shown.
    Q_PROPERTY(int nowMinute READ nowMinute NOTIFY nowMinuteChanged)
public:
    enum Roles {
        FrequencyRole = Qt::UserRole + 1,
        BandRole,
        BandIndexRole,
        FrequencyRowRole, // the transmission's row among frequencies
        StartMinuteRole,  // [start, end) in minutes of the day
        EndMinuteRole,
        TimeRole, // the whole window as the schedule gives it, "23:00 - 01:00"
        LanguageRole,
        TargetAreaRole,
    };

    explicit StationDayModel(QObject *parent = nullptr);
    ~StationDayModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    ModelStations *stations() const { return m_stations; }
    void setStations(ModelStations *stations);
    QString station() const { return m_station; }
    QString dateText() const;
    QStringList frequencies() const { return m_frequencies; }
    int frequencyCount() const { return m_frequencies.size(); }
    int nowMinute() const { return m_nowMinute; }

    // Reads the day again: the list's station, on the list's clock's UTC day.
    Q_INVOKABLE void reload();

signals:
    void stationsChanged();
    void dayChanged();
    void nowMinuteChanged();

private:
    void followTheClock();

    QPointer<ModelStations> m_stations;
    std::unique_ptr<ScheduleReader> reader;
    QList<DayTransmission> transmissions;
    QList<int> frequencyRows; // each transmission's row
    QStringList m_frequencies;
    QString m_station;
    QDate m_date;
    int m_nowMinute = 0;
};
