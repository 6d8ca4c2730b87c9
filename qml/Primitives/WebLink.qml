import QtQuick 2.15
import com.vostrel.Kelvara 1.0

// A text whose link opens in the browser; the whole element is the click target.
Text {
    id: webLink

    property string url: ""

    text: ""
    linkColor: "#16689f"
    color: Style.foregroundColor
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter

    MouseArea {
        anchors.fill: parent
        cursorShape: webLink.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
        hoverEnabled: true
        onPressed: webLink.linkColor = "#2F41A5"
        onReleased: {
            webLink.linkColor = "#3F51B5"
            Qt.openUrlExternally(webLink.url)
        }
    }
}
