import QtQuick 2.15
import com.vostrel.Kelvara 1.0
import QtTest 1.15

Item {
    id: root

    width: 500
    height: 700

    // Each text as it comes to be seen: "a / b".
    property string shownTexts: ""
    // The most notices seen at one moment, looked at on every step of every fade.
    property int mostAtOnce: 0
    // The most the notice had faded in when its text changed: 0 when each text came only
    // once the one before had gone.
    property real opacityAtChange: 0

    ToastManager {
        id: toastManager
    }

    function seenNotices(item) {
        var seen = 0
        if (!item.visible || item.opacity === 0)
            return 0
        if (item.objectName === "toastText" && item.text !== "")
            seen += 1
        for (var i = 0; i < item.children.length; ++i)
            seen += root.seenNotices(item.children[i])
        return seen
    }

    Connections {
        target: toastManager.toast
        function onOpacityChanged() {
            root.mostAtOnce = Math.max(root.mostAtOnce, root.seenNotices(toastManager))
        }
        function onTextChanged() {
            root.opacityAtChange = Math.max(root.opacityAtChange, toastManager.toast.opacity)
            root.shownTexts += (root.shownTexts === "" ? "" : " / ") + toastManager.toast.text
        }
    }

    Component {
        id: toastComponent
        Toast {}
    }

    TestCase {
        id: toasts
        name: "Toasts"
        when: windowShown

        function init() {
            // Quick, so that a queue goes by in a second or two.
            toastManager.noticeTime = 600
            toastManager.leastTime = 600
            root.shownTexts = ""
            root.mostAtOnce = 0
            root.opacityAtChange = 0
        }

        function cleanup() {
            toastManager.clear()
            toastManager.noticeTime = 5000
            toastManager.leastTime = 2500
        }

        // Two notices close together, as two rescans give: the second shows once the first has
        // gone, never beside or over it, and both are seen.
        function test_closeNoticesShowOneAfterTheOther() {
            const summary = "Current time: 14:10 UTC\nStations: 469\nScan time: 3 ms"
            toastManager.show(summary)
            toastManager.show(summary.replace("3 ms", "4 ms"))
            compare(toastManager.count, 2)
            tryVerify(() => toastManager.toast.opacity > 0.5)
            compare(toastManager.toast.text, summary)
            tryCompare(toastManager.toast, "text", summary.replace("3 ms", "4 ms"), 5000)
            tryCompare(toastManager, "count", 0, 5000)
            compare(root.shownTexts, summary + " / " + summary.replace("3 ms", "4 ms"))
            compare(root.mostAtOnce, 1)
            compare(root.opacityAtChange, 0)
            verify(!toastManager.toast.visible)
        }

        // The one shown waits for the time it is read, then makes way: a notice with another
        // behind it is shown for the least time, the last for the whole notice time.
        function test_waitingShortensTheShownToItsLeast() {
            toastManager.noticeTime = 60000
            toastManager.show("first")
            tryCompare(toastManager.toast, "opacity", 1)
            toastManager.show("second")
            // The first leaves after its least time, though its own would run a minute.
            tryCompare(toastManager.toast, "text", "second", 5000)
            tryCompare(toastManager.toast, "opacity", 1)
            compare(toastManager.count, 1)
        }

        function test_shownOpaqueAtTheFoot() {
            toastManager.noticeTime = 5000
            toastManager.show("third\nwith a second line")
            const toast = toastManager.toast
            tryCompare(toast, "opacity", 1)
            compare(toast.time, 5000)
            compare(toast.color, Style.headingBackgroundColor)
            compare(toast.color.a, 1)
            // At the foot of the window, below any page's header.
            const top = toast.mapToItem(root, 0, 0).y
            const bottom = toast.mapToItem(root, 0, toast.height).y
            verify(bottom <= root.height)
            verify(bottom > root.height * 0.9)
            verify(top > root.height / 2)
        }

        // The same notice twice in a row is told once; again after another, it is told again.
        function test_identicalNoticesInARowCoalesce() {
            toastManager.show("a")
            toastManager.show("a")
            toastManager.show("b")
            toastManager.show("b")
            toastManager.show("b")
            toastManager.show("a")
            compare(toastManager.count, 3)
            tryCompare(toastManager, "count", 0, 5000)
            compare(root.shownTexts, "a / b / a")
        }

        // A flood costs the shown one and the newest few: the oldest waiting make room.
        function test_floodShowsTheFirstAndTheNewest() {
            for (var i = 0; i < 1000; ++i)
                toastManager.show("notice " + i)
            compare(toastManager.count, 1 + toastManager.maximumWaiting)
            tryCompare(toastManager, "count", 0, 10000)
            compare(root.shownTexts, "notice 0 / notice 997 / notice 998 / notice 999")
            compare(root.mostAtOnce, 1)
            compare(root.opacityAtChange, 0)
        }

        function test_clearTakesAllAtOnce() {
            toastManager.noticeTime = 5000
            toastManager.show("one")
            toastManager.show("two")
            tryCompare(toastManager.toast, "opacity", 1)
            toastManager.clear()
            compare(toastManager.count, 0)
            verify(!toastManager.toast.visible)
            // The next notice shows as if none had been.
            toastManager.show("three")
            tryCompare(toastManager.toast, "opacity", 1)
            compare(toastManager.toast.text, "three")
        }

        function test_durationHasAFloor() {
            var toast = createTemporaryObject(toastComponent, root)
            toast.show("short", 100)
            compare(toast.time, 600)
            toast.show("longer", 2000)
            compare(toast.time, 2000)
            toast.show("default")
            compare(toast.time, 5000)
            compare(toast.text, "default")
        }
    }
}
