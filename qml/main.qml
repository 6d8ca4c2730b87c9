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

ApplicationWindow {
    id: applicationWindow

    property AbstractTheme currentTheme: Theme.createObject(applicationWindow, App.colorThemeStr())
    // The length unit of every page: 1.2 mm of screen at 100 %.
    property real dpi: Environment.dpi * App.uiScalling / 100.0
    // The window font's size before scaling, taken once; the scale is applied to it once.
    property real startFontPixelSize: font.pixelSize
    property real fontSize: startFontPixelSize * App.uiScalling / 100.0

    // The other pages are compiled when first pushed, not at start.
    readonly property string viewStations: "qrc:/qml/Activity/Stations/Stations.qml"
    readonly property string viewStation: "qrc:/qml/Activity/Stations/Station.qml"
    readonly property string viewSettings: "qrc:/qml/Activity/Settings/SettingsActivity.qml"
    readonly property string viewAbout: "qrc:/qml/Activity/About/About.qml"
    // The window's dialogs, made when first needed.
    readonly property alias errorHappen: errorHappenLoader.item
    readonly property alias newVersion: newVersionLoader.item
    readonly property alias noUpdate: noUpdateLoader.item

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
        onRebuilt: busy.stop()
        onErrorHappen: showError(text)
    }

    Connections {
        target: App
        function onErrorHappen(text) {
            showError(text)
        }
        function onNewVersion() {
            newVersionLoader.active = true
            newVersion.open()
        }
        function onNoUpdate() {
            noUpdateLoader.active = true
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

    Busy {
        id: busy
        objectName: "busy"
        anchors.fill: parent
    }

    // The dialogs are made the first time they are needed: none of them is needed to start.
    Loader {
        id: errorHappenLoader
        active: false
        sourceComponent: ErrorMessage {}
    }

    Loader {
        id: newVersionLoader
        active: false
        sourceComponent: NewVersionMessage {}
    }

    Loader {
        id: noUpdateLoader
        active: false
        sourceComponent: NoUpdatesMessage {}
    }

    function showError(text) {
        busy.stop()
        errorHappenLoader.active = true
        errorHappen.openDialog(text)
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
