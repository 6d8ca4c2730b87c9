import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.vostrel.Kelvara 1.0

// The receiver a Tune goes to: on or off, where its rigctl server listens, and the mode set
// with the frequency. Each change is stored at once.
Item {
    id: receiverSettings

    required property RigControl receiver
    // How much larger than the style's the switch is drawn, as the other settings' switches.
    property real controlScale: 1

    implicitHeight: column.height + Style.dpi * 6

    // Placed by hand rather than by a layout: the wrapping words' height follows their width,
    // which a layout would feed back into its own size.
    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Style.dpi * 3
        spacing: Style.dpi

        Item {
            width: parent.width
            height: Math.max(enabledLabel.height, switchBox.height)

            Label {
                id: enabledLabel
                anchors.left: parent.left
                anchors.right: switchBox.left
                anchors.rightMargin: Style.dpi
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Tune a receiver (Hamlib rigctl, Gqrx, SDR programs)")
                font.bold: true
                font.pixelSize: Style.fontSize
                color: Style.foregroundColor
                wrapMode: Text.WordWrap
            }

            Item {
                id: switchBox
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: enabledSwitch.implicitWidth * receiverSettings.controlScale
                height: enabledSwitch.implicitHeight * receiverSettings.controlScale

                Switch {
                    id: enabledSwitch
                    objectName: "receiverSwitch"
                    anchors.centerIn: parent
                    scale: receiverSettings.controlScale
                    checked: receiverSettings.receiver.enabled
                    onToggled: {
                        receiverSettings.receiver.enabled = enabledSwitch.checked
                        enabledSwitch.checked = Qt.binding(() => receiverSettings.receiver.enabled)
                    }
                }
            }
        }

        GridLayout {
            width: parent.width
            columns: 2
            columnSpacing: Style.dpi * 2
            enabled: receiverSettings.receiver.enabled

            Label {
                text: qsTr("Host")
                font.pixelSize: Style.fontSize
            }

            TextField {
                id: hostField
                objectName: "receiverHost"
                Layout.fillWidth: true
                font.pixelSize: Style.fontSize
                text: receiverSettings.receiver.host
                selectByMouse: true
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
                onEditingFinished: {
                    receiverSettings.receiver.host = hostField.text
                    hostField.text = Qt.binding(() => receiverSettings.receiver.host)
                }
            }

            Label {
                text: qsTr("Port")
                font.pixelSize: Style.fontSize
            }

            TextField {
                id: portField
                objectName: "receiverPort"
                Layout.fillWidth: true
                font.pixelSize: Style.fontSize
                text: receiverSettings.receiver.port
                selectByMouse: true
                inputMethodHints: Qt.ImhDigitsOnly
                validator: IntValidator {
                    bottom: 1
                    top: 65535
                }
                onEditingFinished: {
                    receiverSettings.receiver.port = parseInt(portField.text)
                    portField.text = Qt.binding(() => receiverSettings.receiver.port)
                }
            }

            Label {
                text: qsTr("Mode")
                font.pixelSize: Style.fontSize
            }

            ComboBox {
                id: modeList
                objectName: "receiverMode"

                function texts() {
                    const modes = receiverSettings.receiver.modes
                    var texts = []
                    for (var i = 0; i < modes.length; ++i) {
                        const mode = modes[i]
                        texts.push(mode === "AM" ? qsTr("AM, broadcast passband")
                                   : mode === "" ? qsTr("Keep the receiver's mode") : mode)
                    }
                    return texts
                }

                Layout.fillWidth: true
                font.pixelSize: Style.fontSize
                model: modeList.texts()
                currentIndex: receiverSettings.receiver.modeIndex
                onActivated: (index) => receiverSettings.receiver.modeIndex = index
            }
        }
    }
}
