import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.12
import com.vostrel.Kelvara 1.0

// A station's UTC day at a glance: one row per frequency, each transmission a bar coloured by
// its band, and a mark at the current minute. Pointing at a bar, or a tap on it, tells its
// frequency, time, language and target. Drawn as one item, and only the part of it that the
// list it heads shows.
Item {
    id: stationDay

    required property StationPageModel transmissions
    // The list this is the header of.
    required property Flickable view
    readonly property alias plot: plot

    implicitHeight: title.height + plot.fullHeight + Style.dpi * 2

    Label {
        id: title
        objectName: "dayTitle"
        x: Style.dpi * 2
        width: parent.width - Style.dpi * 4
        topPadding: Style.dpi
        bottomPadding: Style.dpi
        font.pixelSize: Style.fontSize
        font.bold: true
        wrapMode: Text.WordWrap
        text: {
            const date = stationDay.transmissions.dateText
            const ahead = stationDay.transmissions.daysAhead
            return ahead === 0 ? qsTr("Today (UTC), %1").arg(date)
                               : ahead === 1 ? qsTr("Tomorrow (UTC), %1").arg(date)
                                             : qsTr("%1 (UTC)").arg(date)
        }
    }

    StationDayPlot {
        id: plot
        objectName: "dayPlot"

        // Where the whole day starts in this item, and the part of it in the list's sight.
        readonly property real dayTop: title.height
        readonly property real seenFrom: Math.max(0, stationDay.view.contentY - stationDay.y
                                                     - plot.dayTop)
        readonly property real seenTo: Math.min(plot.fullHeight, stationDay.view.contentY
                                                + stationDay.view.height - stationDay.y
                                                - plot.dayTop)

        y: plot.dayTop + plot.seenFrom
        width: stationDay.width
        height: Math.max(0, plot.seenTo - plot.seenFrom)
        viewTop: plot.seenFrom
        page: stationDay.transmissions
        rowHeight: Style.dpi * 4
        // A frequency's day names the stations at the left.
        labelWidth: stationDay.transmissions.frequencyKhz > 0 ? Style.dpi * 36 : Style.dpi * 14
        rightMargin: Style.dpi * 3
        font.pixelSize: Style.fontSize - 1
        textColor: Style.foregroundColor
        markColor: Style.accentColor
        darkTheme: Style.theme === Material.Dark

        MouseArea {
            id: pointer
            anchors.fill: parent
            hoverEnabled: true
            onEntered: plot.chooseAt(pointer.mouseX, pointer.mouseY)
            onPositionChanged: (mouse) => plot.chooseAt(mouse.x, mouse.y)
            onClicked: (mouse) => plot.chooseAt(mouse.x, mouse.y)
            onExited: plot.chosen = -1
        }
    }

    // Made when first needed: most visits never point at a bar.
    Loader {
        objectName: "barDetails"
        active: plot.chosen >= 0
        sourceComponent: ToolTip {
            id: barTip
            parent: stationDay
            visible: plot.chosen >= 0
            // It follows the pointer alone: Esc goes back, as everywhere.
            closePolicy: Popup.NoAutoClose
            text: plot.chosenDetails
            font.pixelSize: Style.fontSize
            x: Math.max(0, Math.min(stationDay.width - width, plot.chosenRect.x
                                    + (plot.chosenRect.width - width) / 2))
            y: plot.dayTop + plot.chosenRect.y + plot.chosenRect.height + Style.dpi
            // Opaque, in the theme's colours, over the bars.
            contentItem: Text {
                text: barTip.text
                font: barTip.font
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: Style.foregroundColor
            }
            background: Rectangle {
                color: Style.headingBackgroundColor
                border.color: Style.separatorColor
                radius: 2
            }
        }
    }
}
