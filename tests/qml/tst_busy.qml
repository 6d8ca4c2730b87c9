import QtQuick 2.15
import com.vostrel.Kelvara 1.0
import QtTest 1.15

Item {
    id: root

    width: 500
    height: 700

    property int pageClicks: 0
    property int pageWheels: 0

    MouseArea {
        anchors.fill: parent
        onClicked: root.pageClicks += 1
        onWheel: root.pageWheels += 1
    }

    // The window's overlay waits 600 ms; this one as little as the event loop allows.
    Busy {
        id: busy
        anchors.fill: parent
        visibilityDelay: 1
    }

    Component {
        id: windowsBusy
        Busy {}
    }

    SignalSpy {
        id: shown
        target: busy
        signalName: "visibleChanged"
    }

    TestCase {
        name: "Busy"
        when: windowShown

        // The timer that shows the overlay once the delay is over.
        function visibilityTimer(overlay) {
            for (var i = 0; i < overlay.data.length; ++i) {
                if (overlay.data[i].objectName === "visibilityTimer")
                    return overlay.data[i]
            }
            return null
        }

        function init() {
            busy.stop()
            shown.clear()
            root.pageClicks = 0
            root.pageWheels = 0
        }

        function test_delayIsSixHundredMilliseconds() {
            const overlay = createTemporaryObject(windowsBusy, root)
            compare(overlay.visibilityDelay, 600)
            compare(visibilityTimer(overlay).interval, 600)
        }

        function test_shortWorkShowsNothing() {
            busy.start()
            verify(!busy.visible)
            verify(visibilityTimer(busy).running)
            // The work ends before the delay: nothing is left that could show the overlay.
            busy.stop()
            verify(!visibilityTimer(busy).running)
            verify(!busy.visible)
            compare(shown.count, 0)
        }

        function test_longWorkShowsTheOverlay() {
            busy.start()
            verify(!busy.visible)
            tryVerify(function() { return busy.visible })
            verify(!visibilityTimer(busy).running)
            busy.stop()
            verify(!busy.visible)
            compare(shown.count, 2)
        }

        function test_inputIsBlockedWhileShown() {
            mouseClick(root, 100, 100)
            compare(root.pageClicks, 1)
            busy.start()
            tryVerify(function() { return busy.visible })
            mouseClick(root, 100, 100)
            mouseClick(root, 100, 100, Qt.RightButton)
            mouseWheel(root, 100, 100, 0, -120)
            compare(root.pageClicks, 1)
            compare(root.pageWheels, 0)
            busy.stop()
            mouseWheel(root, 100, 100, 0, -120)
            compare(root.pageWheels, 1)
        }
    }
}
