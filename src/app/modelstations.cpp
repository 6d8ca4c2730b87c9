/*
 * Holds the on-air rows that a ScheduleReader finds for the clock's shown minute, and owns and
 * wires together the clock, the schedule download, the listener's place, the receiver, the
 * favourites and the reminders. A rebuild (the user's request, a finished download, the
 * other-bands setting) resets the model when the station or the file changes and otherwise patches
 * the rows. Each shown-minute change runs refreshInPlace, which reads again and patches through
 * removals, insertions and dataChanged so that views keep their place. The clock starts, and
 * minute refreshes begin, only after a rebuild whose read did not give a negative error code.
 */
#include "modelstations.h"

#include "favouritesmodel.h"
#include "listenerplace.h"
#include "minuteclock.h"
#include "reminders.h"
#include "rigcontrol.h"
#include "schedulereader.h"
#include "settingsstore.h"
#include "stationtexts.h"
#include "updatedatabase.h"

#include <QCollator>

#include <algorithm>
#include <utility>

namespace {

// Read in the constructor and written by setIncludeOtherBands.
const QString otherBandsKey = QStringLiteral("include_other_bands");

// Three lines for the rescan toast: the scan's own clock text, the number of records and the
// read's duration.
QString summaryText(const OnAirScan &scan) {
    return ModelStations::tr("Current time: %1 UTC\nStations: %2\nScan time: %3 ms")
        .arg(scan.clock)
        .arg(StationTexts::number(scan.records.size()))
        .arg(scan.milliseconds);
}

} // namespace

// The members are built in declaration order, so m_favourites and m_receiver already exist when
// Reminders is handed them.
ModelStations::ModelStations(QObject *parent)
    : QAbstractListModel(parent)
    , reader(std::make_unique<ScheduleReader>())
    , m_updater(new UpdateDatabase(this))
    , m_clock(new MinuteClock(this))
    , m_place(new ListenerPlace(this))
    , m_receiver(new RigControl(this))
    , m_favourites(new FavouritesModel(this))
    , m_reminders(new Reminders(m_favourites, m_receiver, this))
    , m_includeOtherBands(readSettings(otherBandsKey, false).toBool()) {
    // A live turn of the minute and a chosen time alike patch the rows in place; nothing happens
    // until a first successful rebuild sets built.
    connect(m_clock, &MinuteClock::minuteChanged, this, &ModelStations::refreshInPlace);
    rescanPause.setSingleShot(true);
    rescanPause.setInterval(rescanPauseMs);
    connect(&rescanPause, &QTimer::timeout, this, [this] {
        // std::exchange clears the flag, so a burst of rescans during the pause gives exactly one
        // trailing rescan, which starts the pause again.
        if (std::exchange(rescanWaiting, false))
            rescan();
    });
    connect(m_updater, &UpdateDatabase::errorHappen, this, &ModelStations::errorHappen);
    // The user's request ends in its own toast; a quiet one changes the list and nothing else.
    connect(m_updater, &UpdateDatabase::finished, this,
            [this] { rebuild(QString(), false, true); });
    connect(m_updater, &UpdateDatabase::notice, this, &ModelStations::notice);
    // Only the course roles change, for every row; an empty list is skipped because index(-1) is
    // no valid range.
    const auto coursesChanged = [this] {
        if (!rows.isEmpty())
            emit dataChanged(index(0), index(rows.size() - 1),
                             {CourseRole, DistanceRole, BearingRole});
    };
    connect(m_place, &ListenerPlace::placeChanged, this, coursesChanged);
    connect(m_place, &ListenerPlace::milesChanged, this, coursesChanged);
    connect(m_receiver, &RigControl::notice, this, &ModelStations::notice);
    m_favourites->setClock(m_clock);
    connect(this, &ModelStations::rebuilt, m_favourites, &FavouritesModel::reload);
    // Reminders follow the live time, never one chosen in the header.
    m_reminders->setClock([this] { return m_clock->liveNow(); });
    connect(m_reminders, &Reminders::notice, this, &ModelStations::notice);
}

ModelStations::~ModelStations() = default;

int ModelStations::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rows.size();
}

// Rows are looked up by position in rows; any other model's index or a stale row gives an
// undefined value.
QVariant ModelStations::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() >= rows.size())
        return QVariant();
    const StationRecord &row = rows.at(index.row());
    switch (role) {
    case NameRole:
        return row.name;
    case FrequencyRole:
        return row.frequency;
    case BandRole:
        return StationTexts::bandName(row.bandIndex);
    case TimeRole:
        return row.time;
    case LanguageRole:
        return row.language;
    case CountryRole:
        return row.country;
    case TargetAreaRole:
        return row.targetArea;
    case HomeCountryRole:
        return row.homeCountry;
    case TransmitterSiteRole:
        return StationTexts::transmitterSite(row);
    case FrequencyKhzRole:
        return row.frequencyKhz;
    case BandIndexRole:
        return row.bandIndex;
    case StartMinuteRole:
        return row.startMinute();
    case EndMinuteRole:
        return row.endMinute();
    case AllDayRole:
        return row.allDay();
    case HomeCountryCodeRole:
        return row.country.trimmed();
    case RelayCountryCodeRole:
        return row.relayCountryCode;
    // Worked out once per site and place, when a view first asks: a rebuild pays nothing.
    case CourseRole:
        return m_place->courseTextTo(row.site);
    case DistanceRole:
    // An undefined value when the course is not known; the proxy's distance sort puts such rows
    // after the known ones.
    case BearingRole: {
        Course course;
        if (!m_place->courseTo(row.site, &course))
            return QVariant();
        return role == DistanceRole ? course.kilometres : course.bearing;
    }
    case LimitsRole:
        return StationTexts::limits(row);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ModelStations::roleNames() const {
    // The base names are kept; the "m" names are what QML delegates bind to.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(NameRole, "mName");
    names.insert(FrequencyRole, "mFrequency");
    names.insert(BandRole, "mBand");
    names.insert(TimeRole, "mTime");
    names.insert(LanguageRole, "mLanguage");
    names.insert(CountryRole, "mCountry");
    names.insert(TargetAreaRole, "mTargetArea");
    names.insert(HomeCountryRole, "mHomeCountry");
    names.insert(TransmitterSiteRole, "mTransmitterSite");
    names.insert(FrequencyKhzRole, "mFrequencyKhz");
    names.insert(BandIndexRole, "mBandIndex");
    names.insert(StartMinuteRole, "mStartMinute");
    names.insert(EndMinuteRole, "mEndMinute");
    names.insert(AllDayRole, "mAllDay");
    names.insert(HomeCountryCodeRole, "mHomeCountryCode");
    names.insert(RelayCountryCodeRole, "mRelayCountryCode");
    names.insert(CourseRole, "mCourse");
    names.insert(DistanceRole, "mDistance");
    names.insert(BearingRole, "mBearing");
    names.insert(LimitsRole, "mLimits");
    return names;
}

bool ModelStations::existDatabase() const {
    return m_updater->existDatabase();
}

void ModelStations::updateDatabase() {
    // Listeners hear of the start before the download itself begins.
    emit startUpdateDatabase();
    m_updater->updateDatabase();
}

void ModelStations::setAutomaticUpdates(bool automatic) {
    // An unchanged value returns at once; turning it off only clears the flag and stops nothing
    // already started.
    if (automatic == m_automaticUpdates)
        return;
    m_automaticUpdates = automatic;
    emit automaticUpdatesChanged();
    if (!automatic)
        return;
    // Only the product reminds: tests and tools that load the window leave the desktop alone.
    if (!m_reminders->isActive())
        m_reminders->start();
    // After the window's creation, whose busy overlay and dialogs the download talks to. A
    // first schedule is fetched as if the user had asked, so that a failure is told, once; a
    // stored one is kept current quietly.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!existDatabase())
                updateDatabase();
            m_updater->keepCurrent();
        },
        Qt::QueuedConnection);
}

void ModelStations::setClock(std::function<QDateTime()> utcNow) {
    m_clock->setSource(std::move(utcNow));
}

// Never a new schedule: the same station again keeps its rows and patches them.
void ModelStations::updateModel(const QString &stationName, bool showToast) {
    rebuild(stationName, showToast, false);
}

void ModelStations::rebuild(const QString &stationName, bool showToast, bool newSchedule) {
    // The filter is on when the name holds anything but spaces; the signal is sent on every
    // rebuild, changed or not.
    enabledFilter = !stationName.trimmed().isEmpty();
    emit enabledFilterChanged(enabledFilter);
    OnAirScan scan = reader->readOnAir(UpdateDatabase::databasePath(), stationName, m_clock->now(),
                                       withOtherBands());
    // The toast is sent only after a read with error code 0; a positive code gives neither toast
    // nor error, yet counts as built.
    if (showToast && reader->errorCode() == 0)
        emit notice(summaryText(scan));

    // Another station, or another file, is a new list; the same one again keeps its rows.
    if (newSchedule || stationName != filteredStation) {
        beginResetModel();
        rows.swap(scan.records);
        filteredStation = stationName;
        endResetModel();
    } else {
        replaceRowsInPlace(scan.records);
    }
    m_updater->lookAgain();
    // A negative code leaves built as it was, so a list that never read well gets no minute
    // refreshes.
    if (reader->errorCode() < 0) {
        emit errorHappen(reader->errorText());
    } else {
        built = true;
        if (!m_clock->isActive())
            m_clock->start();
    }
    emit rebuilt();
}

void ModelStations::refreshInPlace() {
    // Before a first good rebuild there is no list to patch and no station chosen.
    if (!built)
        return;
    OnAirScan scan = reader->readOnAir(UpdateDatabase::databasePath(), filteredStation,
                                       m_clock->now(), withOtherBands());
    // A schedule that cannot be read now keeps the rows it gave; the next rebuild the user
    // asks for reports why.
    if (reader->errorCode() == 0)
        replaceRowsInPlace(scan.records);
}

// Both lists must be in listedBefore's order. Example: rows A,B,C and next B,D with A<B<C<D: A
// goes first so it is removed; B equals B, kept or replaced; C goes before D so it is removed;
// rows ran out, so D is inserted at the end. The records of next are moved out.
void ModelStations::replaceRowsInPlace(QList<StationRecord> &next) {
    // Both lists are in the list's order, so one walk over them finds the rows that went,
    // those that came and those that stayed.
    int row = 0;
    int taken = 0;
    const auto goesFirst = [&](const StationRecord &a, const StationRecord &b) {
        return listedBefore(a, b);
    };
    while (row < rows.size() || taken < next.size()) {
        // A run of old rows that sort before next's current one, or all that remain once next is
        // used up, leaves as one removal; row stays, as the later rows move down onto it.
        if (taken == next.size() ||
            (row < rows.size() && goesFirst(rows.at(row), next.at(taken)))) {
            int last = row;
            while (last + 1 < rows.size() &&
                   (taken == next.size() || goesFirst(rows.at(last + 1), next.at(taken))))
                ++last;
            beginRemoveRows(QModelIndex(), row, last);
            rows.erase(rows.begin() + row, rows.begin() + last + 1);
            endRemoveRows();
        } else if (row == rows.size() || goesFirst(next.at(taken), rows.at(row))) {
            int last = taken;
            while (last + 1 < next.size() &&
                   (row == rows.size() || goesFirst(next.at(last + 1), rows.at(row))))
                ++last;
            beginInsertRows(QModelIndex(), row, row + last - taken);
            for (int i = taken; i <= last; ++i)
                rows.insert(row + i - taken, std::move(next[i]));
            endInsertRows();
            row += last - taken + 1;
            taken = last + 1;
        } else {
            // Neither sorts first, so it is the same row; it is replaced and told for all roles
            // only when its record differs.
            if (rows.at(row) != next.at(taken)) {
                rows[row] = std::move(next[taken]);
                emit dataChanged(index(row), index(row));
            }
            ++row;
            ++taken;
        }
    }
}

// Without a stored schedule only the setting changes; with one, the list is patched keeping its
// station.
void ModelStations::setIncludeOtherBands(bool include) {
    if (include == m_includeOtherBands)
        return;
    m_includeOtherBands = include;
    writeSettings(otherBandsKey, include);
    emit includeOtherBandsChanged(include);
    if (existDatabase())
        rebuild(filteredStation, false, false);
}

// Rows are read again only when the effective choice flips: holding while the setting is already
// on reads nothing.
void ModelStations::setHoldingOtherBands(bool holding) {
    if (holding == holdingOtherBands)
        return;
    const bool before = withOtherBands();
    holdingOtherBands = holding;
    if (built && withOtherBands() != before)
        refreshInPlace();
}

// Numeric mode puts "Radio 2" before "Radio 10". Equal names are adjacent after sorting, so
// std::unique leaves each once; names that differ only in case stay separate entries.
QStringList ModelStations::getStationsList() const {
    QStringList names;
    names.reserve(rows.size());
    for (const StationRecord &row : rows)
        names << row.name;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        // Names that differ only in case still come in one order every time.
        return order != 0 ? order < 0 : a < b;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Example with a 250 ms pause: calls at 0, 50 and 100 ms read at 0 and once more at 250; only
// those reads toast.
void ModelStations::rescan() {
    if (rescanPause.isActive()) {
        rescanWaiting = true;
        return;
    }
    updateModel(filteredStation, true);
    rescanPause.start();
}
