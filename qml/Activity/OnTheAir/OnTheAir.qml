import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.settings 1.0

// The transmissions on the air now, grouped by band.
Item {
    id: onTheAir

    property int listViewOnAirContY: 0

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
        enabled: modelStations.enabledFilter
        visible: enabled
        onReleased: modelStations.updateModel("", false)
    }

    ToolButton {
        id: menuButton
        objectName: "menuButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 0
        onReleased: {
            contextMenuLoader.active = true
            contextMenu.x = applicationWindow.width
            contextMenu.y = 0
            contextMenu.open()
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
        font.pixelSize: fontSize + 1
        color: currentTheme.accentColor
        text: qsTr("On the air")
    }

    // The menu is made when first opened: nothing of it is needed to show the list.
    Loader {
        id: contextMenuLoader
        active: false
        sourceComponent: ContextMenu {}
    }
    readonly property alias contextMenu: contextMenuLoader.item

    ListView {
        id: listView
        objectName: "listViewOnAir"
        anchors.top: menuButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: modelStations
        clip: true
        spacing: 0

        section.property: "mBand"
        section.criteria: ViewSection.FullString
        section.delegate: BandSection {
            text: section
        }

        delegate: StationRow {
            rightInset: scrollbarBands.width
            onArrowReleased: modelStations.updateModel(name, false)
        }

        function markCentreBand() {
            var item = itemAt(contentX + width / 2, contentY + height / 2)
            if (item && item.band !== undefined)
                scrollbarBands.setCurrentItem(item.band)
        }

        onContentYChanged: markCentreBand()
        // New rows move under the centre without any scrolling.
        onContentHeightChanged: markCentreBand()

        ScrollbarBands {
            id: scrollbarBands
            objectName: "scrollbarBands"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(dpi * 10, implicitWidth)
            onClicked: console.log(band)
        }

        Component.onCompleted: contentY = listViewOnAirContY
        Component.onDestruction: listViewOnAirContY = contentY
    }

    Component.onCompleted: {
        if (Qt.platform.os === "windows") {
            if (modelStations.existDatabase())
                modelStations.updateModel()
        } else {
            if (modelStations.existDatabase())
                modelStations.updateModel()
            else
                modelStations.updateDatabase()
        }
    }
}
