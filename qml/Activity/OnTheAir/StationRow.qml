import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.12
import com.vostrel.Kelvara 1.0

// One transmission: frequency, station, language, target area and where it comes from, and
// the arrow that shows the station alone. Fields the schedule leaves empty take no line.
// Laid out with anchors: a list builds many of these at once.
Item {
    id: stationRow

    // The row's fields, handed over by the list from the model's roles.
    required property string mName
    required property string mFrequency
    required property string mBand
    required property string mLanguage
    required property string mTargetArea
    required property string mHomeCountry
    required property string mTransmitterSite

    property string band: stationRow.mBand
    // Whether the arrow that shows this station alone is offered.
    property bool showArrow: true
    // Room kept free at the right edge, so that nothing laid over the list covers the row.
    property real rightInset: 0

    signal arrowReleased(string name)

    readonly property real lineHeight: Math.max(texts.height,
                                                stationRow.showArrow ? arrow.height : 0)

    height: stationRow.lineHeight + separator.height + Style.dpi

    Label {
        id: frequency
        width: Style.dpi * 15
        y: (stationRow.lineHeight - height) / 2
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Style.fontSize + 1
        textFormat: Text.PlainText
        text: stationRow.mFrequency
    }

    Column {
        id: texts
        x: frequency.width + Style.dpi
        y: (stationRow.lineHeight - height) / 2
        width: stationRow.width - x - Style.dpi * 3 - stationRow.rightInset
               - (stationRow.showArrow ? arrow.width + Style.dpi * 4 + Style.dpi : 0)

        Label {
            objectName: "rowName"
            width: parent.width
            // The schedule's texts are shown as they are: markup in them stays text.
            textFormat: Text.PlainText
            text: stationRow.mName
            font.bold: true
            font.pixelSize: Style.fontSize
            wrapMode: Text.Wrap
        }

        Label {
            width: parent.width
            textFormat: Text.PlainText
            visible: stationRow.mLanguage !== ""
            text: qsTr("Lang: ") + stationRow.mLanguage
            font.pixelSize: Style.fontSize
            wrapMode: Text.WordWrap
        }

        Label {
            width: parent.width
            textFormat: Text.PlainText
            visible: stationRow.mTargetArea !== ""
            text: qsTr("Target: ") + stationRow.mTargetArea
            font.pixelSize: Style.fontSize
            wrapMode: Text.WordWrap
        }

        // The station's country and, when another country's transmitter carries it, that
        // one, in the smaller type and two lines at most. A bare site code says nothing here.
        Label {
            id: origin
            objectName: "rowOrigin"

            readonly property bool relayed: /^relayed from /.test(stationRow.mTransmitterSite)

            width: parent.width
            visible: origin.text !== ""
            textFormat: Text.PlainText
            text: [stationRow.mHomeCountry, origin.relayed ? stationRow.mTransmitterSite : ""]
                  .filter((part) => part !== "").join(", ")
            font.pixelSize: Style.fontSize - 1
            opacity: 0.7
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    ToolButton {
        id: arrow
        objectName: "rowArrow"
        anchors.right: parent.right
        anchors.rightMargin: Style.dpi * 3 + stationRow.rightInset + Style.dpi * 4
        y: (stationRow.lineHeight - height) / 2
        enabled: stationRow.showArrow
        visible: enabled
        icon.source: "qrc:/res/icons/right.svg"
        icon.width: Style.dpi * 3
        icon.height: Style.dpi * 3
        icon.color: Style.theme === Material.Dark ? Qt.rgba(1, 1, 1, 0.3)
                                                  : Qt.rgba(0, 0, 0, 0.3)
        onReleased: stationRow.arrowReleased(stationRow.mName)
    }

    Rectangle {
        id: separator
        y: stationRow.lineHeight
        width: parent.width
        height: 1.5
        color: Qt.rgba(0, 0, 0, 0.1)
    }
}
