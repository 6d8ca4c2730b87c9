import QtQuick 2.15
import com.vostrel.Kelvara 1.0
import QtTest 1.15

Item {
    id: root

    width: 500
    height: 700

    // The texts shown, newest first, each time the number of notices changes: "b, a / a".
    property string shownTexts: ""

    ToastManager {
        id: toastManager
    }

    Connections {
        target: toasts.toastModel()
        function onCountChanged() {
            const model = toasts.toastModel()
            var texts = []
            for (var i = 0; i < model.count; ++i)
                texts.push(model.get(i).text)
            root.shownTexts += (root.shownTexts === "" ? "" : " / ") + texts.join(", ")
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

        // The queue of notices shown.
        function toastModel() {
            const model = toastManager.model
            return model
        }

        function cleanup() {
            toastModel().clear()
            toastManager.noticeTime = 5000
            root.shownTexts = ""
        }

        function test_newestFirstAtTheFoot() {
            toastManager.show("first")
            toastManager.show("second")
            toastManager.show("third\nwith a second line")
            compare(toastManager.count, 3)
            compare(toastModel().get(0).text, "third\nwith a second line")
            compare(toastModel().get(2).text, "first")
            tryVerify(function() { return toastManager.itemAtIndex(2) !== null })
            // Each for the notice time of the window, five seconds.
            for (var i = 0; i < 3; ++i)
                compare(toastManager.itemAtIndex(i).time, 5000)
            var newest = toastManager.itemAtIndex(0)
            var oldest = toastManager.itemAtIndex(2)
            // Opaque once shown, in the theme's colours.
            tryCompare(newest, "opacity", 1)
            compare(newest.color, Style.headingBackgroundColor)
            compare(newest.color.a, 1)
            // At the foot of the window, below any page's header, once the older ones have
            // moved down.
            const stackTop = function() { return newest.mapToItem(root, 0, 0).y }
            const stackBottom = function() { return oldest.mapToItem(root, 0, oldest.height).y }
            tryVerify(function() { return newest.y < oldest.y && stackBottom() > root.height * 0.9 },
                      2000, "the stack settles")
            verify(stackBottom() <= root.height)
            verify(stackTop() > root.height / 2)
        }

        function test_eachGoesAfterItsTimeTheOldestFirst() {
            // As short as a notice can be: faded in, then out at once.
            toastManager.noticeTime = 600
            toastManager.show("first")
            // Its own row, not one of an earlier test's that the list has yet to destroy.
            tryVerify(function() {
                const item = toastManager.itemAtIndex(0)
                return item !== null && item.text === "first"
            })
            const first = toastManager.itemAtIndex(0)
            compare(first.time, 600)
            // The first has begun to show before the others come: it is due to go before them.
            tryVerify(function() { return first.opacity > 0.2 })
            toastManager.show("second")
            toastManager.show("third")
            tryCompare(toastManager, "count", 0, 5000)
            // The last two go in either order.
            const firstGone = "first / second, first / third, second, first / third, second / "
            verify(root.shownTexts === firstGone + "third / "
                   || root.shownTexts === firstGone + "second / ", root.shownTexts)
        }

        // Two notices close together, as two rescans give, each a few lines tall: they stand
        // one above the other at every moment, never over each other.
        function test_closeNoticesNeverOverlap() {
            const summary = "Current time: 14:10 UTC\nStations: 469\nScan time: 3 ms"
            toastManager.show(summary)
            tryVerify(function() { return toastManager.itemAtIndex(0) !== null })
            const first = toastManager.itemAtIndex(0)
            tryVerify(function() { return first.opacity > 0.5 })
            toastManager.show(summary.replace("3 ms", "4 ms"))
            const apart = function() {
                const a = toastManager.itemAtIndex(0)
                const b = toastManager.itemAtIndex(1)
                if (!a || !b)
                    return true
                const top = a.mapToItem(root, 0, 0).y
                const bottom = b.mapToItem(root, 0, 0).y
                return top + a.height <= bottom || bottom + b.height <= top
            }
            // Once both are fully shown and the older has made room.
            tryVerify(function() {
                const newest = toastManager.itemAtIndex(0)
                return newest && newest.opacity === 1 && first.opacity === 1
            })
            const a = toastManager.itemAtIndex(0)
            const b = toastManager.itemAtIndex(1)
            tryVerify(apart, 2000, "newest " + a.y + " + " + a.height + ", older " + b.y + " + "
                      + b.height)
            verify(a.y < b.y)
        }

        function test_floodShowsOnlyTheNewest() {
            for (var i = 0; i < 1000; ++i)
                toastManager.show("notice " + i)
            compare(toastManager.count, toastManager.maximumShown)
            compare(toastModel().get(0).text, "notice 999")
            compare(toastModel().get(toastManager.maximumShown - 1).text, "notice 996")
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
