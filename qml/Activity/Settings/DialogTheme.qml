import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

WindowDialog {
    id: dialogTheme

    // The style follows the choice at once, and hands the colours on to the platform's bars.
    function applyTheme(id) {
        App.colorTheme = id
    }

    title: qsTr("Theme")
    standardButtons: Dialog.Ok

    Column {
        RadioButton {
            objectName: "lightButton"
            text: qsTr("Light")
            checked: App.colorTheme === 0
            onPressed: dialogTheme.applyTheme(0)
        }

        RadioButton {
            objectName: "darkButton"
            text: qsTr("Dark")
            checked: App.colorTheme === 1
            onPressed: dialogTheme.applyTheme(1)
        }
    }
}
