import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// Dims the window and blocks input while work runs longer than visibilityDelay. While a
// schedule download runs it shows how far it has come, and offers to cancel it.
Rectangle {
    id: busy

    property int visibilityDelay: 600
    // The download the overlay waits for, if any.
    property UpdateDatabase schedule: null
    readonly property bool downloading: busy.schedule !== null && busy.schedule.updating
    readonly property bool sizeKnown: busy.downloading && busy.schedule.bytesTotal > 0

    function start() {
        delay.start()
    }

    function stop() {
        delay.stop()
        busy.visible = false
    }

    // "244.1 KB of 504.0 KB", or "244.1 KB received" while the size is not known.
    function progressText(received, total) {
        const size = function(bytes) {
            if (bytes < 1024)
                return qsTr("%1 bytes").arg(bytes)
            if (bytes < 1024 * 1024)
                return qsTr("%1 KB").arg(Number(bytes / 1024).toLocaleString(Qt.locale(), "f", 1))
            return qsTr("%1 MB").arg(Number(bytes / (1024 * 1024)).toLocaleString(Qt.locale(),
                                                                                   "f", 1))
        }
        if (total > 0)
            return qsTr("%1 of %2").arg(size(received)).arg(size(total))
        return qsTr("%1 received").arg(size(received))
    }

    color: Qt.rgba(0, 0, 0, 0.5)
    visible: false
    z: 1000

    Timer {
        id: delay
        objectName: "visibilityTimer"
        interval: busy.visibilityDelay
        repeat: false
        onTriggered: busy.visible = true
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        preventStealing: true
        onClicked: {}
        onPressed: {}
        onReleased: {}
        onDoubleClicked: {}
        onPressAndHold: {}
        onWheel: {}
    }

    // The indicator exists, and spins, only while the overlay shows and no bar tells more.
    Loader {
        objectName: "indicator"
        anchors.centerIn: parent
        active: busy.visible && !busy.downloading
        sourceComponent: BusyIndicator {
            running: true
        }
    }

    Loader {
        objectName: "progress"
        anchors.centerIn: parent
        width: Math.min(busy.width - Style.dpi * 8, Style.dpi * 70)
        active: busy.visible && busy.downloading
        sourceComponent: Rectangle {
            implicitHeight: progressColumn.implicitHeight + Style.dpi * 6
            radius: Style.dpi
            color: Style.backgroundColor

            Column {
                id: progressColumn
                anchors.centerIn: parent
                width: parent.width - Style.dpi * 6
                spacing: Style.dpi * 2

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Style.fontSize
                    font.bold: true
                    text: qsTr("Downloading the schedule")
                }

                // A bar only for a known size: without one it could only guess.
                ProgressBar {
                    objectName: "progressBar"
                    width: parent.width
                    visible: busy.sizeKnown
                    value: busy.sizeKnown ? Math.min(1, busy.schedule.bytesReceived
                                                        / busy.schedule.bytesTotal) : 0
                }

                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !busy.sizeKnown
                    running: visible
                }

                Label {
                    objectName: "progressText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Style.fontSize
                    text: busy.progressText(busy.schedule.bytesReceived,
                                            busy.schedule.bytesTotal)
                }

                Button {
                    objectName: "cancelButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    flat: true
                    font.pixelSize: Style.fontSize
                    text: qsTr("Cancel")
                    onClicked: {
                        busy.schedule.cancel()
                        busy.stop()
                    }
                }
            }
        }
    }
}
