import QtQuick 2.15
import com.vostrel.Kelvara 1.0

// The notices at the foot of the window, clear of every page's header and its buttons: one at
// a time, in the order they came, so that two never lie over each other.
Item {
    id: toastManager

    // Notices waiting behind the one shown, at most: in a flood the oldest waiting make room
    // for the newest, so that nobody waits minutes for the latest news.
    readonly property int maximumWaiting: 3
    // How long each notice is shown, its fades included, when nothing waits behind it.
    property int noticeTime: 5000
    // How long a notice is shown at least, its fades included, when others wait behind it:
    // long enough to read a few lines.
    property int leastTime: 2500
    // The notices shown or waiting.
    readonly property int count: (toastManager.showing ? 1 : 0) + waiting.count
    // The notice shown, while one is.
    readonly property Toast toast: toast
    property bool showing: false

    function show(text) {
        // The same notice again, right after itself, is told once.
        const last = waiting.count > 0 ? waiting.get(waiting.count - 1).text
                                       : toastManager.showing ? toast.text : undefined
        if (text === last)
            return
        if (!toastManager.showing) {
            toastManager.showing = true
            toast.show(text, toastManager.noticeTime)
            return
        }
        if (waiting.count >= toastManager.maximumWaiting)
            waiting.remove(0)
        waiting.append({ "text": text })
        toast.hurry(toastManager.leastTime)
    }

    // Every notice goes at once, the one shown and those waiting.
    function clear() {
        waiting.clear()
        toast.dismiss()
        toastManager.showing = false
    }

    function next() {
        if (waiting.count === 0) {
            toastManager.showing = false
            return
        }
        const text = waiting.get(0).text
        waiting.remove(0)
        toast.show(text, toastManager.noticeTime)
        if (waiting.count > 0)
            toast.hurry(toastManager.leastTime)
    }

    z: Infinity
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Style.dpi * 3
    anchors.horizontalCenter: parent.horizontalCenter
    width: parent.width > Style.dpi * 150 ? Style.dpi * 140 : parent.width
    height: toast.height

    ListModel {
        id: waiting
    }

    Toast {
        id: toast
        width: toastManager.width - toast.margin * 2
        onFinished: toastManager.next()
    }
}
