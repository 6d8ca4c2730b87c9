import QtQuick 2.15

// The stack of notices at the top of the window, newest first.
ListView {
    id: toastManager

    function show(text) {
        model.insert(0, { "text": text })
    }

    z: Infinity
    anchors.top: parent.top
    anchors.topMargin: dpi * 3
    anchors.horizontalCenter: parent.horizontalCenter
    width: parent.width > dpi * 150 ? dpi * 140 : parent.width
    height: contentHeight
    spacing: dpi * 3
    verticalLayoutDirection: ListView.TopToBottom
    interactive: false

    model: ListModel {}

    delegate: Toast {
        id: toast
        Component.onCompleted: show(model.text)
        onFinished: toastManager.model.remove(index)
    }

    displaced: Transition {
        NumberAnimation { properties: "y"; easing.type: Easing.InOutQuad }
    }
}
