#include "bandbarmodel.h"

#include "bandtable.h"
#include "onairfiltermodel.h"

BandBarModel::BandBarModel(QObject *parent)
    : QAbstractListModel(parent)
    , names(bandLabels()) {}

int BandBarModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : names.size();
}

QVariant BandBarModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() >= names.size())
        return QVariant();
    const QString &name = names.at(index.row());
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return name;
    case AvailableRole:
        return available.contains(name);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> BandBarModel::roleNames() const {
    return {{NameRole, "name"}, {AvailableRole, "available"}};
}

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

int BandBarModel::indexOfBand(const QString &band) const {
    return names.indexOf(band);
}

void BandBarModel::follow() {
    const QStringList bands = m_list ? m_list->bands() : QStringList();
    // The broadcast bands stay in the bar; another band comes and goes with its rows.
    const QStringList broadcast = bandLabels();
    QStringList wanted = broadcast;
    for (const QString &band : bands) {
        if (!broadcast.contains(band))
            wanted << band;
    }
    if (wanted != names) {
        beginResetModel();
        names = wanted;
        available = bands;
        endResetModel();
        return;
    }
    const QStringList before = available;
    available = bands;
    for (int row = 0; row < names.size(); ++row) {
        if (before.contains(names.at(row)) != available.contains(names.at(row)))
            emit dataChanged(index(row), index(row), {AvailableRole});
    }
}
