import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// Picks the UTC time the list shows: any date and time typed, steps of a day, an hour and a
// quarter of an hour, and Now.
Popup {
    id: picker

    required property MinuteClock clock
    // The last text typed could not be read.
    property bool unreadable: false
    // The field holds what the user is typing: the clock leaves it alone meanwhile.
    property bool editing: false

    function show(text) {
        picker.unreadable = !picker.clock.showText(text)
        if (!picker.unreadable) {
            picker.editing = false
            timeField.text = picker.clock.shownText
        }
    }

    // A step from the time shown, whatever was typed and not yet shown.
    function step(minutes, days) {
        picker.editing = false
        picker.unreadable = false
        if (days !== 0)
            picker.clock.stepDays(days)
        else
            picker.clock.step(minutes)
        timeField.text = picker.clock.shownText
    }

    modal: true
    focus: true
    padding: Style.dpi * 3
    onOpened: {
        timeField.text = picker.clock.shownText
        picker.unreadable = false
        picker.editing = false
        timeField.forceActiveFocus()
        timeField.selectAll()
    }

    // The field follows the steps, and the live minute while Now is shown.
    Connections {
        target: picker.clock
        function onMinuteChanged() {
            if (!picker.editing)
                timeField.text = picker.clock.shownText
        }
    }

    contentItem: Column {
        spacing: Style.dpi * 2

        Label {
            font.pixelSize: Style.fontSize
            font.bold: true
            text: qsTr("Show the list at (UTC)")
        }

        Row {
            spacing: Style.dpi

            Button {
                objectName: "earlierDay"
                font.pixelSize: Style.fontSize
                font.capitalization: Font.MixedCase
                text: qsTr("\u2212 1 day")
                onClicked: picker.step(0, -1)
            }

            Button {
                objectName: "earlierHour"
                font.pixelSize: Style.fontSize
                font.capitalization: Font.MixedCase
                text: qsTr("\u2212 1 h")
                onClicked: picker.step(-60, 0)
            }

            Button {
                objectName: "earlierQuarter"
                font.pixelSize: Style.fontSize
                font.capitalization: Font.MixedCase
                text: qsTr("\u2212 15 min")
                onClicked: picker.step(-15, 0)
            }
        }

        TextField {
            id: timeField
            objectName: "timeField"
            width: Style.dpi * 60
            font.pixelSize: Style.fontSize
            inputMethodHints: Qt.ImhNoPredictiveText
            selectByMouse: true
            placeholderText: "YYYY-MM-DD HH:MM"
            Accessible.name: qsTr("UTC date and time")
            onAccepted: picker.show(timeField.text)
            onTextEdited: {
                picker.editing = true
                picker.unreadable = false
            }
        }

        Label {
            objectName: "timeUnreadable"
            visible: picker.unreadable
            font.pixelSize: Style.fontSize - 1
            textFormat: Text.PlainText
            text: qsTr("Give a UTC time as YYYY-MM-DD HH:MM")
        }

        Row {
            spacing: Style.dpi

            Button {
                objectName: "laterQuarter"
                font.pixelSize: Style.fontSize
                font.capitalization: Font.MixedCase
                text: qsTr("+ 15 min")
                onClicked: picker.step(15, 0)
            }

            Button {
                objectName: "laterHour"
                font.pixelSize: Style.fontSize
                font.capitalization: Font.MixedCase
                text: qsTr("+ 1 h")
                onClicked: picker.step(60, 0)
            }

            Button {
                objectName: "laterDay"
                font.pixelSize: Style.fontSize
                font.capitalization: Font.MixedCase
                text: qsTr("+ 1 day")
                onClicked: picker.step(0, 1)
            }
        }

        Row {
            spacing: Style.dpi

            Button {
                objectName: "showTimeButton"
                font.pixelSize: Style.fontSize
                font.capitalization: Font.MixedCase
                highlighted: true
                text: qsTr("Show")
                onClicked: picker.show(timeField.text)
            }

            Button {
                objectName: "pickerNowButton"
                font.pixelSize: Style.fontSize
                font.capitalization: Font.MixedCase
                enabled: !picker.clock.live
                text: qsTr("Now")
                onClicked: {
                    picker.editing = false
                    picker.clock.showNow()
                }
            }

            Button {
                font.pixelSize: Style.fontSize
                font.capitalization: Font.MixedCase
                flat: true
                text: qsTr("Close")
                onClicked: picker.close()
            }
        }
    }
}
