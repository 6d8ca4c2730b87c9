/*
 * Filters the on-air rows of a ModelStations by search text, by the frequency a followed receiver
 * is tuned to, and by whether the rows outside the broadcast bands are shown, and can order each
 * band by distance. Per source row it caches a Searchable (out-of-band flag, kHz, folded text),
 * kept in step with source insertions and removals and dropped on resets, layout changes and data
 * changes. After each filter change it finds the bands shown and each band's first row for the
 * band bar; searchChanging holds that back while invalidateFilter moves many rows, then findBands
 * runs once. It also tells the source to hold the other bands while the search is open, a
 * frequency is searched or a receiver is followed.
 */
#include "onairfiltermodel.h"

#include "bandtable.h"
#include "modelstations.h"
#include "rigcontrol.h"

#include <cmath>

OnAirFilterModel::OnAirFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent) {
    connect(this, &QAbstractItemModel::modelReset, this, &OnAirFilterModel::findBands);
    connect(this, &QAbstractItemModel::layoutChanged, this, &OnAirFilterModel::findBands);
    connect(this, &QAbstractItemModel::rowsInserted, this, &OnAirFilterModel::findBands);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &OnAirFilterModel::findBands);
}

// Assumes rows come grouped by band, as the source list is and as lessThan keeps them. Example:
// bands 0,0,3,3,5 give found 0,3,5 and first rows 0,2,4. First rows are always stored, since rows
// shift without the bands changing.
void OnAirFilterModel::findBands() {
    // A new search moves many rows at once; the bands are found once it has.
    if (searchChanging)
        return;
    QList<int> found;
    QVector<int> firstRows;
    for (int row = 0; row < rowCount(); ++row) {
        const int band = index(row, 0).data(ModelStations::BandIndexRole).toInt();
        if (found.isEmpty() || found.last() != band) {
            found << band;
            firstRows << row;
        }
    }
    bandFirstRows = firstRows;
    if (found != bandsShown) {
        bandsShown = found;
        emit bandsChanged();
    }
}

int OnAirFilterModel::firstRowOfBand(int band) const {
    // -1 for a band with no row shown.
    const int at = bandsShown.indexOf(band);
    return at < 0 ? -1 : bandFirstRows.at(at);
}

void OnAirFilterModel::setSourceModel(QAbstractItemModel *model) {
    // Every connection from the old source goes, the other-bands one included.
    if (QAbstractItemModel *previous = sourceModel())
        disconnect(previous, nullptr, this, nullptr);
    forgetSearchables();
    QSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;
    // The folded texts follow the rows; whatever moved them, they are made again when asked.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
            &OnAirFilterModel::forgetSearchables);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
            &OnAirFilterModel::forgetSearchables);
    // Rows that come and go take their folded texts with them; the others keep theirs.
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) {
                // The cache is aligned with the rows only if its size equals the count before the
                // insertion; then empty entries are put in, filled when next asked. Otherwise it
                // is cleared and searchable() rebuilds it at full size.
                if (searchables.size() == sourceModel()->rowCount())
                    searchables.insert(first, last - first + 1, Searchable());
                else
                    searchables.clear();
            });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                if (searchables.size() == sourceModel()->rowCount())
                    searchables.remove(first, last - first + 1);
                else
                    searchables.clear();
            });
    // A changed row's texts may differ, so the whole cache is dropped.
    connect(model, &QAbstractItemModel::dataChanged, this, &OnAirFilterModel::forgetSearchables);
    // The setting changes what of the list is shown, also of the rows it already holds.
    if (auto *stations = qobject_cast<ModelStations *>(model)) {
        // Only the proxy's filter is redone here; ModelStations rebuilds its own rows for the
        // setting.
        connect(stations, &ModelStations::includeOtherBandsChanged, this, [this] {
            searchChanging = true;
            invalidateFilter();
            searchChanging = false;
            findBands();
        });
    }
}

void OnAirFilterModel::setSearchText(const QString &searchText) {
    if (searchText == text)
        return;
    text = searchText;
    search = OnAirSearch(searchText);
    searchChanging = true;
    // Holding first lets the source insert the other bands' rows while searchChanging still keeps
    // findBands back.
    holdOtherBands();
    invalidateFilter();
    searchChanging = false;
    findBands();
    emit searchTextChanged();
}

void OnAirFilterModel::setSearchOpen(bool searchOpen) {
    if (searchOpen == open)
        return;
    open = searchOpen;
    searchChanging = true;
    // Opening holds the other bands in the source, though showsOtherBands does not show them for
    // an open search alone.
    holdOtherBands();
    searchChanging = false;
    // The texts are folded while the user has yet to type: the first letter only filters.
    if (open && sourceModel()) {
        for (int row = 0; row < sourceModel()->rowCount(); ++row)
            searchable(row, true);
    }
    findBands();
    emit searchOpenChanged();
}

void OnAirFilterModel::holdOtherBands() {
    if (auto *stations = qobject_cast<ModelStations *>(sourceModel()))
        stations->setHoldingOtherBands(open || search.looksForFrequency() || followedKhz > 0);
}

bool OnAirFilterModel::showsOtherBands() const {
    const auto *stations = qobject_cast<const ModelStations *>(sourceModel());
    return !stations || stations->includeOtherBands() || search.looksForFrequency() ||
           followedKhz > 0;
}

// For changes that alter what is held and shown: one invalidation, then the bands found once.
template <typename Change> void OnAirFilterModel::refilter(Change change) {
    searchChanging = true;
    change();
    holdOtherBands();
    invalidateFilter();
    searchChanging = false;
    findBands();
}

void OnAirFilterModel::setFollowed(RigControl *receiver) {
    if (receiver == m_followed)
        return;
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = receiver;
    // A destroyed receiver unfollows itself, so m_followed never outlives it.
    if (receiver) {
        connect(receiver, &RigControl::frequencyChanged, this, &OnAirFilterModel::followFrequency);
        connect(receiver, &QObject::destroyed, this, [this] { setFollowed(nullptr); });
    }
    // The filter follows the new receiver at once, not at its next frequency change.
    followFrequency();
    emit followedChanged();
}

void OnAirFilterModel::followFrequency() {
    // No receiver gives 0, which turns following off, as only a frequency above 0 filters.
    const double khz = m_followed ? m_followed->frequencyKhz() : 0;
    // Read once a second: the same frequency again filters nothing.
    if (khz == followedKhz)
        return;
    refilter([&] { followedKhz = khz; });
}

void OnAirFilterModel::forgetSearchables() {
    searchables.clear();
}

const OnAirFilterModel::Searchable &OnAirFilterModel::searchable(int sourceRow,
                                                                 bool withText) const {
    const QAbstractItemModel *model = sourceModel();
    // The cache is sized to the source rows; sourceRow must be within them.
    if (searchables.size() != model->rowCount()) {
        searchables.clear();
        searchables.resize(model->rowCount());
    }
    Searchable &entry = searchables[sourceRow];
    const QModelIndex index = model->index(sourceRow, 0);
    // A negative frequency marks an entry not yet filled.
    if (entry.frequencyKhz < 0) {
        entry.outsideTheBands =
            index.data(ModelStations::BandIndexRole).toInt() == otherBandIndex();
        entry.frequencyKhz = index.data(ModelStations::FrequencyKhzRole).toDouble();
    }
    // Folding a row's texts is what costs: done only when words are looked for. The texts are
    // the record's own, as the command line's search sees them.
    if (withText && entry.foldedText.isEmpty()) {
        const auto *stations = qobject_cast<const ModelStations *>(model);
        entry.foldedText = stations
                               ? OnAirSearch::searchableText(stations->record(sourceRow))
                               : OnAirSearch::fold(index.data(ModelStations::NameRole).toString());
    }
    return entry;
}

bool OnAirFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    if (sourceParent.isValid())
        return true;
    const bool otherShown = showsOtherBands();
    const bool following = followedKhz > 0;
    // With nothing to narrow by, every row passes without touching the cache.
    if (search.isEmpty() && otherShown && !following)
        return true;
    const Searchable &row = searchable(sourceRow, search.looksForWords());
    if (row.outsideTheBands && !otherShown)
        return false;
    // The tolerance is widened by 1e-6 so that floating-point rounding does not drop a row right
    // at its edge.
    if (following &&
        std::abs(row.frequencyKhz - followedKhz) > OnAirSearch::frequencyToleranceKhz + 1e-6)
        return false;
    return search.isEmpty() || search.matches(row.frequencyKhz, row.foldedText);
}

void OnAirFilterModel::setByDistance(bool byDistance) {
    if (byDistance == m_byDistance)
        return;
    m_byDistance = byDistance;
    // Sorted by the distance, the proxy follows a new place or unit as the rows tell it.
    setSortRole(ModelStations::DistanceRole);
    // Column 0 sorts with lessThan; -1 goes back to the source's order.
    sort(byDistance ? 0 : -1);
    emit byDistanceChanged();
}

bool OnAirFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const {
    const int leftBand = left.data(ModelStations::BandIndexRole).toInt();
    const int rightBand = right.data(ModelStations::BandIndexRole).toInt();
    // The band comes first, so the rows stay grouped for findBands.
    if (leftBand != rightBand)
        return leftBand < rightBand;
    const QVariant leftDistance = left.data(ModelStations::DistanceRole);
    const QVariant rightDistance = right.data(ModelStations::DistanceRole);
    // Rows with a known distance go before those without one; ties keep the source order.
    if (leftDistance.isValid() != rightDistance.isValid())
        return leftDistance.isValid();
    if (leftDistance.isValid() && leftDistance.toDouble() != rightDistance.toDouble())
        return leftDistance.toDouble() < rightDistance.toDouble();
    return left.row() < right.row();
}

int OnAirFilterModel::sourceRowAt(int row) const {
    // -1 outside the proxy's rows.
    if (row < 0 || row >= rowCount())
        return -1;
    return mapToSource(index(row, 0)).row();
}

QString OnAirFilterModel::stationAt(int row) const {
    return index(row, 0).data(ModelStations::NameRole).toString();
}

double OnAirFilterModel::lineAt(int row) const {
    // The record's sourceOffset as a number, or -1 without a ModelStations source or a valid row.
    const auto *stations = qobject_cast<const ModelStations *>(sourceModel());
    const QModelIndex at = index(row, 0);
    if (!stations || !at.isValid())
        return -1;
    return double(stations->record(mapToSource(at).row()).sourceOffset);
}

int OnAirFilterModel::rowOfLine(double line) const {
    const auto *stations = qobject_cast<const ModelStations *>(sourceModel());
    if (!stations || line < 0)
        return -1;
    // A linear walk of the source; a row the filter hides maps to -1.
    for (int sourceRow = 0; sourceRow < stations->rowCount(); ++sourceRow) {
        if (double(stations->record(sourceRow).sourceOffset) == line)
            return mapFromSource(stations->index(sourceRow, 0)).row();
    }
    return -1;
}

double OnAirFilterModel::frequencyAt(int row) const {
    // An invalid row reads as 0.
    return index(row, 0).data(ModelStations::FrequencyKhzRole).toDouble();
}
