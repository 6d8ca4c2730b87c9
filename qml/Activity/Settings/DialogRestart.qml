import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0
import "../../Primitives/"

WindowDialog {
    id: dialogRestart

    title: qsTr("Restart")
    standardButtons: Dialog.Ok
    onClosed: Qt.quit()

    Text {
        width: Math.min(implicitWidth, dialogRestart.width - Style.dpi * 10)
        wrapMode: Text.Wrap
        font.pixelSize: Style.fontSize
        color: Style.foregroundColor
        text: qsTr("Changes to the settings will take effect after restarting Kelvara")
    }
}
