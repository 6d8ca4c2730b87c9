import QtQuick 2.15
import com.vostrel.Kelvara 1.0

// The heading of one band's run of rows.
Rectangle {
    id: bandSection
    objectName: "bandSection"

    // The band's label, handed over by the list.
    required property string section

    height: heading.implicitHeight
    color: Style.headingBackgroundColor

    Text {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        text: bandSection.section
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: Style.fontSize
        color: Style.foregroundColor
    }
}
