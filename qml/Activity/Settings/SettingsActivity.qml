import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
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

        Column {
            id: content
            width: parent.width

            Item {
                id: themeRow
                width: parent.width
                height: themeColumn.implicitHeight + Style.dpi * 6

                ColumnLayout {
                    id: themeColumn
                    anchors.fill: parent
                    anchors.margins: Style.dpi * 3
                    spacing: Style.dpi * 1

                    Label {
                        text: qsTr("Theme")
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                    }

                    Label {
                        id: themeLine
                        objectName: "themeLine"
                        Layout.fillWidth: true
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
                height: visible ? scaleRow.implicitHeight + Style.dpi * 6 : 0
                visible: Environment.deviceType() === DefEnvironment.DESKTOP
                enabled: visible

                RowLayout {
                    id: scaleRow
                    anchors.fill: parent
                    anchors.margins: Style.dpi * 3
                    spacing: Style.dpi * 1

                    Label {
                        text: qsTr("Interface scale")
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                    }

                    // The window follows a choice at once; the list stays on the chosen entry
                    // and shows a stored scale between two entries as the lower one.
                    ComboBox {
                        id: scaleList
                        objectName: "scaleList"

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

                        Layout.fillWidth: true
                        Layout.rightMargin: Style.dpi * 2
                        Layout.preferredHeight: Math.max(scaleList.implicitHeight,
                                                         scaleList.implicitBackgroundHeight
                                                         * settingsActivity.controlScale
                                                         + scaleList.topInset
                                                         + scaleList.bottomInset)
                        font.pixelSize: Style.fontSize
                        model: scaleList.texts()
                        currentIndex: scaleList.entryOf(App.interfaceScale)
                        onActivated: (index) => App.uiScalling = scaleList.scaleAt(index)
                    }
                }
            }

            Item {
                width: parent.width
                height: otherBandsRow.implicitHeight + Style.dpi * 6

                // The switch goes under the words when a word would not fit beside it.
                GridLayout {
                    id: otherBandsRow

                    readonly property bool stacked: {
                        const room = otherBandsRow.width - otherBandsSwitch.width
                                     * settingsActivity.controlScale - Style.dpi
                        // The metrics' height ties this to their font, as the calls do not.
                        return otherBandsMetrics.height > 0 && String(otherBandsLabel.text).split(/\s+/).some(
                            (word) => otherBandsMetrics.advanceWidth(word) > room)
                    }

                    anchors.fill: parent
                    anchors.margins: Style.dpi * 3
                    columns: otherBandsRow.stacked ? 1 : 2
                    columnSpacing: Style.dpi * 1
                    rowSpacing: Style.dpi * 1

                    FontMetrics {
                        id: otherBandsMetrics
                        font: otherBandsLabel.font
                    }

                    Label {
                        id: otherBandsLabel
                        Layout.fillWidth: true
                        text: qsTr("Include utility stations and transmissions outside the broadcast bands")
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                        wrapMode: Text.WordWrap
                    }

                    // The switch drawn larger by the scale, in room as large.
                    Item {
                        implicitWidth: otherBandsSwitch.implicitWidth * settingsActivity.controlScale
                        implicitHeight: otherBandsSwitch.implicitHeight
                                        * settingsActivity.controlScale

                        Switch {
                            id: otherBandsSwitch
                            objectName: "otherBandsSwitch"
                            anchors.centerIn: parent
                            scale: settingsActivity.controlScale
                            checked: settingsActivity.stations.includeOtherBands
                            onToggled: {
                                settingsActivity.stations.includeOtherBands = otherBandsSwitch.checked
                                // The switch shows the setting, whoever changes it next.
                                otherBandsSwitch.checked = Qt.binding(
                                    () => settingsActivity.stations.includeOtherBands)
                            }
                        }
                    }
                }

                // The words turn it on and off as well as the switch.
                MouseArea {
                    objectName: "otherBandsLabel"
                    anchors.fill: parent
                    anchors.rightMargin: otherBandsRow.stacked
                                         ? 0 : otherBandsSwitch.width * settingsActivity.controlScale
                                               + Style.dpi * 3
                    onClicked: settingsActivity.stations.includeOtherBands =
                               !settingsActivity.stations.includeOtherBands
                }
            }

            // The schedule's times stay UTC; the listener's own clock beside them on request.
            Item {
                width: parent.width
                height: localTimeRow.implicitHeight + Style.dpi * 6

                // The switch goes under the words when a word would not fit beside it.
                GridLayout {
                    id: localTimeRow

                    readonly property bool stacked: {
                        const room = localTimeRow.width - localTimeSwitch.width
                                     * settingsActivity.controlScale - Style.dpi
                        // The metrics' height ties this to their font, as the calls do not.
                        return localTimeMetrics.height > 0 && String(localTimeLabel.text).split(/\s+/).some(
                            (word) => localTimeMetrics.advanceWidth(word) > room)
                    }

                    anchors.fill: parent
                    anchors.margins: Style.dpi * 3
                    columns: localTimeRow.stacked ? 1 : 2
                    columnSpacing: Style.dpi * 1
                    rowSpacing: Style.dpi * 1

                    FontMetrics {
                        id: localTimeMetrics
                        font: localTimeLabel.font
                    }

                    Label {
                        id: localTimeLabel
                        Layout.fillWidth: true
                        text: qsTr("Show local time beside UTC")
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                        wrapMode: Text.WordWrap
                    }

                    // The switch drawn larger by the scale, in room as large.
                    Item {
                        implicitWidth: localTimeSwitch.implicitWidth * settingsActivity.controlScale
                        implicitHeight: localTimeSwitch.implicitHeight
                                        * settingsActivity.controlScale

                        Switch {
                            id: localTimeSwitch
                            objectName: "localTimeSwitch"
                            anchors.centerIn: parent
                            scale: settingsActivity.controlScale
                            checked: settingsActivity.stations.clock.showLocal
                            onToggled: {
                                settingsActivity.stations.clock.showLocal = localTimeSwitch.checked
                                // The switch shows the setting, whoever changes it next.
                                localTimeSwitch.checked = Qt.binding(
                                    () => settingsActivity.stations.clock.showLocal)
                            }
                        }
                    }
                }

                // The words turn it on and off as well as the switch.
                MouseArea {
                    objectName: "localTimeLabel"
                    anchors.fill: parent
                    anchors.rightMargin: localTimeRow.stacked
                                         ? 0 : localTimeSwitch.width * settingsActivity.controlScale
                                               + Style.dpi * 3
                    onClicked: settingsActivity.stations.clock.showLocal =
                               !settingsActivity.stations.clock.showLocal
                }
            }

            // The listener's place, typed: a locator or latitude and longitude. Checked as it is
            // typed; a good one (or nothing, which clears it) is taken at once.
            Item {
                width: parent.width
                height: placeColumn.implicitHeight + Style.dpi * 6

                ColumnLayout {
                    id: placeColumn
                    anchors.fill: parent
                    anchors.margins: Style.dpi * 3
                    spacing: Style.dpi * 1

                    Label {
                        text: qsTr("Your place")
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                    }

                    TextField {
                        id: placeField
                        objectName: "placeField"

                        readonly property string problem: settingsActivity.stations.place
                                                          .problem(placeField.text)

                        Layout.fillWidth: true
                        Layout.rightMargin: Style.dpi * 2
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
                        Layout.fillWidth: true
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

            Item {
                width: parent.width
                height: milesRow.implicitHeight + Style.dpi * 6

                RowLayout {
                    id: milesRow
                    anchors.fill: parent
                    anchors.margins: Style.dpi * 3
                    spacing: Style.dpi * 1

                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Distances in miles")
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                        wrapMode: Text.WordWrap
                    }

                    Switch {
                        id: milesSwitch
                        objectName: "milesSwitch"
                        checked: settingsActivity.stations.place.miles
                        onToggled: {
                            settingsActivity.stations.place.miles = milesSwitch.checked
                            milesSwitch.checked = Qt.binding(
                                () => settingsActivity.stations.place.miles)
                        }
                    }
                }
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
