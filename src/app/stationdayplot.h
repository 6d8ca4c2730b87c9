#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>

class StationPageModel;

// The day of a station page drawn as one item: the hours along the top, a row per frequency
// with its label at the left, a bar per transmission coloured by its band and a line at the
// current minute. A large station's day is many screens tall, so the item is only as tall as
// the part in sight and draws that part (viewTop). The bar under a point is found here, for
// pointing and tapping.
class StationDayPlot : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(StationPageModel *page READ page WRITE setPage NOTIFY pageChanged)
    // Where the item's top lies in the whole day, counted from the top of the hours.
    Q_PROPERTY(qreal viewTop READ viewTop WRITE setViewTop NOTIFY viewTopChanged)
    // The whole day's height; 0 when there is nothing to draw.
    Q_PROPERTY(qreal fullHeight READ fullHeight NOTIFY fullHeightChanged)
    Q_PROPERTY(qreal rowHeight READ rowHeight WRITE setRowHeight NOTIFY fullHeightChanged)
    // The room of the frequencies at the left, and the room kept free at the right.
    Q_PROPERTY(qreal labelWidth READ labelWidth WRITE setLabelWidth NOTIFY appearanceChanged)
    Q_PROPERTY(qreal rightMargin READ rightMargin WRITE setRightMargin NOTIFY appearanceChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fullHeightChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY appearanceChanged)
    // The line at the current minute.
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor NOTIFY appearanceChanged)
    // The bands' colours in the shade that reads on a dark background.
    Q_PROPERTY(bool darkTheme READ darkTheme WRITE setDarkTheme NOTIFY appearanceChanged)
    // The bar pointed at or tapped, as a row of the page; -1 for none.
    Q_PROPERTY(int chosen READ chosen WRITE setChosen NOTIFY chosenChanged)
    // Where the chosen bar lies in the whole day, and what it tells.
    Q_PROPERTY(QRectF chosenRect READ chosenRect NOTIFY chosenChanged)
    Q_PROPERTY(QString chosenDetails READ chosenDetails NOTIFY chosenChanged)
public:
    explicit StationDayPlot(QQuickItem *parent = nullptr);

    StationPageModel *page() const { return m_page; }
    void setPage(StationPageModel *page);
    qreal viewTop() const { return m_viewTop; }
    void setViewTop(qreal viewTop);
    qreal fullHeight() const;
    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal rowHeight);
    qreal labelWidth() const { return m_labelWidth; }
    void setLabelWidth(qreal labelWidth);
    qreal rightMargin() const { return m_rightMargin; }
    void setRightMargin(qreal rightMargin);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor markColor() const { return m_markColor; }
    void setMarkColor(const QColor &color);
    bool darkTheme() const { return m_darkTheme; }
    void setDarkTheme(bool dark);
    int chosen() const { return m_chosen; }
    void setChosen(int row);
    QRectF chosenRect() const { return barRect(m_chosen); }
    QString chosenDetails() const;

    // The row of the page whose bar is at a point of the item, allowing a little room around
    // thin bars; -1 when none is.
    Q_INVOKABLE int barAt(qreal x, qreal y) const;
    Q_INVOKABLE void chooseAt(qreal x, qreal y) { setChosen(barAt(x, y)); }
    // Where a row's bar lies in the whole day; empty for no row.
    Q_INVOKABLE QRectF barRect(int row) const;
    // Distinct hues for neighbouring bands, in a shade that reads on the theme.
    Q_INVOKABLE QColor bandColor(int bandIndex) const;

    void paint(QPainter *painter) override;

signals:
    void pageChanged();
    void viewTopChanged();
    void fullHeightChanged();
    void appearanceChanged();
    void chosenChanged();

private:
    QFont axisFont() const;
    qreal axisHeight() const;
    qreal plotLeft() const { return m_labelWidth; }
    qreal plotWidth() const { return qMax<qreal>(0, width() - m_labelWidth - m_rightMargin); }
    qreal xOf(int minute) const;
    // The day's data changed: what was chosen is gone and the size may differ.
    void dayChanged();

    QPointer<StationPageModel> m_page;
    qreal m_viewTop = 0;
    qreal m_rowHeight = 20;
    qreal m_labelWidth = 60;
    qreal m_rightMargin = 0;
    QFont m_font;
    QColor m_textColor = Qt::black;
    QColor m_markColor = Qt::blue;
    bool m_darkTheme = false;
    int m_chosen = -1;
};
