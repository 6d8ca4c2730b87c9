import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.12
import Qt.labs.settings 1.0
import StatusBar 0.1
import com.vostrel.Kelvara.App 1.0
import com.vostrel.Kelvara.ModelStations 1.0
import com.vostrel.Kelvara.Environment 1.0
import com.vostrel.Kelvara.ToastMessage 1.0
import com.vostrel.Kelvara.System 1.0
import "ComponentCreation.js" as Theme
import "Theme/"
import "Primitives/"
import "Primitives/Toastr/"
import "Activity/OnTheAir/"
import "Activity/Stations/"
import "Activity/Settings/"
import "Activity/About/"

ApplicationWindow {
    id: applicationWindow

    property AbstractTheme currentTheme: Theme.createObject(applicationWindow, App.colorThemeStr())
    // The length unit of every page: 1.2 mm of screen at 100 %.
    property real dpi: Environment.dpi * App.uiScalling / 100.0
    // The window font's size before scaling, taken once; the scale is applied to it once.
    property real startFontPixelSize: font.pixelSize
    property real fontSize: startFontPixelSize * App.uiScalling / 100.0

    width: 480
    height: 700
    visible: true
    title: qsTr("Kelvara")

    Material.theme: currentTheme.theme
    Material.accent: currentTheme.accentColor
    Material.background: currentTheme.backgroundColor
    Material.foreground: currentTheme.foregroundColor
    Material.primary: currentTheme.primaryColor

    Settings {
        property alias win_width: applicationWindow.width
        property alias win_height: applicationWindow.height
    }

    StatusBar {
        id: statusBar
    }

    ModelStations {
        id: modelStations
        objectName: "modelStations"
        onStartUpdateDatabase: busy.start()
        onDataChanged: busy.stop()
        onErrorHappen: {
            busy.stop()
            errorHappen.openDialog(text)
        }
    }

    Connections {
        target: App
        function onErrorHappen(text) {
            busy.stop()
            errorHappen.openDialog(text)
        }
        function onNewVersion() {
            newVersion.open()
        }
        function onNoUpdate() {
            noUpdate.open()
        }
    }

    Connections {
        target: ToastMessage
        function onShow(text) {
            busy.stop()
            toastManager.show(text)
        }
    }

    StackView {
        id: stackView
        objectName: "stackView"

        property bool init: false

        anchors.fill: parent
        anchors.margins: 0
        initialItem: viewOnTheAir
        onDepthChanged: {
            if (init && depth === 1)
                modelStations.updateModel("", false)
            init = true
        }
    }

    Component {
        id: viewOnTheAir
        OnTheAir {}
    }

    Component {
        id: viewStations
        Stations {}
    }

    Component {
        id: viewStation
        Station {}
    }

    Component {
        id: viewSettings
        SettingsActivity {}
    }

    Component {
        id: viewAbout
        About {}
    }

    Busy {
        id: busy
        objectName: "busy"
        anchors.fill: parent
    }

    ErrorMessage {
        id: errorHappen
    }

    NewVersionMessage {
        id: newVersion
    }

    NoUpdatesMessage {
        id: noUpdate
    }

    ToastManager {
        id: toastManager
        objectName: "toastManager"
    }

    onClosing: {
        if (Qt.platform.os !== "android" && Qt.platform.os !== "ios")
            return
        if (modelStations.enabledFilter) {
            close.accepted = false
            modelStations.updateModel("", false)
        } else if (stackView.depth > 1) {
            close.accepted = false
            stackView.pop()
        }
    }

    Component.onCompleted: {
        System.systemNavigationBarColor = currentTheme.backgroundColor
        System.systemNavigationBarLight = currentTheme.theme === Material.Light
        if (Qt.platform.os !== "ios") {
            statusBar.theme = currentTheme.theme
            statusBar.color = currentTheme.backgroundColor
        }
        startFontPixelSize = font.pixelSize
        font.pixelSize = fontSize
    }
}
