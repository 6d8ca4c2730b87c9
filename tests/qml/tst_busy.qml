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

    Busy {
        id: busy
        anchors.fill: parent
    }

    TestCase {
        name: "Busy"
        when: windowShown

        function init() {
            busy.stop()
            root.pageClicks = 0
            root.pageWheels = 0
        }

        function test_shortWorkShowsNothing() {
            busy.start()
            wait(400)
            verify(!busy.visible)
            busy.stop()
            wait(400)
            verify(!busy.visible)
        }

        function test_longWorkShowsTheOverlay() {
            busy.start()
            wait(700)
            verify(busy.visible)
            busy.stop()
            verify(!busy.visible)
        }

        function test_inputIsBlockedWhileShown() {
            mouseClick(root, 100, 100)
            compare(root.pageClicks, 1)
            busy.start()
            tryVerify(function() { return busy.visible }, 2000)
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
