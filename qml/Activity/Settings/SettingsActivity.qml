import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.settings 1.0
import com.vostrel.Kelvara 1.0

// Colour theme, interface scale, which transmissions the list shows, and where the listener
// is, for the distances.
Item {
    id: settingsActivity

    required property ModelStations stations
    // The interface scale: the controls, drawn at fixed sizes by the style, grow with the type.
    readonly property real controlScale: Style.fontSize / Style.baseFontPixelSize

    signal backRequested()

    PageHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Settings")
        onBackRequested: settingsActivity.backRequested()
    }

    Flickable {
        id: flickable
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Style.dpi * 90)
        flickableDirection: Flickable.VerticalFlick
        contentHeight: Math.max(content.height, height)
        clip: true

        // The rows are placed by hand rather than by layouts: a wrapping text's height follows
        // its width, which the layouts would feed back into their own size.
        Column {
            id: content
            width: parent.width

            Item {
                id: themeRow
                width: parent.width
                height: themeColumn.height + Style.dpi * 6

                Column {
                    id: themeColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Style.dpi * 3
                    spacing: Style.dpi * 1

                    Label {
                        width: parent.width
                        text: qsTr("Theme")
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                        wrapMode: Text.WordWrap
                    }

                    Label {
                        id: themeLine
                        objectName: "themeLine"
                        width: parent.width
                        text: App.colorThemeName
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                        elide: Text.ElideRight
                    }
                }

                MouseArea {
                    objectName: "themeRow"
                    anchors.fill: parent
                    onClicked: dialogTheme.open()
                }
            }

            Item {
                width: parent.width
                height: visible ? scaleRow.height + Style.dpi * 6 : 0
                visible: Environment.deviceType() === DefEnvironment.DESKTOP
                enabled: visible

                // The list goes under the words when both would not fit on one line.
                Item {
                    id: scaleRow

                    readonly property real spacing: Style.dpi * 1
                    readonly property bool stacked: scaleLabel.implicitWidth + scaleRow.spacing
                                                    + scaleList.implicitWidth + scaleList.gap
                                                    > scaleRow.width

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Style.dpi * 3
                    height: scaleRow.stacked
                            ? scaleLabel.height + scaleRow.spacing + scaleList.height
                            : Math.max(scaleLabel.height, scaleList.height)

                    Label {
                        id: scaleLabel
                        width: scaleRow.stacked ? scaleRow.width
                                                : Math.min(implicitWidth, scaleRow.width)
                        y: scaleRow.stacked ? 0 : (scaleRow.height - scaleLabel.height) / 2
                        text: qsTr("Interface scale")
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                        wrapMode: Text.WordWrap
                    }

                    // The window follows a choice at once; the list stays on the chosen entry
                    // and shows a stored scale between two entries as the lower one.
                    ComboBox {
                        id: scaleList
                        objectName: "scaleList"

                        // Kept clear of the window's right edge.
                        readonly property real gap: Style.dpi * 2

                        function entryOf(scale) {
                            const scales = App.interfaceScales
                            var entry = 0
                            for (var i = 0; i < scales.length; ++i) {
                                if (scales[i] <= scale)
                                    entry = i
                            }
                            return entry
                        }

                        function texts() {
                            const scales = App.interfaceScales
                            var texts = []
                            for (var i = 0; i < scales.length; ++i)
                                texts.push(qsTr("%1 %").arg(scales[i]))
                            return texts
                        }

                        function scaleAt(index) {
                            const scales = App.interfaceScales
                            return scales[index]
                        }

                        x: scaleRow.stacked ? 0 : scaleLabel.width + scaleRow.spacing
                        y: scaleRow.stacked ? scaleLabel.height + scaleRow.spacing
                                            : (scaleRow.height - scaleList.height) / 2
                        width: scaleRow.width - scaleList.x - scaleList.gap
                        height: Math.max(scaleList.implicitHeight,
                                         scaleList.implicitBackgroundHeight
                                         * settingsActivity.controlScale
                                         + scaleList.topInset + scaleList.bottomInset)
                        font.pixelSize: Style.fontSize
                        model: scaleList.texts()
                        currentIndex: scaleList.entryOf(App.interfaceScale)
                        onActivated: (index) => App.uiScalling = scaleList.scaleAt(index)
                    }
                }
            }

            SwitchRow {
                width: parent.width
                text: qsTr("Include utility stations and transmissions outside the broadcast bands")
                switchName: "otherBandsSwitch"
                labelName: "otherBandsLabel"
                controlScale: settingsActivity.controlScale
                checked: settingsActivity.stations.includeOtherBands
                onToggled: (checked) => settingsActivity.stations.includeOtherBands = checked
            }

            // The schedule's times stay UTC; the listener's own clock beside them on request.
            SwitchRow {
                width: parent.width
                text: qsTr("Show local time beside UTC")
                switchName: "localTimeSwitch"
                labelName: "localTimeLabel"
                controlScale: settingsActivity.controlScale
                checked: settingsActivity.stations.clock.showLocal
                onToggled: (checked) => settingsActivity.stations.clock.showLocal = checked
            }

            // The listener's place, typed: a locator or latitude and longitude. Checked as it is
            // typed; a good one (or nothing, which clears it) is taken at once.
            Item {
                width: parent.width
                height: placeColumn.height + Style.dpi * 6

                Column {
                    id: placeColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Style.dpi * 3
                    spacing: Style.dpi * 1

                    Label {
                        width: parent.width
                        text: qsTr("Your place")
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                        wrapMode: Text.WordWrap
                    }

                    TextField {
                        id: placeField
                        objectName: "placeField"

                        readonly property string problem: settingsActivity.stations.place
                                                          .problem(placeField.text)

                        width: parent.width - Style.dpi * 2
                        font.pixelSize: Style.fontSize
                        inputMethodHints: Qt.ImhNoPredictiveText
                        // An example, short enough for the narrowest field; the line under it
                        // says what else is understood.
                        placeholderText: qsTr("e.g. JO62qm")
                        text: settingsActivity.stations.place.text
                        // The place refuses what is no place, and keeps the one it had.
                        onTextEdited: settingsActivity.stations.place.setText(placeField.text)
                    }

                    Label {
                        id: placeLine
                        objectName: "placeLine"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        font.pixelSize: Style.fontSize - 1
                        // A problem in the text's own colour, which keeps its contrast in both
                        // themes, and in bold.
                        font.bold: placeField.problem !== ""
                        color: placeField.problem !== "" ? Style.foregroundColor
                                                         : Style.secondaryColor
                        text: placeField.problem !== ""
                              ? placeField.problem
                              : settingsActivity.stations.place.known
                                ? qsTr("Latitude %1°, longitude %2°. Distances are measured "
                                       + "from here.")
                                  .arg(Number(settingsActivity.stations.place.latitude).toFixed(3))
                                  .arg(Number(settingsActivity.stations.place.longitude)
                                       .toFixed(3))
                                : qsTr("Without a place, no distances are shown. Nothing is "
                                       + "looked up over the network.")
                    }
                }
            }

            SwitchRow {
                width: parent.width
                text: qsTr("Distances in miles")
                switchName: "milesSwitch"
                labelName: "milesLabel"
                controlScale: settingsActivity.controlScale
                checked: settingsActivity.stations.place.miles
                onToggled: (checked) => settingsActivity.stations.place.miles = checked
            }

            Rectangle {
                width: parent.width
                height: Math.max(1, Style.dpi * 0.3)
                color: Style.separatorColor
            }

            ReceiverSettings {
                width: parent.width
                height: implicitHeight
                receiver: settingsActivity.stations.receiver
                controlScale: settingsActivity.controlScale
            }

            Rectangle {
                width: parent.width
                height: Math.max(1, Style.dpi * 0.3)
                color: Style.separatorColor
            }

            ReminderSettings {
                width: parent.width
                height: implicitHeight
                reminders: settingsActivity.stations.reminders
            }

            // Offered only where there is a tray to keep the application in.
            Loader {
                width: parent.width
                active: CloseToTray.available
                sourceComponent: SwitchRow {
                    text: qsTr("Keep running in the tray when closed")
                    switchName: "closeToTraySwitch"
                    labelName: "closeToTrayLabel"
                    controlScale: settingsActivity.controlScale
                    checked: CloseToTray.enabled
                    onToggled: (checked) => CloseToTray.enabled = checked
                }
            }

            Rectangle {
                width: parent.width
                height: Math.max(1, Style.dpi * 0.3)
                color: Style.separatorColor
            }
        }
    }

    DialogTheme {
        id: dialogTheme
        objectName: "dialogTheme"
    }
}
