#pragma once

#include "daytransmission.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <memory>

class MinuteClock;
class ScheduleReader;

// The stations the user starred, kept with the settings by name, so that a new schedule keeps
// them; and, as a list, what of theirs is on the air now and what begins within 24 hours, in
// time order.
class FavouritesModel : public QAbstractListModel {
    Q_OBJECT
    // The starred stations' names, in the order they were starred.
    Q_PROPERTY(QStringList stations READ stations NOTIFY starredChanged)
    Q_PROPERTY(int starredCount READ starredCount NOTIFY starredChanged)
public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        FrequencyRole,
        FrequencyKhzRole,
        TimeRole, // the whole window, "23:00 - 01:00"
        LanguageRole,
        TargetAreaRole,
        OnAirRole,
        StartsRole,      // "14:30", "tomorrow 06:00"; empty while on the air
        StartMinuteRole, // the daily window in minutes of the UTC day, end 1440 for 24:00
        EndMinuteRole,
    };

    struct Entry {
        DayTransmission part;
        QDateTime start;
        bool onAir = false;
    };

    explicit FavouritesModel(QObject *parent = nullptr);
    ~FavouritesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList stations() const { return starred; }
    int starredCount() const { return starred.size(); }
    // The second argument only ties a binding to starredChanged: isStarred(name, stations).
    Q_INVOKABLE bool isStarred(const QString &station, const QStringList & = {}) const;
    Q_INVOKABLE void toggle(const QString &station);

    void setClock(MinuteClock *clock);
    const QVector<Entry> &entries() const { return m_entries; }
    // Reads the starred stations' transmissions again, for the clock's minute.
    Q_INVOKABLE void reload();

signals:
    void starredChanged();

private:
    QStringList starred;
    QPointer<MinuteClock> m_clock;
    std::unique_ptr<ScheduleReader> reader;
    QVector<Entry> m_entries;
};
