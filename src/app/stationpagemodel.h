#pragma once

#include "daytransmission.h"
#include "listenerplace.h"
#include "minuteclock.h"
#include "schedulereader.h"

#include <QAbstractListModel>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVector>

#include <memory>

// One station's page: its transmissions on a UTC day in time order, those on the air marked
// and the next one called out. The day is today while anything of today is left; once nothing
// is, the day of the station's next transmission, so that the page always has something to
// show. The schedule is read when the station, the day or the schedule changes; at the other
// turns of the minute only the marks move.
class StationPageModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString station READ station WRITE setStation NOTIFY stationChanged)
    // A frequency in kHz instead of a station: the page is then the frequency's day, every
    // transmission within the search's 5 kHz of it, whoever sends it. 0 for a station's page.
    Q_PROPERTY(double frequencyKhz READ frequencyKhz WRITE setFrequencyKhz NOTIFY stationChanged)
    // The time the page follows, the list's; without one, the real UTC time, read once.
    Q_PROPERTY(MinuteClock *clock READ clock WRITE setClock NOTIFY clockChanged)
    // Where the listener is, for the course to each transmission's site; none without one.
    Q_PROPERTY(ListenerPlace *place READ place WRITE setPlace NOTIFY placeChanged)
    // How many days after today the day shown is: 0 while anything of today is left.
    Q_PROPERTY(int daysAhead READ daysAhead NOTIFY dayChanged)
    // The day shown in the user's language, "Saturday, 13 June 2026".
    Q_PROPERTY(QString dateText READ dateText NOTIFY dayChanged)
    // The day's timeline rows from the top, one per frequency, in the list's order.
    Q_PROPERTY(QStringList frequencies READ frequencies NOTIFY dayChanged)
    // Minutes since 00:00 UTC; -1 while the day shown is not today.
    Q_PROPERTY(int nowMinute READ nowMinute NOTIFY nowChanged)
    // Why the day shown is not today, or why nothing is shown; empty while today is shown.
    Q_PROPERTY(QString notice READ notice NOTIFY nowChanged)
    // "Next: 13:00 on 1386 kHz"; empty when nothing is to come within a week.
    Q_PROPERTY(QString nextText READ nextText NOTIFY nowChanged)
public:
    enum Roles {
        FrequencyRole = Qt::UserRole + 1, // as the schedule writes it, "9420"
        FrequencyKhzRole,
        BandRole,
        BandIndexRole,
        FrequencyRowRole, // the transmission's row among frequencies
        StartMinuteRole,  // [start, end) in minutes of the day shown
        EndMinuteRole,
        TimeRole, // the whole window as the schedule gives it, "23:00 - 01:00"
        AllDayRole,
        LanguageRole,
        TargetAreaRole,
        HomeCountryRole,     // the station's country in words
        RelayCountryRole,    // the country of the relay that sends it, or empty
        TransmitterSiteRole, // where it is sent from in words, as the list says it
        OnAirRole,
        UpNextRole,    // among the transmissions that start next
        EndedRole,     // over for today
        NameRole,      // the station, for a frequency's day
        CourseRole,    // "2,140 km, 312° NW" from the listener's place; empty when not known
        LimitsRole,    // the days and dates the line is limited to, in words
        SiteIndexRole, // the site it is sent from, as the map knows it; -1 for none with a place
        WindowStartMinuteRole, // the line's whole daily window, of which the part is the day's
        WindowEndMinuteRole,   // share; end 1440 for 24:00, at or below the start the next day
    };

    // A transmission on the day shown, as the page lists it and the timeline draws it.
    struct Entry {
        DayTransmission part;
        int frequencyRow = 0;
        bool onAir = false;
        bool upNext = false;
        bool ended = false;
    };

    // How far ahead the next transmission is looked for.
    static constexpr int daysLookedAhead = 7;

    explicit StationPageModel(QObject *parent = nullptr);
    ~StationPageModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString station() const { return m_station; }
    void setStation(const QString &station);
    double frequencyKhz() const { return m_frequencyKhz; }
    void setFrequencyKhz(double frequencyKhz);
    MinuteClock *clock() const { return m_clock; }
    void setClock(MinuteClock *clock);
    ListenerPlace *place() const { return m_place; }
    void setPlace(ListenerPlace *place);
    int daysAhead() const { return shownDay; }
    QString dateText() const;
    QStringList frequencies() const { return m_frequencies; }
    int nowMinute() const { return shownDay == 0 ? minuteNow : -1; }
    QString notice() const { return m_notice; }
    QString nextText() const { return m_nextText; }
    const QVector<Entry> &entries() const { return m_entries; }

    // Reads the schedule again, as after a new one was stored.
    Q_INVOKABLE void reload();
    // What a Tune on the page tunes to, in kHz: the first transmission on the air, or else the
    // first of those that start next; 0 when the page shows neither.
    Q_INVOKABLE double tuneFrequency() const;
    // The site the map shows for the page: that of the transmission a Tune tunes to, as the
    // map's sites are numbered; -1 when it has none on the map.
    Q_INVOKABLE int mapSite() const;

    // A page made by a document reads once, when all its properties are set.
    void classBegin() override;
    void componentComplete() override;

signals:
    void stationChanged();
    void clockChanged();
    void placeChanged();
    void dayChanged();
    void nowChanged();

private:
    // The transmission on the air, or else the first of those that start next.
    const Entry *currentEntry() const;
    static int siteIndex(const StationRecord &record);

    // The next transmissions to begin, all at one instant.
    struct Next {
        int day = -1; // days after today; -1 for none
        int minute = 0;
        QList<DayTransmission> parts;
    };

    // Brings the page to the clock's minute; reread reads the schedule afresh.
    void follow(bool reread);
    // The one place the schedule is read: the station's days from today on, until there are
    // count of them, those missing from one reading of the file.
    void readDays(int count);
    // Looked for a day at a time, reading the rest of the week only when the day after the
    // instant has none.
    Next nextAfter(const QDateTime &now);
    // The day to show: today while anything of it is left, else the next start's day.
    int dayToShow(const Next &next) const;
    void fillEntries();
    void markEntries(const Next &next);
    QString describe(const Next &next) const;

    bool complete = true;
    QString m_station;
    double m_frequencyKhz = 0;
    QPointer<MinuteClock> m_clock;
    QPointer<ListenerPlace> m_place;
    std::unique_ptr<ScheduleReader> reader;
    QDate today;
    int minuteNow = 0;
    // The station's parts on today and the days after it, as far as read.
    QList<QList<DayTransmission>> days;
    bool readFailed = false;
    QString failure;
    int shownDay = 0;
    QVector<Entry> m_entries;
    QStringList m_frequencies;
    QString m_notice;
    QString m_nextText;
};
