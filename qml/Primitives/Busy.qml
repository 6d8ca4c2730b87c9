import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15

// Dims the window and blocks input while work runs longer than visibilityDelay.
Rectangle {
    id: busy

    property int visibilityDelay: 600

    function start() {
        delay.start()
    }

    function stop() {
        delay.stop()
        busy.visible = false
    }

    color: Qt.rgba(0, 0, 0, 0.5)
    visible: false
    z: 1000

    Timer {
        id: delay
        interval: busy.visibilityDelay
        repeat: false
        onTriggered: busy.visible = true
    }

    // The indicator exists, and spins, only while the overlay shows.
    Loader {
        objectName: "indicator"
        anchors.centerIn: parent
        active: busy.visible
        sourceComponent: BusyIndicator {
            running: true
        }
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
}
