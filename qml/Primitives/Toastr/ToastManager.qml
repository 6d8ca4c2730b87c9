import QtQml.Models 2.15
import QtQuick 2.15
import com.vostrel.Kelvara 1.0

// The stack of notices at the foot of the window, newest first: clear of every page's header
// and its buttons.
ListView {
    id: toastManager

    // More notices at once than anyone can read: the oldest make room, so that a flood of
    // them costs no more than a few.
    readonly property int maximumShown: 4
    // How long each notice is shown, its fades included.
    property int noticeTime: 5000

    function show(text) {
        if (notices.count >= toastManager.maximumShown)
            notices.remove(notices.count - 1)
        notices.insert(0, { "text": text })
    }

    // Every notice goes at once.
    function clear() {
        notices.clear()
    }

    z: Infinity
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Style.dpi * 3
    anchors.horizontalCenter: parent.horizontalCenter
    width: parent.width > Style.dpi * 150 ? Style.dpi * 140 : parent.width
    height: toastManager.contentHeight
    spacing: Style.dpi * 3
    interactive: false

    model: ListModel {
        id: notices
    }

    delegate: Toast {
        id: toast

        required property int index

        width: toastManager.width - toast.margin * 2
        // The text, and so the height, from the start: the list places the others by it, and
        // would leave them under a notice that grew afterwards.
        text: notices.get(toast.index).text
        Component.onCompleted: toast.show(notices.get(toast.index).text, toastManager.noticeTime)
        onFinished: notices.remove(toast.index)
    }

    displaced: Transition {
        NumberAnimation { properties: "y"; easing.type: Easing.InOutQuad }
    }
}
