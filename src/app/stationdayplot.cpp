/*
 * Draws a StationPageModel's day as a painted Quick item and maps points back to bars. Positions
 * are worked out in whole-day coordinates: the hour band of axisHeight on top, then rowHeight per
 * frequency row, with minutes mapped across the width between labelWidth and rightMargin. paint
 * shifts the painter up by viewTop and draws only the rows in sight. Setters compare before
 * storing, then emit fullHeightChanged, appearanceChanged or chosenChanged according to what the
 * value moves; the constructor turns size and appearance signals into repaints. A model reset
 * clears the chosen bar.
 */
#include "stationdayplot.h"

#include "stationpagemodel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr int minutesPerDay = 24 * 60;
// Eight marks split the day's 1440 minutes into steps of 180.
constexpr int hoursMarked = 8; // every three hours

// Sets a property's member; false when it had the value already.
template <typename Value> bool assign(Value &member, const Value &value) {
    if (member == value)
        return false;
    member = value;
    return true;
}

// Returns a copy; the colour passed in keeps its own alpha.
QColor faint(const QColor &color, qreal alpha) {
    QColor made = color;
    made.setAlphaF(alpha);
    return made;
}

} // namespace

StationDayPlot::StationDayPlot(QQuickItem *parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Each of these changes where or how things are drawn, so each one schedules a repaint.
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
    connect(this, &StationDayPlot::appearanceChanged, this, [this] { update(); });
    connect(this, &StationDayPlot::fullHeightChanged, this, [this] { update(); });
}

void StationDayPlot::setPage(StationPageModel *page) {
    if (page == m_page)
        return;
    if (m_page)
        disconnect(m_page, nullptr, this, nullptr);
    m_page = page;
    if (m_page) {
        // A reset means other entries, so an old chosen index could point at another bar.
        connect(m_page, &QAbstractItemModel::modelReset, this, &StationDayPlot::dayChanged);
        connect(m_page, &StationPageModel::nowChanged, this, [this] { update(); });
    }
    emit pageChanged();
    // Run once by hand so a new page starts with no choice and a fresh full height.
    dayChanged();
}

void StationDayPlot::dayChanged() {
    // setChosen emits chosenChanged and repaints only when something was chosen.
    setChosen(-1);
    emit fullHeightChanged();
}

void StationDayPlot::setViewTop(qreal viewTop) {
    if (!assign(m_viewTop, viewTop))
        return;
    emit viewTopChanged();
    update();
}

QFont StationDayPlot::axisFont() const {
    QFont font = m_font;
    // Only a font sized in pixels is made one pixel smaller, never below 1; a point-sized font is
    // used unchanged.
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, font.pixelSize() - 1));
    return font;
}

qreal StationDayPlot::axisHeight() const {
    // Example: a 15.2 pixel text height with rows of 20 gives ceil(15.2 + 5) = 21.
    return std::ceil(QFontMetricsF(axisFont()).height() + m_rowHeight / 4);
}

qreal StationDayPlot::fullHeight() const {
    const int rows = m_page ? m_page->frequencies().size() : 0;
    // Example: 10 rows of 20 under a 21 pixel axis give 221. No rows give 0 so no empty axis is
    // shown.
    return rows > 0 ? axisHeight() + rows * m_rowHeight : 0;
}

void StationDayPlot::setRowHeight(qreal rowHeight) {
    if (!assign(m_rowHeight, rowHeight))
        return;
    emit fullHeightChanged();
    // Bar heights and tops follow the row height, so chosenRect moves too.
    emit chosenChanged();
}

void StationDayPlot::setLabelWidth(qreal labelWidth) {
    if (!assign(m_labelWidth, labelWidth))
        return;
    emit appearanceChanged();
    // The plot's left edge moves, so every bar, the chosen one among them, shifts.
    emit chosenChanged();
}

void StationDayPlot::setRightMargin(qreal rightMargin) {
    if (!assign(m_rightMargin, rightMargin))
        return;
    emit appearanceChanged();
    emit chosenChanged();
}

void StationDayPlot::setFont(const QFont &font) {
    if (!assign(m_font, font))
        return;
    emit fullHeightChanged();
    // The axis font and so the axis height follow it, which moves every bar down or up.
    emit chosenChanged();
}

void StationDayPlot::setTextColor(const QColor &color) {
    if (!assign(m_textColor, color))
        return;
    emit appearanceChanged();
}

void StationDayPlot::setMarkColor(const QColor &color) {
    if (!assign(m_markColor, color))
        return;
    emit appearanceChanged();
}

void StationDayPlot::setDarkTheme(bool dark) {
    if (!assign(m_darkTheme, dark))
        return;
    emit appearanceChanged();
}

void StationDayPlot::setChosen(int row) {
    // Any index outside the page's entries, or no page at all, counts as no choice.
    if (!m_page || row < 0 || row >= m_page->entries().size())
        row = -1;
    if (row == m_chosen)
        return;
    m_chosen = row;
    emit chosenChanged();
    update();
}

QString StationDayPlot::chosenDetails() const {
    if (!m_page || m_chosen < 0)
        return QString();
    const StationRecord &record = m_page->entries().at(m_chosen).part.record;
    // On a frequency's day the bars of a row are of several stations.
    if (m_page->frequencyKhz() > 0)
        return tr("%1\n%2 kHz, %3 UTC\n%4, to %5")
            .arg(record.name, record.frequency.trimmed(), record.time, record.language,
                 record.targetArea);
    return tr("%1 kHz, %2 UTC\n%3, to %4")
        .arg(record.frequency.trimmed(), record.time, record.language, record.targetArea);
}

QColor StationDayPlot::bandColor(int bandIndex) const {
    // Example: band 1 gives hue 0.381966 and band 3 gives fmod(1.145898, 1) = 0.145898. Dark
    // themes get a lighter, slightly less saturated shade.
    const qreal hue = std::fmod(bandIndex * 0.381966, 1.0);
    return m_darkTheme ? QColor::fromHslF(hue, 0.65, 0.62) : QColor::fromHslF(hue, 0.7, 0.42);
}

qreal StationDayPlot::xOf(int minute) const {
    // Example: with a plot starting at 60 and 720 wide, minute 720 falls at 60 + 720 * 720 / 1440
    // = 420.
    return plotLeft() + plotWidth() * minute / minutesPerDay;
}

QRectF StationDayPlot::barRect(int row) const {
    if (!m_page || row < 0 || row >= m_page->entries().size())
        return QRectF();
    const StationPageModel::Entry &entry = m_page->entries().at(row);
    const qreal left = xOf(entry.part.startMinute);
    // A minute's transmission is still a visible stroke; one that follows another right away
    // stays apart from it.
    const qreal width = qMax<qreal>(2, xOf(entry.part.endMinute) - left - 1);
    // The bar takes the middle seven tenths of its row. Example: row 2 with rows of 20 under a 21
    // pixel axis starts at 21 + 2.15 * 20 = 64 and is 14 high.
    return QRectF(left, axisHeight() + (entry.frequencyRow + 0.15) * m_rowHeight, width,
                  m_rowHeight * 0.7);
}

int StationDayPlot::barAt(qreal x, qreal y) const {
    if (!m_page)
        return -1;
    // y is in the item's own coordinates; adding viewTop and removing the axis gives the offset
    // into the rows.
    const qreal inDay = y + m_viewTop - axisHeight();
    if (inDay < 0)
        return -1;
    // A point below the last row matches no entry, so -1 comes back.
    const int frequencyRow = int(inDay / m_rowHeight);
    const qreal slack = m_rowHeight / 4;
    int found = -1;
    qreal nearest = slack;
    const QVector<StationPageModel::Entry> &entries = m_page->entries();
    for (int row = 0; row < entries.size(); ++row) {
        if (entries.at(row).frequencyRow != frequencyRow)
            continue;
        const QRectF bar = barRect(row);
        // Horizontal distance to the bar, 0 anywhere inside it.
        const qreal away =
            x < bar.left() ? bar.left() - x : (x > bar.right() ? x - bar.right() : 0);
        // A bar is taken within a quarter row of the point. A later bar replaces the one found
        // only when strictly closer, so at equal distance, overlapping bars included, the earlier
        // row wins.
        if (away <= nearest && (found < 0 || away < nearest)) {
            found = row;
            nearest = away;
        }
    }
    return found;
}

void StationDayPlot::paint(QPainter *painter) {
    if (!m_page || m_page->frequencies().isEmpty())
        return;
    const QStringList &frequencies = m_page->frequencies();
    const qreal top = m_viewTop;
    const qreal bottom = m_viewTop + height();
    const qreal axis = axisHeight();
    const qreal left = plotLeft();
    const qreal plot = plotWidth();
    const qreal dayBottom = axis + frequencies.size() * m_rowHeight;
    // From here on, drawing uses whole-day coordinates; the shift brings the part at viewTop to
    // the item's top.
    painter->translate(0, -top);

    // The hour labels are drawn only while the axis band is in sight.
    if (top < axis) {
        painter->setFont(axisFont());
        painter->setPen(faint(m_textColor, 0.7));
        for (int mark = 0; mark < hoursMarked; ++mark) {
            // Labels read 00, 03 up to 21.
            const QString hour = QStringLiteral("%1").arg(mark * 3, 2, 10, QLatin1Char('0'));
            const qreal x = left + plot * mark / hoursMarked;
            // The first label is aligned left so it starts at the plot's edge instead of spilling
            // into the labels' column.
            if (mark == 0)
                painter->drawText(QRectF(x, 0, plot, axis), Qt::AlignLeft | Qt::AlignTop, hour);
            else
                painter->drawText(QRectF(x - plot / 2, 0, plot, axis),
                                  Qt::AlignHCenter | Qt::AlignTop, hour);
        }
    }

    // Only the rows in sight.
    const int firstRow = qMax(0, int(std::floor((top - axis) / m_rowHeight)));
    // Example: viewTop 100, height 200, axis 21 and rows of 20 give rows 3 to 13, clamped to the
    // last frequency.
    const int lastRow =
        qMin(int(frequencies.size()) - 1, int(std::floor((bottom - axis) / m_rowHeight)));
    painter->setFont(m_font);
    painter->setPen(m_textColor);
    const QColor stripe = QColor::fromRgbF(0.5, 0.5, 0.5, 0.08);
    for (int row = firstRow; row <= lastRow; ++row) {
        const qreal y = axis + row * m_rowHeight;
        // Every other row gets a faint stripe so long rows can be followed by eye.
        if (row % 2)
            painter->fillRect(QRectF(left, y, plot, m_rowHeight), stripe);
        // A quarter row is kept free between the label and the plot.
        const QRectF label(0, y, m_labelWidth - m_rowHeight / 4, m_rowHeight);
        // A station's name on a frequency's day may be longer than the room.
        painter->drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(frequencies.at(row), Qt::ElideRight,
                                                            int(label.width())));
    }
    const QColor grid = QColor::fromRgbF(0.5, 0.5, 0.5, 0.25);
    const qreal gridTop = qMax(axis, top);
    const qreal gridBottom = qMin(dayBottom, bottom);
    // Nine lines, the last at 24:00; that one is pulled in to the plot's last pixel so it stays
    // inside the plot.
    for (int mark = 0; mark <= hoursMarked; ++mark) {
        const qreal x = qMin(left + plot - 1, left + plot * mark / hoursMarked);
        painter->fillRect(QRectF(x, gridTop, 1, gridBottom - gridTop), grid);
    }

    painter->setRenderHint(QPainter::Antialiasing);
    const QVector<StationPageModel::Entry> &entries = m_page->entries();
    for (int row = 0; row < entries.size(); ++row) {
        const int frequencyRow = entries.at(row).frequencyRow;
        // Bars outside the rows in sight are skipped, matching the rows drawn above.
        if (frequencyRow < firstRow || frequencyRow > lastRow)
            continue;
        const QRectF bar = barRect(row);
        const qreal radius = qMin(bar.width(), bar.height()) / 4;
        painter->setBrush(bandColor(entries.at(row).part.record.bandIndex));
        // The chosen bar is outlined in the text colour.
        if (row == m_chosen)
            painter->setPen(QPen(m_textColor, 2));
        else
            painter->setPen(Qt::NoPen);
        painter->drawRoundedRect(bar, radius, radius);
    }

    const int now = m_page->nowMinute();
    // A negative minute draws no line; the line reaches a quarter row up into the hour band.
    if (now >= 0) {
        const qreal reach = m_rowHeight / 4;
        painter->fillRect(QRectF(xOf(now) - 1, axis - reach, 2, dayBottom - axis + reach),
                          m_markColor);
    }
}
