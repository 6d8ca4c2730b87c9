/*
 * Filters a list of station names by the words typed in filterText. setNames folds every name once
 * and keeps the result alongside; each change of names or text runs narrow, which folds the typed
 * text, splits it into words and keeps the names holding all of them, in their given order. The
 * model is reset only when the kept names differ, and count is signalled only when their number
 * does.
 */
#include "stationnamesmodel.h"

#include "onairsearch.h"

#include <QRegularExpression>

#include <algorithm>

StationNamesModel::StationNamesModel(QObject *parent)
    : QAbstractListModel(parent) {}

int StationNamesModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : shown.size();
}

QVariant StationNamesModel::data(const QModelIndex &index, int role) const {
    // Display and name roles both return the name, so views that use either work.
    if (!index.isValid() || index.model() != this || index.row() >= shown.size() ||
        (role != NameRole && role != Qt::DisplayRole))
        return QVariant();
    return shown.at(index.row());
}

QHash<int, QByteArray> StationNamesModel::roleNames() const {
    return {{NameRole, "name"}};
}

void StationNamesModel::setNames(const QStringList &names) {
    // Equal lists return early, so the folding is not redone.
    if (names == allNames)
        return;
    allNames = names;
    foldedNames.clear();
    foldedNames.reserve(names.size());
    for (const QString &name : names)
        foldedNames << OnAirSearch::fold(name);
    emit namesChanged();
    narrow();
}

void StationNamesModel::setFilterText(const QString &filterText) {
    if (filterText == text)
        return;
    text = filterText;
    emit filterTextChanged();
    narrow();
}

void StationNamesModel::narrow() {
    // A number is a word here: names such as "Radio 1" hold them, and a name has no frequency.
    const QStringList words = OnAirSearch::fold(text).split(
        QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList found;
    for (int i = 0; i < allNames.size(); ++i) {
        const QString &folded = foldedNames.at(i);
        if (std::all_of(words.cbegin(), words.cend(),
                        [&folded](const QString &word) { return folded.contains(word); }))
            found << allNames.at(i);
    }
    // An unchanged result keeps the views' positions by skipping the reset.
    if (found == shown)
        return;
    const int before = shown.size();
    beginResetModel();
    shown.swap(found);
    endResetModel();
    if (shown.size() != before)
        emit countChanged();
}
