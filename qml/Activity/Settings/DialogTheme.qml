import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.12
import com.vostrel.Kelvara.App 1.0
import com.vostrel.Kelvara.System 1.0
import "../../ComponentCreation.js" as Theme
import "../../Theme/"
import "../../Primitives/"

WindowDialog {
    id: dialogTheme

    signal themeApplied(string path)

    function applyTheme(id) {
        App.colorTheme = id
        applicationWindow.currentTheme = Theme.createObject(applicationWindow, App.colorThemeStr())
        dialogTheme.themeApplied(App.colorThemeStr())
        System.systemNavigationBarColor = currentTheme.backgroundColor
        System.systemNavigationBarLight = currentTheme.theme === Material.Light
        if (Qt.platform.os !== "ios") {
            statusBar.theme = currentTheme.theme
            statusBar.color = currentTheme.backgroundColor
        }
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
