/*
 * Declares the list model that exposes station records to QML through named roles, and the calls
 * the pages use to check for, download and reload the stored schedule. The rows are held as
 * StationRecord values. Reading and updating go through a ScheduleReader and an UpdateDatabase
 * that the model points to. Outcomes reach the interface as signals such as errorHappen.
 */
#pragma once

#include "stationrecord.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QStringList>

class ScheduleReader;
class UpdateDatabase;

// The on-the-air list that the pages show, and the front of the schedule download.
class ModelStations : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool enabledFilter MEMBER enabledFilter NOTIFY enabledFilterChanged)
public:
    // Numbering starts above Qt::UserRole so these roles never collide with Qt's built-in ones.
    enum Roles {
        NameRole = Qt::UserRole + 1,
        FrequencyRole,
        BandRole,
        TimeRole,
        LanguageRole,
        CountryRole,
        TargetAreaRole,
    };

    explicit ModelStations(QObject *parent = nullptr);
    ~ModelStations() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE bool existDatabase() const;
    Q_INVOKABLE void updateDatabase();
    Q_INVOKABLE void updateModel(const QString &stationName = QString(), bool showToast = true);
    Q_INVOKABLE QStringList getStationsList() const;

    UpdateDatabase *updater() const { return m_updater; }
    // For tests: the rows as if read at this UTC instant instead of now.
    void setFixedTime(const QDateTime &utcNow) { fixedTime = utcNow; }

signals:
    void startUpdateDatabase();
    void dataChanged();
    void errorHappen(QString text);
    void enabledFilterChanged(bool enabledFilter);

private:
    QList<StationRecord> rows;
    ScheduleReader *reader;
    UpdateDatabase *m_updater;
    bool enabledFilter = false;
    // Invalid until setFixedTime is called.
    QDateTime fixedTime;
};
