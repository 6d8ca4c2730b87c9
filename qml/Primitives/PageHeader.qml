import QtQuick 2.15
import QtQuick.Controls 2.15

// A back button at the top left and the page title centred beside it.
Item {
    property alias title: titleLabel.text
    property alias backButton: back

    height: back.height

    ToolButton {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 0
        icon.source: "qrc:/res/icons/back.svg"
        onReleased: stackView.pop()
    }

    Label {
        id: titleLabel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: back.verticalCenter
        font.bold: true
        font.pixelSize: fontSize + 1
        color: currentTheme.accentColor
    }
}
