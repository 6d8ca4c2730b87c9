/*
 * Keeps the band bar's entries and their availability in step with an on-air list. The entries
 * start as every broadcast band. follow() runs on each setList and each bandsChanged of the list,
 * adding the list's other bands after the broadcast ones. It resets the model when the entries
 * change, and otherwise signals only the rows whose availability flipped.
 */
#include "bandbarmodel.h"

#include "bandtable.h"
#include "onairfiltermodel.h"
#include "stationtexts.h"

namespace {

// Every broadcast band, which stay in the bar whether they have rows or not.
QList<int> broadcastBands() {
    // The indexes of bandLabels(): five labels give 0 to 4.
    QList<int> all;
    for (int band = 0; band < bandLabels().size(); ++band)
        all << band;
    return all;
}

} // namespace

BandBarModel::BandBarModel(QObject *parent)
    : QAbstractListModel(parent)
    , bands(broadcastBands()) {}

int BandBarModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : bands.size();
}

QVariant BandBarModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() >= bands.size())
        return QVariant();
    const int band = bands.at(index.row());
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return StationTexts::bandName(band);
    case AvailableRole:
        return available.contains(band);
    case BandIndexRole:
        return band;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> BandBarModel::roleNames() const {
    return {{NameRole, "name"}, {AvailableRole, "available"}, {BandIndexRole, "bandIndex"}};
}

// The old list's connections to this model go first, so its bandsChanged no longer calls follow();
// with no list, every entry becomes unavailable.
void BandBarModel::setList(OnAirFilterModel *list) {
    if (list == m_list)
        return;
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    if (m_list)
        connect(m_list, &OnAirFilterModel::bandsChanged, this, &BandBarModel::follow);
    follow();
    emit listChanged();
}

int BandBarModel::indexOfBand(int band) const {
    return bands.indexOf(band);
}

void BandBarModel::follow() {
    const QList<int> shown = m_list ? m_list->bands() : QList<int>();
    // The broadcast bands stay in the bar; another band comes and goes with its rows.
    QList<int> wanted = broadcastBands();
    for (int band : shown) {
        if (!wanted.contains(band))
            wanted << band;
    }
    // available is set inside the reset, so views never see it against the old entries.
    if (wanted != bands) {
        beginResetModel();
        bands = wanted;
        available = shown;
        endResetModel();
        return;
    }
    const QList<int> before = available;
    available = shown;
    // If band 3 gains rows, say, only its own row gets a dataChanged for AvailableRole.
    for (int row = 0; row < bands.size(); ++row) {
        if (before.contains(bands.at(row)) != available.contains(bands.at(row)))
            emit dataChanged(index(row), index(row), {AvailableRole});
    }
}
