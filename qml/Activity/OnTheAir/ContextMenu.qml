import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara.App 1.0

Menu {
    id: contextMenu

    title: "Context menu"

    MenuItem {
        text: "Update Database"
        onTriggered: modelStations.updateDatabase()
    }

    MenuItem {
        text: "Rescan"
        onTriggered: modelStations.updateModel()
    }

    MenuSeparator {}

    MenuItem {
        text: "Stations"
        onTriggered: stackView.push(viewStations, { "focus": "true" })
    }

    MenuSeparator {}

    MenuItem {
        id: settingsItem
        text: "Settings"
        onTriggered: stackView.push(viewSettings, { "focus": "true" })
    }

    MenuItem {
        text: "About"
        onTriggered: stackView.push(viewAbout, { "focus": "true" })
    }

    MenuItem {
        text: "Check for Updates"
        enabled: Qt.platform.os === "windows"
        visible: enabled
        height: enabled ? settingsItem.height : 0
        onTriggered: App.checkUpdates()
    }
}
