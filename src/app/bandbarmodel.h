#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>

class OnAirFilterModel;

// The band bar's entries: every band in the list's order, each marked available when the
// list has rows in it. A band outside the broadcast bands is an entry only while it has rows.
class BandBarModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(OnAirFilterModel *list READ list WRITE setList NOTIFY listChanged)
public:
    enum Roles { NameRole = Qt::UserRole + 1, AvailableRole };

    explicit BandBarModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    OnAirFilterModel *list() const { return m_list; }
    void setList(OnAirFilterModel *list);

    // The entry of the band, or -1.
    Q_INVOKABLE int indexOfBand(const QString &band) const;

signals:
    void listChanged();

private:
    void follow();

    QPointer<OnAirFilterModel> m_list;
    QStringList names;
    QStringList available;
};
