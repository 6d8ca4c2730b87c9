/*
 * Filters the station list as the search text changes, and keeps a list of the bands visible in
 * the filtered rows with the first row of each. Each source row's frequency and folded texts are
 * cached in searchables the first time a search looks at them. Any reset, move, insert, removal or
 * data change in the source clears that cache. Changes to the proxy's own rows recompute the
 * bands. While a new search is applied, band finding is held back and then run once.
 */
#include "onairfiltermodel.h"

#include "modelstations.h"

// Every change to the proxy's rows can change which bands are visible, so each of these signals
// triggers findBands.
OnAirFilterModel::OnAirFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent) {
    connect(this, &QAbstractItemModel::modelReset, this, &OnAirFilterModel::findBands);
    connect(this, &QAbstractItemModel::layoutChanged, this, &OnAirFilterModel::findBands);
    connect(this, &QAbstractItemModel::rowsInserted, this, &OnAirFilterModel::findBands);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &OnAirFilterModel::findBands);
}

// Walks the rows in proxy order and starts a new entry whenever a row's band differs from the row
// before. For bands 49 m, 49 m, 41 m this gives found [49 m, 41 m] and firstRows [0, 2]. A band
// that appears again after a different one gets a second entry.
void OnAirFilterModel::findBands() {
    // A new search moves many rows at once; the bands are found once it has.
    if (searchChanging)
        return;
    QStringList found;
    QVector<int> firstRows;
    for (int row = 0; row < rowCount(); ++row) {
        const QString band = index(row, 0).data(ModelStations::BandRole).toString();
        if (found.isEmpty() || found.last() != band) {
            found << band;
            firstRows << row;
        }
    }
    // The first rows are always stored, because the rows can shift even when the list of labels
    // stays the same; bandsChanged fires only when the labels differ.
    bandFirstRows = firstRows;
    if (found != bandsShown) {
        bandsShown = found;
        emit bandsChanged();
    }
}

// Returns -1 for a band not shown; for a repeated band, the first occurrence wins.
int OnAirFilterModel::firstRowOfBand(const QString &band) const {
    const int at = bandsShown.indexOf(band);
    return at < 0 ? -1 : bandFirstRows.at(at);
}

// The old model's signals are cut so they can no longer clear this cache. The cache is emptied
// before the switch because it is indexed by the old model's rows.
void OnAirFilterModel::setSourceModel(QAbstractItemModel *model) {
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
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            &OnAirFilterModel::forgetSearchables);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &OnAirFilterModel::forgetSearchables);
    connect(model, &QAbstractItemModel::dataChanged, this, &OnAirFilterModel::forgetSearchables);
}

void OnAirFilterModel::setSearchText(const QString &searchText) {
    if (searchText == text)
        return;
    text = searchText;
    search = OnAirSearch(searchText);
    // invalidateFilter makes the proxy emit its row signals; the flag makes findBands skip those
    // calls, and it runs once after the flag is cleared.
    searchChanging = true;
    if (auto *stations = qobject_cast<ModelStations *>(sourceModel()))
        stations->setSearchingFrequency(search.looksForFrequency());
    invalidateFilter();
    searchChanging = false;
    findBands();
    emit searchTextChanged();
}

void OnAirFilterModel::forgetSearchables() {
    searchables.clear();
}

// Returns the cache entry for a source row, building the parts that are missing. If the cache size
// no longer matches the source's row count, it is emptied and resized first.
const OnAirFilterModel::Searchable &OnAirFilterModel::searchable(int sourceRow,
                                                                 bool withText) const {
    const QAbstractItemModel *model = sourceModel();
    if (searchables.size() != model->rowCount()) {
        searchables.clear();
        searchables.resize(model->rowCount());
    }
    Searchable &entry = searchables[sourceRow];
    const QModelIndex index = model->index(sourceRow, 0);
    if (entry.frequencyKhz < 0)
        entry.frequencyKhz =
            index.data(ModelStations::FrequencyRole).toString().trimmed().toDouble();
    // Folding a row's texts is what costs: done only when words are looked for.
    if (withText && entry.foldedText.isEmpty()) {
        // Only these roles are copied into a record, so only these fields are folded, using the
        // same OnAirSearch::searchableText that FoldedSchedule uses.
        StationRecord record;
        record.name = index.data(ModelStations::NameRole).toString();
        record.language = index.data(ModelStations::LanguageRole).toString();
        record.targetArea = index.data(ModelStations::TargetAreaRole).toString();
        record.country = index.data(ModelStations::CountryRole).toString();
        record.homeCountry = index.data(ModelStations::HomeCountryRole).toString();
        record.transmitterSite = index.data(ModelStations::TransmitterSiteRole).toString();
        entry.foldedText = OnAirSearch::searchableText(record);
    }
    return entry;
}

bool OnAirFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    // An empty search keeps every row; rows with a valid parent are never filtered.
    if (search.isEmpty() || sourceParent.isValid())
        return true;
    // Texts are folded only when the search looks for words; a frequency-only search reads just
    // the frequency.
    const Searchable &row = searchable(sourceRow, search.looksForWords());
    return search.matches(row.frequencyKhz, row.foldedText);
}

// A row outside the proxy gives an invalid index and so an empty name.
QString OnAirFilterModel::stationAt(int row) const {
    return index(row, 0).data(ModelStations::NameRole).toString();
}
