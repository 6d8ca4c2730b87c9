import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// A setting that is on or off: its words, and the switch beside them, drawn larger by the
// scale. The switch goes under the words when a word would not fit beside it. Placed by hand:
// a layout fed the wrapping words' height back into its own and looped.
Item {
    id: switchRow

    property alias text: label.text
    // What the setting is; the switch follows it, whoever changes it.
    property bool checked: false
    // How much larger than the style's the switch is drawn.
    property real controlScale: 1
    property alias switchName: toggle.objectName
    property alias labelName: words.objectName

    // Asks for the setting to be changed, by the switch or the words.
    signal toggled(bool checked)

    height: row.height + Style.dpi * 6

    Item {
        id: row

        readonly property real spacing: Style.dpi * 1
        readonly property bool stacked: {
            const room = row.width - box.width - row.spacing
            // The metrics' height ties this to their font, as the calls do not.
            return metrics.height > 0 && String(label.text).split(/\s+/).some(
                (word) => metrics.advanceWidth(word) > room)
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Style.dpi * 3
        height: row.stacked ? label.height + row.spacing + box.height
                            : Math.max(label.height, box.height)

        FontMetrics {
            id: metrics
            font: label.font
        }

        Label {
            id: label
            width: row.stacked ? row.width : row.width - box.width - row.spacing
            y: row.stacked ? 0 : (row.height - label.height) / 2
            font.bold: true
            font.pixelSize: Style.fontSize
            color: Style.foregroundColor
            wrapMode: Text.WordWrap
        }

        Item {
            id: box
            x: row.stacked ? 0 : row.width - box.width
            y: row.stacked ? label.height + row.spacing : (row.height - box.height) / 2
            width: toggle.implicitWidth * switchRow.controlScale
            height: toggle.implicitHeight * switchRow.controlScale

            Switch {
                id: toggle
                anchors.centerIn: parent
                scale: switchRow.controlScale
                checked: switchRow.checked
                onToggled: {
                    switchRow.toggled(toggle.checked)
                    // The switch shows the setting, whoever changes it next.
                    toggle.checked = Qt.binding(() => switchRow.checked)
                }
            }
        }
    }

    // The words turn it on and off as well as the switch.
    MouseArea {
        id: words
        anchors.fill: parent
        anchors.rightMargin: row.stacked ? 0 : box.width + Style.dpi * 3
        onClicked: switchRow.toggled(!switchRow.checked)
    }
}
