import QtQuick 2.15
import com.vostrel.Kelvara 1.0

// The bands, the one at the top of the list marked; a click goes to a band on the list. Bands
// without a row on the list are dimmed and do nothing.
Rectangle {
    id: scrollbarBands

    property alias currentIndex: bandList.currentIndex
    // The list whose bands the bar shows.
    property alias listModel: bandBar.list
    // In a narrow window the band at the top is marked in bold only, not in larger type too,
    // and the bar keeps to the smaller type's width.
    property bool compact: false
    readonly property real currentSize: Math.floor((scrollbarBands.compact ? Style.fontSize - 1
                                                                           : Style.fontSize + 1)
                                                   * scrollbarBands.typeScale)
    readonly property real otherSize: Math.floor((Style.fontSize - 1) * scrollbarBands.typeScale)
    // Every band stays in sight in a low window at a large scale: the entries give up the air
    // between them first, then as much of their type's size as they must.
    readonly property real room: (scrollbarBands.parent ? scrollbarBands.parent.height : Infinity)
                                 - Style.dpi * 4
    readonly property real tightHeight: bandList.count > 0
        ? otherLine.height * (bandList.count - 1) + currentLine.height : 0
    readonly property real entrySpacing: bandList.count > 1
        ? Math.max(0, Math.min(Style.dpi, (scrollbarBands.room - scrollbarBands.tightHeight)
                                          / (bandList.count - 1)))
        : Style.dpi
    // Under the ratio by two pixels a line: a line's height is not in proportion to its
    // type's size, and both are rounded to whole pixels. Before the page has a height there is
    // nothing to fit, and no type of a passing size is loaded for nothing.
    readonly property real typeScale: scrollbarBands.room > 0
                                      && scrollbarBands.tightHeight > scrollbarBands.room
        ? Math.max(0.3, (scrollbarBands.room - 2 * bandList.count)
                        / scrollbarBands.tightHeight) : 1

    // band: the band's place in the band bar.
    signal clicked(int band)

    function setCurrentItem(band) {
        const at = bandBar.indexOfBand(band)
        if (at >= 0)
            bandList.currentIndex = at
    }

    radius: Style.dpi
    color: Style.backgroundColor
    // All entries when they fit; at large scales in a low window the entries scroll.
    height: Math.min(bandList.contentHeight + Style.dpi * 4,
                     scrollbarBands.parent ? scrollbarBands.parent.height : Infinity)
    // Wide enough for the longest label in the current entry's larger type.
    implicitWidth: Math.max(widest.width, other.width)
                   + (scrollbarBands.compact ? Style.dpi * 2 : Style.dpi * 3)

    // The entries' lines at their full size.
    FontMetrics {
        id: otherLine
        font.pixelSize: Style.fontSize - 1
    }

    FontMetrics {
        id: currentLine
        font.bold: true
        font.pixelSize: scrollbarBands.compact ? Style.fontSize - 1 : Style.fontSize + 1
    }

    TextMetrics {
        id: widest
        font.bold: true
        font.pixelSize: scrollbarBands.currentSize
        text: "120 m"
    }

    TextMetrics {
        id: other
        font.bold: true
        font.pixelSize: scrollbarBands.currentSize
        text: qsTr("Other")
    }

    BandBarModel {
        id: bandBar
    }

    // The bar lies over the list: a click on it, a dimmed band's too, never reaches a row.
    MouseArea {
        anchors.fill: parent
    }

    ListView {
        id: bandList
        objectName: "bandList"
        anchors.fill: parent
        anchors.topMargin: Style.dpi * 2
        anchors.bottomMargin: Style.dpi * 2
        anchors.leftMargin: Style.dpi * 2
        clip: true
        spacing: scrollbarBands.entrySpacing
        interactive: bandList.contentHeight > bandList.height
        model: bandBar
        delegate: Text {
            id: bandLabel

            required property string name
            required property int bandIndex
            required property bool available
            required property int index
            readonly property bool current: bandList.currentIndex === bandLabel.index

            text: bandLabel.name
            textFormat: Text.PlainText
            color: Style.accentColor
            opacity: bandLabel.available ? 1 : 0.35
            font.bold: bandLabel.current
            font.pixelSize: bandLabel.current ? scrollbarBands.currentSize : scrollbarBands.otherSize
            Accessible.name: bandLabel.text

            MouseArea {
                anchors.fill: parent
                enabled: bandLabel.available
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: scrollbarBands.clicked(bandLabel.bandIndex)
            }
        }
    }
}
