import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// A back button at the top left and the page title centred beside it.
Item {
    id: pageHeader

    property alias title: titleLabel.text
    property alias backButton: back

    signal backRequested()

    height: Math.max(back.height, titleLabel.height)

    ToolButton {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 0
        icon.source: "qrc:/res/icons/back.svg"
        icon.width: Style.iconSize
        icon.height: Style.iconSize
        onReleased: pageHeader.backRequested()
        Accessible.name: qsTr("Back")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Back (Esc)")
    }

    Label {
        id: titleLabel
        objectName: "pageTitle"
        // Centred, unless the back button would cover it; it wraps between words where even
        // the room beside the button is too narrow.
        readonly property real room: pageHeader.width - back.width - Style.dpi * 2
        width: Math.min(titleLabel.implicitWidth, titleLabel.room)
        x: Math.max(back.width, (pageHeader.width - titleLabel.width) / 2)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.bold: true
        textFormat: Text.PlainText
        font.pixelSize: Style.fontSize + 1
        color: Style.accentColor
    }
}
