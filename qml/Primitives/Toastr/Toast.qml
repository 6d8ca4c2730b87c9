import QtQuick 2.15

// One notice: fades in, stays, fades out, then removes its own row.
Rectangle {
    id: toast

    readonly property real defaultTime: 5000
    property real time: defaultTime
    readonly property real fadeTime: 300
    property real margin: dpi * 2
    property alias text: message.text

    signal finished()

    function show(text, duration) {
        message.text = text
        if (duration === undefined)
            time = defaultTime
        else
            time = Math.max(duration, 2 * fadeTime)
        sequence.restart()
    }

    width: ListView.view ? ListView.view.width - margin * 2 : implicitWidth
    x: margin
    height: column.implicitHeight + margin
    radius: margin
    color: "#555555"
    opacity: 0

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width
        spacing: dpi * 3

        Text {
            id: message
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.margins: dpi * 2
            width: Math.min(implicitWidth, column.width - dpi * 5)
            color: "white"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: fontSize
        }
    }

    SequentialAnimation on opacity {
        id: sequence
        running: false
        NumberAnimation { to: 0.9; duration: toast.fadeTime }
        PauseAnimation { duration: toast.time - 2 * toast.fadeTime }
        NumberAnimation { to: 0; duration: toast.fadeTime }
        onRunningChanged: {
            if (!running)
                toast.finished()
        }
    }
}
