import QtQuick 2.15
import com.vostrel.Kelvara 1.0

// One notice: fades in, stays, fades out, then removes its own row.
Rectangle {
    id: toast

    readonly property real defaultTime: 5000
    property real time: toast.defaultTime
    readonly property real fadeTime: 300
    property real margin: Style.dpi * 2
    property alias text: message.text

    signal finished()

    function show(text, duration) {
        message.text = text
        if (duration === undefined)
            toast.time = toast.defaultTime
        else
            toast.time = Math.max(duration, 2 * toast.fadeTime)
        sequence.restart()
    }

    x: toast.margin
    height: column.implicitHeight + toast.margin
    radius: toast.margin
    // Opaque, in the theme's own colours: the rows never show through the words.
    color: Style.headingBackgroundColor
    border.color: Style.separatorColor
    opacity: 0

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width
        spacing: Style.dpi * 3

        Text {
            id: message
            objectName: "toastText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.margins: Style.dpi * 2
            width: Math.min(implicitWidth, column.width - Style.dpi * 5)
            color: Style.foregroundColor
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Style.fontSize
        }
    }

    SequentialAnimation on opacity {
        id: sequence
        running: false
        NumberAnimation { to: 1; duration: toast.fadeTime }
        PauseAnimation { duration: toast.time - 2 * toast.fadeTime }
        NumberAnimation { to: 0; duration: toast.fadeTime }
        onRunningChanged: {
            if (!sequence.running)
                toast.finished()
        }
    }
}
