import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.12

// One transmission: frequency, station, language and target area, and the arrow that shows
// the station alone. Laid out with anchors: a list builds many of these at once.
Item {
    id: stationRow

    property string band: mBand
    property bool showArrow: true
    // Room kept free at the right edge, so that nothing laid over the list covers the row.
    property real rightInset: 0

    signal arrowReleased(string name)

    readonly property bool arrowShown: showArrow && !modelStations.enabledFilter
    readonly property real lineHeight: Math.max(texts.height, arrowShown ? arrow.height : 0)

    width: ListView.view ? ListView.view.width : 0
    height: lineHeight + separator.height + dpi

    Label {
        id: frequency
        width: dpi * 15
        y: (stationRow.lineHeight - height) / 2
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: fontSize + 1
        text: mFrequency
    }

    Column {
        id: texts
        x: frequency.width + dpi
        y: (stationRow.lineHeight - height) / 2
        width: stationRow.width - x - dpi * 3 - stationRow.rightInset
               - (stationRow.arrowShown ? arrow.width + dpi * 4 + dpi : 0)

        Label {
            width: parent.width
            text: mName
            font.bold: true
            font.pixelSize: fontSize
            wrapMode: Text.Wrap
        }

        Label {
            width: parent.width
            text: qsTr("Lang: ") + mLanguage
            font.pixelSize: fontSize
            wrapMode: Text.WordWrap
        }

        Label {
            width: parent.width
            text: qsTr("Target: ") + mTargetArea
            font.pixelSize: fontSize
            wrapMode: Text.WordWrap
        }
    }

    ToolButton {
        id: arrow
        objectName: "rowArrow"
        anchors.right: parent.right
        anchors.rightMargin: dpi * 3 + stationRow.rightInset + dpi * 4
        y: (stationRow.lineHeight - height) / 2
        enabled: stationRow.arrowShown
        visible: enabled
        icon.source: "qrc:/res/icons/right.png"
        icon.height: dpi * 3
        icon.color: currentTheme.theme === Material.Dark ? Qt.rgba(1, 1, 1, 0.3)
                                                         : Qt.rgba(0, 0, 0, 0.3)
        onReleased: stationRow.arrowReleased(mName)
    }

    Rectangle {
        id: separator
        y: stationRow.lineHeight
        width: parent.width
        height: 1.5
        color: Qt.rgba(0, 0, 0, 0.1)
    }
}
