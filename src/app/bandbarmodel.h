#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

class OnAirFilterModel;

// The band bar's entries: every band in the list's order, each marked available when the
// list has rows in it. A band outside the broadcast bands is an entry only while it has rows.
class BandBarModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(OnAirFilterModel *list READ list WRITE setList NOTIFY listChanged)
public:
    enum Roles { NameRole = Qt::UserRole + 1, AvailableRole, BandIndexRole };

    explicit BandBarModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    OnAirFilterModel *list() const { return m_list; }
    void setList(OnAirFilterModel *list);

    // The entry of the band (its place in the band bar as the list's rows give it), or -1.
    Q_INVOKABLE int indexOfBand(int band) const;

signals:
    void listChanged();

private:
    void follow();

    QPointer<OnAirFilterModel> m_list;
    QList<int> bands;     // the entries, by the band's place
    QList<int> available; // those with rows on the list
};
