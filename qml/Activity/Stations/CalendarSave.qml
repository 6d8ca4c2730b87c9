import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.vostrel.Kelvara 1.0

// Asks where to save a station's coming week as a calendar file, saves it and says how it went.
// A plain path field: the desktop's file dialogs are not part of every installation.
Popup {
    id: calendarSave

    property string station
    property MinuteClock clock

    modal: true
    focus: true
    padding: Style.dpi * 2
    anchors.centerIn: Overlay.overlay
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - Style.dpi * 4 : Style.dpi * 120,
                    Style.dpi * 120)

    onOpened: {
        pathField.text = calendar.suggestedPath()
        result.text = ""
        pathField.forceActiveFocus()
        pathField.selectAll()
    }

    StationCalendar {
        id: calendar
        station: calendarSave.station
        clock: calendarSave.clock
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dpi

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
            font.bold: true
            text: qsTr("Save the next 7 days of %1 as a calendar file (.ics)")
                      .arg(calendarSave.station)
        }

        TextField {
            id: pathField
            objectName: "calendarPath"
            Layout.fillWidth: true
            font.pixelSize: Style.fontSize
            selectByMouse: true
            placeholderText: qsTr("File to save to")
            Accessible.name: qsTr("File to save to")
            onAccepted: saveButton.clicked()
        }

        Label {
            id: result
            objectName: "calendarResult"
            Layout.fillWidth: true
            visible: result.text !== ""
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                text: qsTr("Close")
                onClicked: calendarSave.close()
            }

            Button {
                id: saveButton
                objectName: "calendarSaveButton"
                text: qsTr("Save")
                highlighted: true
                onClicked: {
                    calendar.save(pathField.text)
                    result.text = calendar.message
                }
            }
        }
    }
}
