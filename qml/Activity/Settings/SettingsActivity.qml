import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0
import com.vostrel.Kelvara 1.0

// Colour theme, interface scale, and which transmissions the list shows.
Item {
    id: settingsActivity

    required property ModelStations stations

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

                RowLayout {
                    id: otherBandsRow
                    anchors.fill: parent
                    anchors.margins: Style.dpi * 3
                    spacing: Style.dpi * 1

                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Include transmissions outside the broadcast bands")
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                        wrapMode: Text.WordWrap
                    }

                    Switch {
                        id: otherBandsSwitch
                        objectName: "otherBandsSwitch"
                        checked: settingsActivity.stations.includeOtherBands
                        onToggled: {
                            settingsActivity.stations.includeOtherBands = otherBandsSwitch.checked
                            // The switch shows the setting, whoever changes it next.
                            otherBandsSwitch.checked = Qt.binding(
                                () => settingsActivity.stations.includeOtherBands)
                        }
                    }
                }

                // The words turn it on and off as well as the switch.
                MouseArea {
                    objectName: "otherBandsLabel"
                    anchors.fill: parent
                    anchors.rightMargin: otherBandsSwitch.width + Style.dpi * 3
                    onClicked: settingsActivity.stations.includeOtherBands =
                               !settingsActivity.stations.includeOtherBands
                }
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
        }
    }

    DialogTheme {
        id: dialogTheme
        objectName: "dialogTheme"
    }
}
