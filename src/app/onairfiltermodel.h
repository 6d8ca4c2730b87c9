#pragma once

#include "onairsearch.h"
#include "rigcontrol.h"

#include <QList>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVector>

// The on-the-air list as the page shows it: narrowed to what the search finds, as you type.
class OnAirFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchTextChanged)
    // The frequency searched for, in kHz; 0 when the search names none.
    Q_PROPERTY(double searchedFrequency READ searchedFrequency NOTIFY searchTextChanged)
    // Whether the search is open. Opening it readies the transmissions outside the bands, so
    // that the keystroke that makes a frequency only filters.
    Q_PROPERTY(bool searchOpen READ searchOpen WRITE setSearchOpen NOTIFY searchOpenChanged)
    // The bands that have a row on the list, by their place in the band bar, in the list's
    // order.
    Q_PROPERTY(QList<int> bands READ bands NOTIFY bandsChanged)
    // Within each band, the nearest site first instead of the list's order; rows whose
    // distance is not known come last, in the list's order.
    Q_PROPERTY(bool byDistance READ byDistance WRITE setByDistance NOTIFY byDistanceChanged)
    // The receiver the list follows, or null: while its frequency is known, only what is on
    // the air within the search's distance of it is shown, in any band, so that turning the
    // knob names the station heard. The search still narrows what is left.
    Q_PROPERTY(RigControl *followed READ followed WRITE setFollowed NOTIFY followedChanged)
public:
    explicit OnAirFilterModel(QObject *parent = nullptr);

    QString searchText() const { return text; }
    void setSearchText(const QString &searchText);
    bool searching() const { return !search.isEmpty(); }
    double searchedFrequency() const { return search.frequency(); }
    bool searchOpen() const { return open; }
    void setSearchOpen(bool searchOpen);

    void setSourceModel(QAbstractItemModel *model) override;
    bool byDistance() const { return m_byDistance; }
    void setByDistance(bool byDistance);

    RigControl *followed() const { return m_followed; }
    void setFollowed(RigControl *receiver);

    QList<int> bands() const { return bandsShown; }
    // The row that heads the band (its place in the band bar) on the list, or -1 when the
    // band has none.
    Q_INVOKABLE int firstRowOfBand(int band) const;
    // The station of a row on the list, or empty.
    Q_INVOKABLE QString stationAt(int row) const;
    // Where a row's line starts in the schedule, the same whatever the search shows; -1 for
    // no row. rowOfLine finds the row again, or gives -1 when it is not on the list now.
    Q_INVOKABLE double lineAt(int row) const;
    Q_INVOKABLE int rowOfLine(double line) const;
    // The frequency of a row on the list in kHz, or 0.
    Q_INVOKABLE double frequencyAt(int row) const;
    // The list's row that a row of this view shows; -1 for none.
    Q_INVOKABLE int sourceRowAt(int row) const;

signals:
    void searchTextChanged();
    void searchOpenChanged();
    void bandsChanged();
    void byDistanceChanged();
    void followedChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    struct Searchable {
        double frequencyKhz = -1; // below zero until read
        bool outsideTheBands = false;
        QString foldedText; // empty until folded
    };
    // Asks the list for the transmissions outside the bands while they may be wanted.
    void holdOtherBands();
    // Whether those transmissions are shown: by the user's setting, or for a frequency.
    bool showsOtherBands() const;
    const Searchable &searchable(int sourceRow, bool withText) const;
    void forgetSearchables();
    void findBands();
    // Filters again for the receiver's frequency, when it moved.
    void followFrequency();
    // Runs a change of what is shown, finding the bands once afterwards.
    template <typename Change> void refilter(Change change);

    QString text;
    OnAirSearch search;
    bool open = false;
    bool m_byDistance = false;
    // Each row's texts folded once, not at every keystroke; made when first searched.
    mutable QVector<Searchable> searchables;
    QList<int> bandsShown;
    bool searchChanging = false;
    QVector<int> bandFirstRows;
    QPointer<RigControl> m_followed;
    // The frequency followed, in kHz; 0 while not following or unknown.
    double followedKhz = 0;
};
