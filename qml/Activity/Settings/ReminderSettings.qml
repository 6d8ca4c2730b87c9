import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.vostrel.Kelvara 1.0

// How long before a starred station's (or a chosen transmission's) start the reminder comes.
// Stored at once.
Item {
    id: reminderSettings

    required property Reminders reminders

    implicitHeight: column.implicitHeight + Style.dpi * 6

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Style.dpi * 3
        spacing: Style.dpi

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: qsTr("Remind me, minutes before a start")
                font.bold: true
                font.pixelSize: Style.fontSize
                color: Style.foregroundColor
                wrapMode: Text.WordWrap
            }

            SpinBox {
                id: minutesBox
                objectName: "reminderMinutes"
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
            Layout.fillWidth: true
            text: qsTr("Of each start of a starred station, and of transmissions marked with the bell on a station's page. Sent as desktop notifications, with a Tune action when a receiver is set; shown in the window when the desktop has no notification service.")
            font.pixelSize: Style.fontSize - 1
            color: Style.secondaryColor
            wrapMode: Text.WordWrap
        }
    }
}
