import QtQuick 2.15
import com.vostrel.Kelvara 1.0

// One notice: fades in, stays, fades out, then says it is done. A notice with others waiting
// behind it can be asked to leave early, once it has been shown long enough to be read.
Rectangle {
    id: toast

    readonly property real defaultTime: 5000
    property real time: toast.defaultTime
    readonly property real fadeTime: 300
    property real margin: Style.dpi * 2
    property alias text: message.text
    // When the notice began to show, by the clock the animations run on.
    property real shownSince: 0

    signal finished()

    function show(text, duration) {
        leave.stop()
        message.text = text
        if (duration === undefined)
            toast.time = toast.defaultTime
        else
            toast.time = Math.max(duration, 2 * toast.fadeTime)
        toast.shownSince = Date.now()
        sequence.restart()
    }

    // Leaves once it has been shown for least milliseconds, or at once if it has been
    // already; never later than it would have.
    function hurry(least) {
        if (!sequence.running)
            return
        const shownFor = Date.now() - toast.shownSince
        const staying = toast.time - toast.fadeTime - shownFor
        const wait = Math.max(0, least - 2 * toast.fadeTime - shownFor)
        if (staying <= wait)
            return
        sequence.stop()
        toOpaque.duration = toast.fadeTime * (1 - toast.opacity)
        stay.duration = wait
        leave.restart()
    }

    // Gone at once, without a fade and without saying so.
    function dismiss() {
        sequence.stop()
        leave.stop()
        toast.opacity = 0
    }

    x: toast.margin
    height: column.implicitHeight + toast.margin
    radius: toast.margin
    // Opaque, in the theme's own colours: the rows never show through the words.
    color: Style.headingBackgroundColor
    border.color: Style.separatorColor
    opacity: 0
    visible: toast.opacity > 0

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
        // Only a notice that ran its course is done: one shown again or hurried is not.
        onFinished: toast.finished()
    }

    SequentialAnimation on opacity {
        id: leave
        running: false
        NumberAnimation { id: toOpaque; to: 1 }
        PauseAnimation { id: stay }
        NumberAnimation { to: 0; duration: toast.fadeTime }
        onFinished: toast.finished()
    }
}
