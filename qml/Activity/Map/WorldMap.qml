import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.12
import QtQuick.Layouts 1.15
import com.vostrel.Kelvara 1.0

// The world map at the shown time: the sites on the air, the listener, day and night, and the
// chosen site's transmissions beside it.
Item {
    id: worldMap

    required property ModelStations stations

    signal backRequested()

    // Chooses the site a row of the list is sent from, to draw its path to the listener.
    function chooseRow(row) {
        mapView.chooseRow(row)
    }

    // Chooses a site by its number, as a station's page asks.
    function chooseSite(site) {
        mapView.chosenSite = site
    }

    PageHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("World map")
        onBackRequested: worldMap.backRequested()
    }

    RowLayout {
        id: controls
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Style.dpi
        anchors.rightMargin: Style.dpi
        spacing: Style.dpi

        Switch {
            id: fromListenerSwitch
            objectName: "fromListenerSwitch"
            text: qsTr("Centred on my place")
            enabled: worldMap.stations.place.known
            checked: false
            font.pixelSize: Style.fontSize
        }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
            color: Style.foregroundColor
            text: worldMap.stations.place.known
                  ? qsTr("%1 · %n site(s) on the air", "", mapView.siteCount)
                    .arg(worldMap.stations.clock.utcTime)
                  : qsTr("%1 · %n site(s) on the air · set your place in the settings", "",
                         mapView.siteCount).arg(worldMap.stations.clock.utcTime)
        }
    }

    MapView {
        id: mapView
        objectName: "mapView"
        anchors.top: controls.bottom
        anchors.left: parent.left
        anchors.right: details.left
        anchors.bottom: parent.bottom
        focus: true
        stations: worldMap.stations
        fromListener: fromListenerSwitch.checked
        darkTheme: Style.theme === Material.Dark
        textColor: Style.foregroundColor
        pathColor: Style.accentColor
        Accessible.name: qsTr("World map: drag or use the arrow keys to move, the wheel or + and - to zoom, 0 to show it whole")
    }

    // The chosen site and what it sends now.
    Rectangle {
        id: details
        objectName: "siteDetails"
        anchors.top: controls.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: mapView.chosenSite === -1 ? 0 : Math.min(worldMap.width / 3, Style.dpi * 60)
        color: Style.backgroundColor
        clip: true

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Style.dpi
            spacing: Style.dpi / 2

            Label {
                objectName: "siteName"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: Style.fontSize
                color: Style.accentColor
                text: mapView.chosenSiteName
            }

            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: Style.fontSize
                color: Style.foregroundColor
                text: mapView.chosenCourse
            }

            ListView {
                id: siteTransmissions
                objectName: "siteTransmissions"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: mapView.chosenTransmissions
                delegate: Label {
                    required property string modelData
                    width: siteTransmissions.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    font.pixelSize: Style.fontSize
                    color: Style.foregroundColor
                    text: modelData
                }
            }
        }
    }
}
