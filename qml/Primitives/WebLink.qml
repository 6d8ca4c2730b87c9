import QtQuick 2.15
import com.vostrel.Kelvara 1.0

// A text whose link opens in the browser; the whole element is the click target.
Text {
    id: webLink

    property string url: ""

    text: ""
    linkColor: Style.linkColor
    color: Style.foregroundColor
    // Styled, not rich: only styled text draws links in linkColor.
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter

    MouseArea {
        anchors.fill: parent
        cursorShape: webLink.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
        hoverEnabled: true
        onReleased: Qt.openUrlExternally(webLink.url)
    }
}
