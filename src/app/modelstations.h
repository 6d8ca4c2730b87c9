#pragma once

#include "stationrecord.h"
#include "updatedatabase.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class ListenerPlace;
class FavouritesModel;
class MinuteClock;
class Reminders;
class RigControl;
class ScheduleReader;

// The on-the-air list that the pages show, and the front of the schedule download.
class ModelStations : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool enabledFilter MEMBER enabledFilter NOTIFY enabledFilterChanged)
    // The stored schedule: its season, date and size, and the state of keeping it current.
    Q_PROPERTY(UpdateDatabase *schedule READ updater CONSTANT)
    // Whether the list also shows the transmissions outside the broadcast bands, under
    // "Other". A setting of the user's, off unless they turned it on.
    Q_PROPERTY(bool includeOtherBands READ includeOtherBands WRITE setIncludeOtherBands NOTIFY
                   includeOtherBandsChanged)
    // The time the list is selected by; it turns each minute and the list follows it.
    Q_PROPERTY(MinuteClock *clock READ clock CONSTANT)
    // The receiver a row is tuned on; its notices are the list's.
    Q_PROPERTY(RigControl *receiver READ receiver CONSTANT)
    // The starred stations, and what of theirs is on the air and begins within a day.
    Q_PROPERTY(FavouritesModel *favourites READ favourites CONSTANT)
    // The reminders of starred stations' and chosen transmissions' starts; their notices are
    // the list's.
    Q_PROPERTY(Reminders *reminders READ reminders CONSTANT)
    // Whether the model goes to the network by itself: a first schedule when none is stored,
    // and the quiet checks that keep it current. Only the product turns it on, once the
    // window is up; tests and tools that load the window leave the network alone.
    Q_PROPERTY(bool automaticUpdates READ automaticUpdates WRITE setAutomaticUpdates NOTIFY
                   automaticUpdatesChanged)
    // Where the listener is, which the rows' distances are measured from.
    Q_PROPERTY(ListenerPlace *place READ place CONSTANT)
public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        FrequencyRole,
        BandRole,
        TimeRole,
        LanguageRole,
        CountryRole,
        TargetAreaRole,
        HomeCountryRole,
        TransmitterSiteRole,
        // The values behind the texts, for what sorts, filters and draws the rows.
        FrequencyKhzRole,     // a number, kHz
        BandIndexRole,        // the band's place in the band bar; "Other" is the last
        StartMinuteRole,      // minutes since 00:00 UTC
        EndMinuteRole,        // 1440 for 24:00; below the start across midnight
        AllDayRole,           // from 00:00 to 24:00
        HomeCountryCodeRole,  // the station's country, as the schedule writes it
        RelayCountryCodeRole, // the relaying transmitter's country, or empty
        // From the listener's place to the site: "2,140 km, 312° NW", empty when either is
        // not known; the distance in kilometres and the bearing in degrees, or undefined.
        CourseRole,
        DistanceRole,
        BearingRole,
        LimitsRole, // the days and dates the line is limited to, in words
    };

    explicit ModelStations(QObject *parent = nullptr);
    ~ModelStations() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE bool existDatabase() const;
    Q_INVOKABLE void updateDatabase();
    Q_INVOKABLE void updateModel(const QString &stationName = QString(), bool showToast = true);
    // The station names on the list, each once, in the user's alphabetical order.
    Q_INVOKABLE QStringList getStationsList() const;
    // Reads the schedule again for the list as it stands: the same station, if one is chosen.
    // Rescans faster than the list can follow are one: the first at once, the last after a
    // pause.
    Q_INVOKABLE void rescan();
    static constexpr int rescanPauseMs = 250;
    // Tests shorten the pause.
    void setRescanPause(int milliseconds) { rescanPause.setInterval(milliseconds); }
    // The station the list is narrowed to, or empty.
    QString station() const { return filteredStation; }

    bool includeOtherBands() const { return m_includeOtherBands; }
    // While the user searches, the list holds the other bands too, whatever the setting: a
    // frequency typed must find them at once, as identifying a signal must never miss one.
    // What of them is shown is the view's to decide. Not stored.
    void setHoldingOtherBands(bool holding);
    // Stores the choice and, when there is a schedule, rebuilds the list with it.
    void setIncludeOtherBands(bool include);

    // The record behind a row, for what works on records: the search's texts.
    const StationRecord &record(int row) const { return rows.at(row); }

    bool automaticUpdates() const { return m_automaticUpdates; }
    void setAutomaticUpdates(bool automatic);

    UpdateDatabase *updater() const { return m_updater; }
    MinuteClock *clock() const { return m_clock; }
    ListenerPlace *place() const { return m_place; }
    RigControl *receiver() const { return m_receiver; }
    FavouritesModel *favourites() const { return m_favourites; }
    Reminders *reminders() const { return m_reminders; }
    // The UTC clock the list is selected by; tests fix it.
    void setClock(std::function<QDateTime()> utcNow);
    void setFixedTime(const QDateTime &utcNow) {
        setClock([utcNow] { return utcNow; });
    }

signals:
    void startUpdateDatabase();
    // A rebuild has ended, with or without rows; the rows changed through the model's own
    // signals before this.
    void rebuilt();
    void errorHappen(QString text);
    // A short notice for the user: a rescan's summary, a download's outcome.
    void notice(QString text);
    void automaticUpdatesChanged();
    void enabledFilterChanged(bool enabledFilter);
    void includeOtherBandsChanged(bool includeOtherBands);

private:
    // At the turn of a minute: transmissions that ended leave, those that began arrive,
    // quietly and in place.
    void refreshInPlace();
    void rebuild(const QString &stationName, bool showToast, bool newSchedule);
    // Turns the rows into next through row removals and insertions, so that a view keeps
    // what stayed, and where it was.
    void replaceRowsInPlace(QList<StationRecord> &next);

    QList<StationRecord> rows;
    std::unique_ptr<ScheduleReader> reader;
    UpdateDatabase *m_updater;
    MinuteClock *m_clock;
    ListenerPlace *m_place;
    RigControl *m_receiver;
    FavouritesModel *m_favourites;
    Reminders *m_reminders;
    bool enabledFilter = false;
    bool m_includeOtherBands;
    bool holdingOtherBands = false;
    bool withOtherBands() const { return m_includeOtherBands || holdingOtherBands; }
    bool built = false;
    bool m_automaticUpdates = false;
    QString filteredStation;
    QTimer rescanPause;
    bool rescanWaiting = false;
};
