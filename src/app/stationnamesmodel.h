#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

// The names of the stations page, narrowed as the user types: every word typed must be found
// in a name, without regard to case or accents, as the list's search finds words.
class StationNamesModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names WRITE setNames NOTIFY namesChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
    };

    explicit StationNamesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList names() const { return allNames; }
    void setNames(const QStringList &names);
    QString filterText() const { return text; }
    void setFilterText(const QString &filterText);
    // The name on a row, or empty.
    Q_INVOKABLE QString nameAt(int row) const { return shown.value(row); }

signals:
    void namesChanged();
    void filterTextChanged();
    void countChanged();

private:
    void narrow();

    QStringList allNames;
    QStringList foldedNames; // each name folded once, not at every keystroke
    QString text;
    QStringList shown;
};
