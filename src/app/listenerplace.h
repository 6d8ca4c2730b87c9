#pragma once

#include "course.h"

#include <QObject>
#include <QString>

#include <vector>

struct TransmitterSite;

// Where the listener is, as they typed it in the settings (a Maidenhead locator or a
// latitude and longitude), and whether distances are told in kilometres or miles. Stored in
// the settings; never looked up over the network. Works out the course to each site once
// per place.
class ListenerPlace : public QObject {
    Q_OBJECT
    // The place as typed and stored; empty when none is set.
    Q_PROPERTY(QString text READ text NOTIFY placeChanged)
    Q_PROPERTY(bool known READ known NOTIFY placeChanged)
    Q_PROPERTY(qreal latitude READ latitude NOTIFY placeChanged)
    Q_PROPERTY(qreal longitude READ longitude NOTIFY placeChanged)
    Q_PROPERTY(bool miles READ miles WRITE setMiles NOTIFY milesChanged)
public:
    explicit ListenerPlace(QObject *parent = nullptr);

    QString text() const { return m_text; }
    bool known() const { return m_known; }
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    bool miles() const { return m_miles; }
    void setMiles(bool miles);

    // What is wrong with a typed place, in the user's words; empty when it is a place or
    // nothing (which clears the place).
    Q_INVOKABLE QString problem(const QString &text) const;
    // Takes and stores a place when the text is one, or clears it when the text is empty;
    // anything else is refused and changes nothing.
    Q_INVOKABLE bool setText(const QString &text);

    // The course from the listener to a site; false when no place is set or the site has no
    // coordinates.
    bool courseTo(const TransmitterSite *site, Course *course) const;
    // "2,140 km, 312° NW", in the chosen unit.
    QString courseText(const Course &course) const;
    // The same for a site, made once per site, place and unit; empty when not known.
    QString courseTextTo(const TransmitterSite *site) const;
    // The distance alone, "2,140 km".
    QString distanceText(double kilometres) const;

signals:
    void placeChanged();
    void milesChanged();

private:
    void take(const QString &text);

    QString m_text;
    bool m_known = false;
    double m_latitude = 0;
    double m_longitude = 0;
    bool m_miles = false;
    // Per site of the list: its course, worked out when first asked for.
    mutable std::vector<Course> courses;
    mutable std::vector<bool> worked;
    mutable std::vector<QString> texts;
};
