import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

Menu {
    id: contextMenu

    required property ModelStations stations

    // Asks for one of the other pages: "stations", "map", "settings" or "about".
    signal pageRequested(string page)
    // Asks to save the list as shown as Gqrx bookmarks.
    signal bookmarksRequested()

    title: "Context menu"
    // As wide as the widest entry needs: the style's fixed width cuts long texts at large
    // scales and in longer languages.
    width: Math.max(contextMenu.implicitWidth, updateItem.implicitWidth, rescanItem.implicitWidth,
                    stationsItem.implicitWidth, mapItem.implicitWidth, settingsItem.implicitWidth,
                    aboutItem.implicitWidth, bookmarksItem.implicitWidth,
                    checkItem.visible ? checkItem.implicitWidth : 0)

    MenuItem {
        id: updateItem
        objectName: "updateDatabaseItem"
        text: qsTr("Update Database")
        onTriggered: contextMenu.stations.updateDatabase()
    }

    MenuItem {
        id: rescanItem
        text: qsTr("Rescan")
        onTriggered: contextMenu.stations.rescan()
    }

    MenuItem {
        id: bookmarksItem
        objectName: "bookmarksItem"
        text: qsTr("Export list as Gqrx bookmarks…")
        onTriggered: contextMenu.bookmarksRequested()
    }

    MenuSeparator {}

    MenuItem {
        id: stationsItem
        text: qsTr("Stations")
        onTriggered: contextMenu.pageRequested("stations")
    }

    MenuItem {
        id: mapItem
        objectName: "mapItem"
        text: qsTr("World map")
        onTriggered: contextMenu.pageRequested("map")
    }

    MenuSeparator {}

    MenuItem {
        id: settingsItem
        text: qsTr("Settings")
        onTriggered: contextMenu.pageRequested("settings")
    }

    MenuItem {
        id: aboutItem
        text: qsTr("About")
        onTriggered: contextMenu.pageRequested("about")
    }

    MenuItem {
        id: checkItem
        text: qsTr("Check for Updates")
        enabled: Qt.platform.os === "windows"
        visible: checkItem.enabled
        height: checkItem.enabled ? settingsItem.height : 0
        onTriggered: App.checkUpdates()
    }
}
