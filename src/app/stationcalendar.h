#pragma once

#include "minuteclock.h"

#include <QObject>
#include <QPointer>
#include <QString>

// Saves a station's coming week, from the shown time, as an iCalendar file the user names.
class StationCalendar : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString station READ station WRITE setStation NOTIFY stationChanged)
    // The time the week starts from, the list's; without one, the real UTC time.
    Q_PROPERTY(MinuteClock *clock READ clock WRITE setClock NOTIFY clockChanged)
    // What the last save did, "Saved 15 transmissions to …" or why it failed.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
public:
    explicit StationCalendar(QObject *parent = nullptr);

    QString station() const { return m_station; }
    void setStation(const QString &station);
    MinuteClock *clock() const { return m_clock; }
    void setClock(MinuteClock *clock);
    QString message() const { return m_message; }

    // A path, or a file: URL; a name without ".ics" gets it. True once the file is written
    // whole: a failed save leaves any file that was there as it was.
    Q_INVOKABLE bool save(const QString &path);
    // Where the file goes unless the user says otherwise: the station's name in the home folder.
    Q_INVOKABLE QString suggestedPath() const;

    // The schedule read; the stored one unless another is given.
    void setSchedulePath(const QString &path) { schedulePath = path; }

signals:
    void stationChanged();
    void clockChanged();
    void messageChanged();

private:
    void setMessage(const QString &message);

    QString m_station;
    QPointer<MinuteClock> m_clock;
    QString m_message;
    QString schedulePath;
};
