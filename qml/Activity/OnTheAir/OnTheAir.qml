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

    // A request made without the user failed: said once, quietly, with a retry.
    Rectangle {
        id: quietLine
        objectName: "quietLine"
        anchors.top: menuButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: onTheAir.stations.schedule.quietUpdateFailed && onTheAir.stations.schedule.stored
        height: quietLine.visible ? Math.max(quietText.implicitHeight, retryButton.implicitHeight)
                                  : 0
        color: Qt.rgba(0.5, 0.5, 0.5, 0.12)

        Label {
            id: quietText
            objectName: "quietText"
            anchors.left: parent.left
            anchors.leftMargin: Style.dpi * 3
            anchors.right: retryButton.left
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize - 1
            text: qsTr("Schedule %1 \u2014 couldn't update, showing the stored one")
                  .arg(onTheAir.stations.schedule.season)
        }

        Button {
            id: retryButton
            objectName: "retryButton"
            anchors.right: parent.right
            anchors.rightMargin: Style.dpi
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            enabled: !onTheAir.stations.schedule.updating
            text: qsTr("Retry")
            onClicked: onTheAir.stations.schedule.retry()
        }
    }

    ListView {
        id: listView
        objectName: "listViewOnAir"
        anchors.top: quietLine.bottom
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
            // No bands to go to without a schedule.
            visible: onTheAir.stations.schedule.stored
            onClicked: (band) => console.log(band)
        }

        Component.onCompleted: listView.contentY = onTheAir.listViewOnAirContY
        Component.onDestruction: onTheAir.listViewOnAirContY = listView.contentY
    }

    // Without a schedule the page says what it needs and offers to fetch it.
    Column {
        id: firstStart
        objectName: "firstStart"
        anchors.centerIn: listView
        width: listView.width - Style.dpi * 10
        spacing: Style.dpi * 3
        visible: !onTheAir.stations.schedule.stored

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
            text: qsTr("Kelvara lists what is on the air from the EiBi shortwave schedule, "
                       + "which it keeps on this computer. There is no schedule here yet.")
        }

        Button {
            objectName: "downloadButton"
            anchors.horizontalCenter: parent.horizontalCenter
            highlighted: true
            enabled: !onTheAir.stations.schedule.updating
            text: qsTr("Download schedule")
            onClicked: onTheAir.stations.updateDatabase()
        }
    }

    // A first schedule is fetched by the application at start; the page only reads one.
    Component.onCompleted: {
        if (onTheAir.stations.existDatabase())
            onTheAir.stations.updateModel()
    }
}
