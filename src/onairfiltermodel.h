#pragma once

#include "onairsearch.h"

#include <QSortFilterProxyModel>
#include <QString>
#include <QVector>

// The on-the-air list as the page shows it: narrowed to what the search finds, as you type.
class OnAirFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchTextChanged)
public:
    explicit OnAirFilterModel(QObject *parent = nullptr);

    QString searchText() const { return text; }
    void setSearchText(const QString &searchText);
    bool searching() const { return !search.isEmpty(); }

    void setSourceModel(QAbstractItemModel *model) override;

signals:
    void searchTextChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    struct Searchable {
        double frequencyKhz = 0;
        QString foldedText;
    };
    const Searchable &searchable(int sourceRow) const;
    void forgetSearchables();

    QString text;
    OnAirSearch search;
    // Each row's texts folded once, not at every keystroke; made when first searched.
    mutable QVector<Searchable> searchables;
};
