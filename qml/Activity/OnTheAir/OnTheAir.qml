import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.settings 1.0
import com.vostrel.Kelvara 1.0

// The transmissions on the air now, grouped by band.
Item {
    id: onTheAir

    required property ModelStations stations
    property int listViewOnAirContY: 0
    // The menu is made when first opened: nothing of it is needed to show the list.
    readonly property alias contextMenu: contextMenuLoader.item

    // Asks the window for one of the pages the menu offers: "stations", "settings", "about".
    signal pageRequested(string page)

    Settings {
        property alias listViewOnAirContY: onTheAir.listViewOnAirContY
    }

    ToolButton {
        id: backButton
        objectName: "backButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 0
        icon.source: "qrc:/res/icons/back.svg"
        icon.width: Style.iconSize
        icon.height: Style.iconSize
        enabled: onTheAir.stations.enabledFilter
        visible: enabled
        onReleased: onTheAir.stations.updateModel("", false)
    }

    ToolButton {
        id: menuButton
        objectName: "menuButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 0
        icon.width: Style.iconSize
        icon.height: Style.iconSize
        onReleased: {
            contextMenuLoader.active = true
            onTheAir.contextMenu.x = onTheAir.width
            onTheAir.contextMenu.y = 0
            onTheAir.contextMenu.open()
        }
        Component.onCompleted: {
            icon.source = Qt.platform.os === "android" ? "qrc:/res/icons/menu_android.svg"
                                                       : "qrc:/res/icons/menu_ios.svg"
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: menuButton.verticalCenter
        font.bold: true
        font.pixelSize: Style.fontSize + 1
        color: Style.accentColor
        text: qsTr("On the air")
    }

    Loader {
        id: contextMenuLoader
        active: false
        sourceComponent: ContextMenu {
            stations: onTheAir.stations
            onPageRequested: (page) => onTheAir.pageRequested(page)
        }
    }

    ListView {
        id: listView
        objectName: "listViewOnAir"
        anchors.top: menuButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: onTheAir.stations
        clip: true
        spacing: 0

        section.property: "mBand"
        section.criteria: ViewSection.FullString
        section.delegate: BandSection {
            width: listView.width
        }

        delegate: StationRow {
            width: listView.width
            showArrow: !onTheAir.stations.enabledFilter
            rightInset: scrollbarBands.width
            onArrowReleased: (name) => onTheAir.stations.updateModel(name, false)
        }

        function markCentreBand() {
            var item = listView.itemAt(listView.contentX + listView.width / 2,
                                       listView.contentY + listView.height / 2)
            if (item && item.band !== undefined)
                scrollbarBands.setCurrentItem(item.band)
        }

        onContentYChanged: listView.markCentreBand()
        // New rows move under the centre without any scrolling.
        onContentHeightChanged: listView.markCentreBand()

        ScrollbarBands {
            id: scrollbarBands
            objectName: "scrollbarBands"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(Style.dpi * 10, implicitWidth)
            onClicked: (band) => console.log(band)
        }

        Component.onCompleted: listView.contentY = onTheAir.listViewOnAirContY
        Component.onDestruction: onTheAir.listViewOnAirContY = listView.contentY
    }

    Component.onCompleted: {
        if (Qt.platform.os === "windows") {
            if (onTheAir.stations.existDatabase())
                onTheAir.stations.updateModel()
        } else {
            if (onTheAir.stations.existDatabase())
                onTheAir.stations.updateModel()
            else
                onTheAir.stations.updateDatabase()
        }
    }
}
