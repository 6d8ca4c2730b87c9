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
    required property real frequencyKhz
    required property string band
    required property string time
    required property bool allDay
    required property int startMinute
    required property int windowStartMinute
    required property int windowEndMinute
    required property string language
    required property string targetArea
    required property string homeCountry
    required property string relayCountry
    required property string transmitterSite
    required property string course
    required property bool onAir
    required property bool upNext
    required property bool ended
    required property string name
    // The days and dates the line is limited to, "Sa Su · until 30 Dec"; empty for none.
    required property string limits
    // The site it is sent from, as the map numbers them; -1 when the map doesn't know it.
    required property int siteIndex
    // The station's name before the language, where the page is not one station's.
    property bool showsName: false
    // The time column's width, the same on every row.
    property real timeWidth: Style.dpi * 22
    // The time shown and the page's day after it, for local time beside UTC.
    property MinuteClock clock: null
    property int daysAhead: 0
    readonly property string localWindow: transmission.clock && transmission.clock.showLocal
        ? transmission.clock.localWindowOnDay(transmission.windowStartMinute,
                                              transmission.windowEndMinute, transmission.daysAhead,
                                              transmission.startMinute)
        : ""
    readonly property bool showsLocal: transmission.localWindow !== ""
    property bool wide: false
    // Whether the button that tunes the receiver to it is offered: a receiver is set.
    property bool showTune: false
    // Whether the bell that asks for a reminder of its next start is offered, and whether one
    // is asked for.
    property bool showRemind: false
    property bool reminded: false
    property int reminderMinutes: 5

    signal tuneRequested(real frequencyKhz)
    signal mapRequested(int site)
    signal remindRequested()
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
        width: transmission.width - Style.dpi * 6 - (transmission.showTune ? tune.width : 0)
               - (mapButton.visible ? mapButton.width : 0)
               - (transmission.showRemind ? bell.width : 0)
        height: transmission.wide
                ? Math.max(frequencyLabel.height, audience.height,
                           transmission.showsLocal ? localLabel.y + localLabel.height : 0,
                           courseLabel.y + (transmission.course !== "" ? courseLabel.height : 0))
                : courseLabel.y + (transmission.course !== "" ? courseLabel.height : 0)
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

        // Local time under UTC, when the user asked for it: in the time column of a wide
        // page, on a line of its own on a narrow one.
        Label {
            id: localLabel
            objectName: "transmissionLocalTime"
            y: timeLabel.height
            width: transmission.wide ? transmission.timeWidth : texts.width
            visible: transmission.showsLocal
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize - 1
            color: Style.secondaryColor
            text: transmission.localWindow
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
            // Whole or not at all: the frequency beside it says the band as well.
            visible: bandLabel.implicitWidth <= bandLabel.width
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
            y: transmission.wide ? 0
                                 : transmission.showsLocal ? localLabel.y + localLabel.height
                                                           : frequencyLabel.height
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

        // The station's country and where it is sent from; a site at home names the country.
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
            text: [[transmission.relayCountry !== "" || transmission.transmitterSite === ""
                    ? transmission.homeCountry : "",
                    transmission.transmitterSite].filter((part) => part !== "").join(", "),
                   transmission.limits].filter((part) => part !== "").join(" \u00b7 ")
        }

        // How far the site is from the listener, and in which direction, under where it is.
        Label {
            id: courseLabel
            objectName: "transmissionCourse"
            x: origin.x
            y: origin.y + (origin.text !== "" ? origin.height : 0)
            width: origin.width
            visible: transmission.course !== ""
            textFormat: Text.PlainText
            font.pixelSize: transmission.wide ? Style.fontSize : Style.fontSize - 1
            color: Style.secondaryColor
            text: transmission.course
        }
    }

    // Shows the site and its path to the listener on the world map.
    RowAction {
        id: mapButton
        objectName: "transmissionMap"
        anchors.right: transmission.showRemind ? bell.left
                                               : transmission.showTune ? tune.left : parent.right
        anchors.rightMargin: transmission.showRemind || transmission.showTune ? 0 : Style.dpi
        y: (separator.y - height) / 2
        height: Math.min(implicitHeight, Math.max(separator.y, Style.dpi * 7))
        visible: transmission.siteIndex >= 0
        source: "qrc:/res/icons/map.svg"
        onReleased: transmission.mapRequested(transmission.siteIndex)
        name: qsTr("Show on the map")
        toolTip: qsTr("Show the site and its path on the world map (Ctrl+M)")
    }

    RowAction {
        id: tune
        objectName: "transmissionTune"
        anchors.right: parent.right
        anchors.rightMargin: Style.dpi
        y: (separator.y - height) / 2
        height: Math.min(implicitHeight, Math.max(separator.y, Style.dpi * 7))
        enabled: transmission.showTune
        visible: transmission.showTune
        source: "qrc:/res/icons/tune.svg"
        onReleased: transmission.tuneRequested(transmission.frequencyKhz)
        name: qsTr("Tune")
        toolTip: qsTr("Tune the receiver to %1 kHz (Ctrl+T)").arg(transmission.frequency)
    }

    RowAction {
        id: bell
        objectName: "transmissionBell"
        anchors.right: transmission.showTune ? tune.left : parent.right
        anchors.rightMargin: transmission.showTune ? 0 : Style.dpi
        y: (separator.y - height) / 2
        height: Math.min(implicitHeight, Math.max(separator.y, Style.dpi * 7))
        enabled: transmission.showRemind
        visible: transmission.showRemind
        source: transmission.reminded ? "qrc:/res/icons/bell_filled.svg"
                                      : "qrc:/res/icons/bell.svg"
        color: transmission.reminded ? Style.accentColor : Style.secondaryColor
        onReleased: transmission.remindRequested()
        name: transmission.reminded ? qsTr("Cancel the reminder") : qsTr("Remind me")
        toolTip: transmission.reminded
                 ? qsTr("A reminder comes before its next start; click to cancel it")
                 : qsTr("Remind me %1 minutes before its next start")
                   .arg(transmission.reminderMinutes)
    }

    Rectangle {
        id: separator
        y: texts.y + texts.height + Style.dpi
        width: parent.width
        height: 1.5
        color: Style.separatorColor
    }
}
