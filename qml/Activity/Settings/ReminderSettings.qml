import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// How long before a starred station's (or a chosen transmission's) start the reminder comes.
// Stored at once. Placed by hand, as the other settings rows: a layout fed the wrapping words'
// height back into its own and looped.
Item {
    id: reminderSettings

    required property Reminders reminders

    implicitHeight: row.height + Style.dpi + note.height + Style.dpi * 6

    Item {
        id: row

        readonly property real spacing: Style.dpi
        // The box goes under the words when a word would not fit beside it.
        readonly property bool stacked: {
            const room = row.width - minutesBox.width - row.spacing
            // The metrics' height ties this to their font, as the calls do not.
            return metrics.height > 0 && String(label.text).split(/\s+/).some(
                (word) => metrics.advanceWidth(word) > room)
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Style.dpi * 3
        height: row.stacked ? label.height + row.spacing + minutesBox.height
                            : Math.max(label.height, minutesBox.height)

        FontMetrics {
            id: metrics
            font: label.font
        }

        Label {
            id: label
            width: row.stacked ? row.width : row.width - minutesBox.width - row.spacing
            y: row.stacked ? 0 : (row.height - label.height) / 2
            text: qsTr("Remind me, minutes before a start")
            font.bold: true
            font.pixelSize: Style.fontSize
            color: Style.foregroundColor
            wrapMode: Text.WordWrap
        }

        SpinBox {
            id: minutesBox
            objectName: "reminderMinutes"
            x: row.stacked ? 0 : row.width - minutesBox.width
            y: row.stacked ? label.height + row.spacing : (row.height - minutesBox.height) / 2
            font.pixelSize: Style.fontSize
            from: 1
            to: 120
            editable: true
            value: reminderSettings.reminders.minutesBefore
            onValueModified: {
                reminderSettings.reminders.minutesBefore = minutesBox.value
                minutesBox.value = Qt.binding(() => reminderSettings.reminders.minutesBefore)
            }
        }
    }

    Label {
        id: note
        anchors.left: row.left
        anchors.right: row.right
        anchors.top: row.bottom
        anchors.topMargin: Style.dpi
        text: qsTr("Of each start of a starred station, and of transmissions marked with the bell on a station's page. Sent as desktop notifications, with a Tune action when a receiver is set; shown in the window when the desktop has no notification service.")
        font.pixelSize: Style.fontSize - 1
        color: Style.secondaryColor
        wrapMode: Text.WordWrap
    }
}
