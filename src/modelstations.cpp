/*
 * Presents the transmissions on the air as a list model whose rows are replaced whole on each
 * rebuild. updateModel reads the stored schedule through the owned reader, at fixedTime when that
 * is valid, then reports reader errors and emits dataChanged; a finished database update rebuilds
 * with no station filter and a toast.
 */
#include "modelstations.h"

#include "schedulereader.h"
#include "updatedatabase.h"

#include <QMap>

ModelStations::ModelStations(QObject *parent)
    : QAbstractListModel(parent)
    , reader(new ScheduleReader)
    , m_updater(new UpdateDatabase(this)) {
    connect(m_updater, &UpdateDatabase::errorHappen, this, &ModelStations::errorHappen);
    connect(m_updater, &UpdateDatabase::finished, this, [this] { updateModel(QString(), true); });
}

ModelStations::~ModelStations() {
    delete reader;
}

int ModelStations::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rows.size();
}

QVariant ModelStations::data(const QModelIndex &index, int role) const {
    // A view may still hold an index from before the last rebuild: rows are replaced whole
    // without reset signals.
    if (!index.isValid() || index.row() >= rows.size() || role < NameRole || role > TargetAreaRole)
        return QVariant();
    // The field is chosen by the role's offset from NameRole, over the same range checked above.
    return rows.at(index.row()).field(role - NameRole);
}

QHash<int, QByteArray> ModelStations::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(NameRole, "mName");
    names.insert(FrequencyRole, "mFrequency");
    names.insert(BandRole, "mBand");
    names.insert(TimeRole, "mTime");
    names.insert(LanguageRole, "mLanguage");
    names.insert(CountryRole, "mCountry");
    names.insert(TargetAreaRole, "mTargetArea");
    return names;
}

bool ModelStations::existDatabase() const {
    return m_updater->existDatabase();
}

void ModelStations::updateDatabase() {
    emit startUpdateDatabase();
    m_updater->updateDatabase();
}

void ModelStations::updateModel(const QString &stationName, bool showToast) {
    // A name of only whitespace counts as no filter.
    enabledFilter = !stationName.trimmed().isEmpty();
    emit enabledFilterChanged(enabledFilter);
    const QString path = UpdateDatabase::databasePath();
    QList<StationRecord> newRows = fixedTime.isValid()
                                       ? reader->readOnAir(path, stationName, showToast, fixedTime)
                                       : reader->readOnAir(path, stationName, showToast);
    // Swapping moves the new list in without copying; the old rows leave with newRows.
    rows.swap(newRows);
    // A negative error code from the reader is reported, yet the rows it returned are still shown.
    if (reader->errorCode() < 0)
        emit errorHappen(reader->errorText());
    emit dataChanged();
}

QStringList ModelStations::getStationsList() const {
    // The map sorts the names and drops duplicates: rows B, A, B give A, B.
    QMap<QString, QString> names;
    for (const StationRecord &row : rows)
        names.insert(row.name, row.name);
    return names.keys();
}
