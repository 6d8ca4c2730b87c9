import QtQuick 2.15
import com.vostrel.Kelvara 1.0
import QtTest 1.15

Item {
    id: root

    width: 500
    height: 700

    ToastManager {
        id: toastManager
    }

    Component {
        id: toastComponent
        Toast {}
    }

    TestCase {
        name: "Toasts"
        when: windowShown

        // The queue of notices shown.
        function toastModel() {
            const model = toastManager.model
            return model
        }

        function test_newestFirstAtTheFootEachGoneAfterItsTime() {
            toastManager.show("first")
            wait(200)
            toastManager.show("second")
            toastManager.show("third\nwith a second line")
            compare(toastManager.count, 3)
            compare(toastModel().get(0).text, "third\nwith a second line")
            compare(toastModel().get(2).text, "first")
            wait(400)
            var newest = toastManager.itemAtIndex(0)
            var oldest = toastManager.itemAtIndex(2)
            verify(newest.y < oldest.y)
            verify(newest.opacity > 0.5)
            // At the foot of the window, below any page's header.
            var stackTop = newest.mapToItem(root, 0, 0).y
            var stackBottom = oldest.mapToItem(root, 0, oldest.height).y
            verify(stackBottom <= root.height)
            verify(stackBottom > root.height * 0.9)
            verify(stackTop > root.height / 2)
            // The first goes about 5 s after its own call, the others 200 ms later.
            tryCompare(toastManager, "count", 2, 5500)
            compare(toastModel().get(0).text, "third\nwith a second line")
            compare(toastModel().get(1).text, "second")
            tryCompare(toastManager, "count", 0, 1500)
        }

        function test_floodShowsOnlyTheNewest() {
            for (var i = 0; i < 1000; ++i)
                toastManager.show("notice " + i)
            compare(toastManager.count, toastManager.maximumShown)
            compare(toastModel().get(0).text, "notice 999")
            compare(toastModel().get(toastManager.maximumShown - 1).text, "notice 996")
            toastModel().clear()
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
