import QtQuick 2.15

// The heading of one band's run of rows.
Rectangle {
    property string text

    width: ListView.view ? ListView.view.width : 0
    height: heading.implicitHeight
    color: Qt.rgba(0, 0, 0, 0.1)

    Text {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        text: parent.text
        font.bold: true
        font.pixelSize: fontSize
        color: currentTheme.foregroundColor
    }
}
