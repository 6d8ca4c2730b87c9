import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.12
import com.vostrel.Kelvara 1.0

// The chosen station's UTC day at a glance: one row per frequency, each transmission a bar
// coloured by its band, and a mark at the current minute. Pointing at a bar, or a tap on it,
// tells its frequency, time, language and target.
Item {
    id: stationDay

    required property ModelStations stations
    readonly property alias day: dayModel
    // The bar under the pointer or last tapped, or null, and what it tells.
    property Item chosenBar: null
    property string chosenDetails

    readonly property real rowHeight: Style.dpi * 4
    readonly property real labelWidth: Style.dpi * 14
    readonly property real minutesPerDay: 24 * 60

    // Distinct hues for neighbouring bands, a shade that reads on either theme.
    function bandColor(bandIndex) {
        const hue = (bandIndex * 0.381966) % 1
        return Style.theme === Material.Dark ? Qt.hsla(hue, 0.65, 0.62, 1)
                                             : Qt.hsla(hue, 0.7, 0.42, 1)
    }

    function choose(bar) {
        stationDay.chosenBar = bar
        stationDay.chosenDetails = bar ? qsTr("%1 kHz, %2 UTC\n%3, to %4").arg(bar.frequency)
                                         .arg(bar.time).arg(bar.language).arg(bar.targetArea)
                                       : ""
    }

    // The bar at a point of the plot, with a little room around thin bars; null when none.
    function barAt(x, y) {
        const row = Math.floor(y / stationDay.rowHeight)
        const slack = Style.dpi
        let found = null
        let distance = slack + 1
        for (let i = 0; i < bars.count; ++i) {
            const bar = bars.itemAt(i)
            if (!bar || bar.frequencyRow !== row)
                continue
            const away = x < bar.x ? bar.x - x : (x > bar.x + bar.width ? x - bar.x - bar.width
                                                                        : 0)
            if (away < distance) {
                found = bar
                distance = away
            }
        }
        return found
    }

    implicitHeight: title.height + axis.height + plot.height + Style.dpi * 2

    StationDayModel {
        id: dayModel
        stations: stationDay.stations
    }

    Label {
        id: title
        x: Style.dpi * 2
        width: parent.width - Style.dpi * 4
        topPadding: Style.dpi
        font.pixelSize: Style.fontSize
        font.bold: true
        elide: Text.ElideRight
        text: dayModel.frequencyCount > 0
              ? qsTr("Today (UTC), %1").arg(dayModel.dateText)
              : qsTr("No transmissions today (UTC)")
    }

    // The hours along the top, every three.
    Item {
        id: axis
        anchors.top: title.bottom
        x: stationDay.labelWidth
        width: plot.width
        height: Style.fontSize + Style.dpi

        Repeater {
            model: 8
            Label {
                required property int index
                x: axis.width * index / 8 - (index === 0 ? 0 : width / 2)
                font.pixelSize: Style.fontSize - 2
                opacity: 0.7
                text: (index * 3 < 10 ? "0" : "") + index * 3
            }
        }
    }

    Item {
        id: plot
        objectName: "dayPlot"
        anchors.top: axis.bottom
        x: stationDay.labelWidth
        width: stationDay.width - stationDay.labelWidth - Style.dpi * 3
        height: dayModel.frequencyCount * stationDay.rowHeight

        // The frequency rows, striped, with their labels at the left.
        Repeater {
            model: dayModel.frequencies
            Rectangle {
                id: stripe
                required property int index
                required property string modelData
                y: index * stationDay.rowHeight
                width: plot.width
                height: stationDay.rowHeight
                color: index % 2 ? Qt.rgba(0.5, 0.5, 0.5, 0.08) : "transparent"

                Label {
                    x: -stationDay.labelWidth
                    width: stationDay.labelWidth - Style.dpi
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Style.fontSize - 1
                    text: stripe.modelData
                }
            }
        }

        // Every three hours a faint line.
        Repeater {
            model: 9
            Rectangle {
                required property int index
                x: Math.min(plot.width - 1, plot.width * index / 8)
                width: 1
                height: plot.height
                color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
            }
        }

        Repeater {
            id: bars
            model: dayModel
            Rectangle {
                id: bar
                objectName: "dayBar"
                required property int frequencyRow
                required property int startMinute
                required property int endMinute
                required property int bandIndex
                required property string frequency
                required property string time
                required property string language
                required property string targetArea

                x: plot.width * startMinute / stationDay.minutesPerDay
                y: frequencyRow * stationDay.rowHeight + stationDay.rowHeight * 0.15
                // A minute's transmission is still a visible stroke; one that follows
                // another right away stays apart from it.
                width: Math.max(2, plot.width * (endMinute - startMinute)
                                   / stationDay.minutesPerDay - 1)
                height: stationDay.rowHeight * 0.7
                radius: Math.min(height, width) / 4
                color: stationDay.bandColor(bandIndex)
                border.width: stationDay.chosenBar === bar ? 2 : 0
                border.color: Style.foregroundColor
            }
        }

        Rectangle {
            id: nowMark
            objectName: "nowMark"
            x: plot.width * dayModel.nowMinute / stationDay.minutesPerDay - width / 2
            y: -Style.dpi
            width: 2
            height: plot.height + Style.dpi * 2
            color: Style.accentColor
            visible: dayModel.frequencyCount > 0
        }

        MouseArea {
            id: pointer
            anchors.fill: parent
            hoverEnabled: true
            onEntered: stationDay.choose(stationDay.barAt(pointer.mouseX, pointer.mouseY))
            onPositionChanged: (mouse) => stationDay.choose(stationDay.barAt(mouse.x, mouse.y))
            onClicked: (mouse) => stationDay.choose(stationDay.barAt(mouse.x, mouse.y))
            onExited: stationDay.choose(null)
        }

        // Made when first needed: most visits never point at a bar.
        Loader {
            objectName: "barDetails"
            active: stationDay.chosenBar !== null
            sourceComponent: ToolTip {
                parent: plot
                visible: stationDay.chosenBar !== null
                text: stationDay.chosenDetails
                font.pixelSize: Style.fontSize
                x: stationDay.chosenBar
                   ? Math.max(0, Math.min(plot.width - width,
                                          stationDay.chosenBar.x
                                          + (stationDay.chosenBar.width - width) / 2))
                   : 0
                y: stationDay.chosenBar ? stationDay.chosenBar.y + stationDay.chosenBar.height
                                          + Style.dpi : 0
            }
        }
    }
}
