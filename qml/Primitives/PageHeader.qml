import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// A back button at the top left and the page title centred beside it.
Item {
    id: pageHeader

    property alias title: titleLabel.text
    property alias backButton: back

    signal backRequested()

    height: back.height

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
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: back.verticalCenter
        font.bold: true
        textFormat: Text.PlainText
        font.pixelSize: Style.fontSize + 1
        color: Style.accentColor
    }
}
