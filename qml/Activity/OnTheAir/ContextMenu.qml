import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

Menu {
    id: contextMenu

    required property ModelStations stations

    // Asks for one of the other pages: "stations", "settings" or "about".
    signal pageRequested(string page)

    title: "Context menu"

    MenuItem {
        text: "Update Database"
        onTriggered: contextMenu.stations.updateDatabase()
    }

    MenuItem {
        text: "Rescan"
        onTriggered: contextMenu.stations.rescan()
    }

    MenuSeparator {}

    MenuItem {
        text: "Stations"
        onTriggered: contextMenu.pageRequested("stations")
    }

    MenuSeparator {}

    MenuItem {
        id: settingsItem
        text: "Settings"
        onTriggered: contextMenu.pageRequested("settings")
    }

    MenuItem {
        text: "About"
        onTriggered: contextMenu.pageRequested("about")
    }

    MenuItem {
        text: "Check for Updates"
        enabled: Qt.platform.os === "windows"
        visible: enabled
        height: enabled ? settingsItem.height : 0
        onTriggered: App.checkUpdates()
    }
}
