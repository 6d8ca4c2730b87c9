import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// One transmission on a station's page: when, on which frequency, in what language to where
// and from where; marked while it is on the air, and when it is the next to begin. A wide row
// is one line of columns, a narrow one three lines. Laid out with positions: a page builds
// many of these.
Item {
    id: transmission

    required property string frequency
    required property string band
    required property string time
    required property bool allDay
    required property string language
    required property string targetArea
    required property string homeCountry
    required property string relayCountry
    required property string transmitterSite
    required property bool onAir
    required property bool upNext
    required property bool ended
    required property string name
    // The days and dates the line is limited to, "Sa Su · until 30 Dec"; empty for none.
    required property string limits
    // The station's name before the language, where the page is not one station's.
    property bool showsName: false
    // The time column's width, the same on every row.
    property real timeWidth: Style.dpi * 22
    property bool wide: false
    // In a wide row, what the language and target and the origin share beside the tag.
    readonly property real shared: Math.max(0, tag.x - audience.x - Style.dpi * 4)

    height: texts.y + texts.height + Style.dpi + separator.height

    Rectangle {
        objectName: "onAirMark"
        x: 0
        y: 0
        width: Style.dpi
        height: separator.y
        visible: transmission.onAir
        color: Style.accentColor
    }

    Item {
        id: texts
        objectName: "transmissionTexts"
        x: Style.dpi * 3
        y: Style.dpi
        width: transmission.width - Style.dpi * 6
        height: transmission.wide ? Math.max(frequencyLabel.height, audience.height, origin.height)
                                  : origin.y + (origin.visible ? origin.height : 0)
        opacity: transmission.ended ? 0.6 : 1

        Label {
            id: timeLabel
            objectName: "transmissionTime"
            width: transmission.timeWidth
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
            font.bold: transmission.onAir
            text: transmission.allDay ? qsTr("all day") : transmission.time
        }

        Label {
            id: frequencyLabel
            objectName: "transmissionFrequency"
            x: timeLabel.width + Style.dpi * 2
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
            font.bold: true
            text: qsTr("%1 kHz").arg(transmission.frequency)
        }

        Label {
            id: bandLabel
            x: frequencyLabel.x + (transmission.wide ? Style.dpi * 22 : frequencyLabel.width
                                                                          + Style.dpi * 2)
            anchors.baseline: frequencyLabel.baseline
            width: transmission.wide ? Style.dpi * 10 : Math.max(0, tag.x - x - Style.dpi)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize - 1
            color: Style.secondaryColor
            text: transmission.band
        }

        Label {
            id: tag
            objectName: "transmissionTag"
            anchors.right: parent.right
            anchors.baseline: frequencyLabel.baseline
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize - 1
            font.bold: true
            color: Style.accentColor
            text: transmission.onAir ? qsTr("On the air") : transmission.upNext ? qsTr("Next") : ""
        }

        Label {
            id: audience
            objectName: "transmissionAudience"
            x: transmission.wide ? bandLabel.x + bandLabel.width + Style.dpi * 2 : 0
            y: transmission.wide ? 0 : frequencyLabel.height
            width: transmission.wide ? transmission.shared * 0.5 : texts.width
            visible: audience.text !== ""
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
            text: (transmission.showsName ? transmission.name + " \u2014 " : "")
                  + (transmission.language !== "" && transmission.targetArea !== ""
                     ? qsTr("%1, to %2").arg(transmission.language).arg(transmission.targetArea)
                     : transmission.language + transmission.targetArea)
        }

        // The station's country and, when another country's transmitter carries it, that one.
        Label {
            id: origin
            objectName: "transmissionOrigin"
            x: transmission.wide ? audience.x + audience.width + Style.dpi * 2 : 0
            y: transmission.wide ? 0 : audience.y + (audience.visible ? audience.height : 0)
            width: transmission.wide ? transmission.shared * 0.5 : texts.width
            visible: origin.text !== ""
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: transmission.wide ? Style.fontSize : Style.fontSize - 1
            color: Style.secondaryColor
            text: [[transmission.homeCountry,
                    transmission.relayCountry !== "" ? transmission.transmitterSite : ""]
                   .filter((part) => part !== "").join(", "), transmission.limits]
                  .filter((part) => part !== "").join(" \u00b7 ")
        }
    }

    Rectangle {
        id: separator
        y: texts.y + texts.height + Style.dpi
        width: parent.width
        height: 1.5
        color: Style.separatorColor
    }
}
