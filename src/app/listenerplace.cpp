/*
 * Keeps the listener's place and distance unit, read from the settings when built and written back
 * on each change, and serves each transmitter site's course and its text from caches indexed by
 * site. take is the one path by which a place comes in: it reads the text with PlaceReading, keeps
 * the coordinates and empties all three caches. courseTo fills the courses lazily, one site at a
 * time. courseTextTo builds on courseTo and keeps the rendered text, which setMiles empties alone,
 * since a course's kilometres and bearing do not depend on the unit.
 */
#include "listenerplace.h"

#include "placereading.h"
#include "settingsstore.h"
#include "transmittersites.h"

#include <QLocale>

#include <cstring>

#include <cmath>

namespace {

// The keys under which the place text and the unit are stored in the settings.
const QString placeKey = QStringLiteral("listener_place");
const QString milesKey = QStringLiteral("distance_in_miles");

// The compass points as Course names them, for the translations.
const char *const compassWords[] = {
    QT_TRANSLATE_NOOP("ListenerPlace", "N"), QT_TRANSLATE_NOOP("ListenerPlace", "NE"),
    QT_TRANSLATE_NOOP("ListenerPlace", "E"), QT_TRANSLATE_NOOP("ListenerPlace", "SE"),
    QT_TRANSLATE_NOOP("ListenerPlace", "S"), QT_TRANSLATE_NOOP("ListenerPlace", "SW"),
    QT_TRANSLATE_NOOP("ListenerPlace", "W"), QT_TRANSLATE_NOOP("ListenerPlace", "NW")};

} // namespace

// m_miles is read first and take leaves it alone; nothing is emitted while building, as no one can
// be connected yet.
ListenerPlace::ListenerPlace(QObject *parent)
    : QObject(parent)
    , m_miles(readSettings(milesKey, false).toBool()) {
    // A stored text that is no longer a place (edited by hand) sets none.
    take(readSettings(placeKey, QString()).toString());
}

// Whatever the text, every cache is emptied. courseTo and courseTextTo find the vectors empty and
// size them again to the site count, so nothing of the last place is reused.
void ListenerPlace::take(const QString &text) {
    const PlaceReading reading = PlaceReading::read(text);
    // Only a readable text is kept, trimmed: "  JO62qm " is kept as "JO62qm", and a text that does
    // not read is kept as empty.
    m_text = reading.ok() ? text.trimmed() : QString();
    m_known = reading.ok();
    m_latitude = reading.latitude;
    m_longitude = reading.longitude;
    courses.clear();
    worked.clear();
    texts.clear();
}

void ListenerPlace::setMiles(bool miles) {
    if (miles == m_miles)
        return;
    m_miles = miles;
    // Only the texts carry the unit: the cached courses stay good.
    texts.clear();
    writeSettings(milesKey, miles);
    emit milesChanged();
}

// Empty and None both give no message: an empty text is accepted, as what clears the place.
QString ListenerPlace::problem(const QString &text) const {
    switch (PlaceReading::read(text).problem) {
    case PlaceReading::None:
    case PlaceReading::Empty:
        return QString();
    case PlaceReading::Unreadable:
        return tr("Type a locator such as JO62qm, or a latitude and longitude in degrees such "
                  "as 52.52, 13.41.");
    case PlaceReading::LocatorLength:
        return tr("A locator has 4 or 6 characters, such as JO62 or JO62qm.");
    case PlaceReading::LocatorField:
        return tr("A locator begins with two letters from A to R.");
    case PlaceReading::LocatorSquare:
        return tr("The third and fourth characters of a locator are digits.");
    case PlaceReading::LocatorSubsquare:
        return tr("The fifth and sixth characters of a locator are letters from A to X.");
    case PlaceReading::LatitudeRange:
        return tr("The latitude lies between -90 and 90 degrees.");
    case PlaceReading::LongitudeRange:
        return tr("The longitude lies between -180 and 180 degrees.");
    }
    // Keeps a return on every path, for a problem value that the switch does not name.
    return QString();
}

bool ListenerPlace::setText(const QString &text) {
    // The text is read here and again in take: this reading decides whether to refuse, and take
    // stores what it reads from the trimmed text.
    const PlaceReading reading = PlaceReading::read(text);
    if (!reading.ok() && reading.problem != PlaceReading::Empty)
        return false;
    const QString stored = reading.ok() ? text.trimmed() : QString();
    // Nothing is written or signalled when the place does not change. Typing " JO62qm" over a
    // stored "JO62qm" returns true quietly, and so does clearing a place that is already clear,
    // since then both texts are empty and both flags false.
    if (stored == m_text && reading.ok() == m_known)
        return true;
    take(stored);
    writeSettings(placeKey, stored);
    emit placeChanged();
    return true;
}

bool ListenerPlace::courseTo(const TransmitterSite *site, Course *course) const {
    if (!m_known || !site || !site->hasPosition())
        return false;
    // Sized on the first ask after each take. worked tells which entries hold a course, since a
    // default Course does not. Each site's index must lie below TransmitterSites::count().
    if (courses.empty()) {
        courses.resize(size_t(TransmitterSites::count()));
        worked.assign(courses.size(), false);
    }
    const size_t index = size_t(site->index);
    if (!worked[index]) {
        courses[index] = Course::between(m_latitude, m_longitude, site->latitude, site->longitude);
        worked[index] = true;
    }
    *course = courses[index];
    return true;
}

QString ListenerPlace::courseTextTo(const TransmitterSite *site) const {
    Course course;
    if (!courseTo(site, &course))
        return QString();
    // An empty string marks a text not made yet; courseText never returns one, as its pattern
    // always has a comma and a unit.
    if (texts.empty())
        texts.resize(size_t(TransmitterSites::count()));
    QString &text = texts[size_t(site->index)];
    if (text.isEmpty())
        text = courseText(course);
    return text;
}

QString ListenerPlace::distanceText(double kilometres) const {
    const double shown = m_miles ? kilometres / kilometresPerMile : kilometres;
    // Rounded to whole units and grouped in the user's locale: 2140.4 km reads "2,140 km" in an
    // English locale.
    const QString number = QLocale().toString(qlonglong(std::llround(shown)));
    return m_miles ? tr("%1 mi").arg(number) : tr("%1 km").arg(number);
}

QString ListenerPlace::courseText(const Course &course) const {
    // Rounded as shown, so that 359.6° reads 0° N and not 360°.
    const int degrees = int(std::lround(course.bearing)) % 360;
    // compassPoint's string is matched by its characters, not by its address, to the entry of
    // compassWords with the same letters, so that tr is given the literal that the translations
    // were taken from. The loop relies on compassPoint returning one of those eight words.
    const char *point = Course::compassPoint(degrees);
    int word = 0;
    while (std::strcmp(compassWords[word], point) != 0)
        ++word;
    return tr("%1, %2° %3")
        .arg(distanceText(course.kilometres))
        .arg(degrees)
        .arg(tr(compassWords[word]));
}
