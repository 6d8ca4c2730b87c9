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
    // A line of the chosen site's list was tuned, as the list's rows are.
    signal tuneRequested(real frequencyKhz)

    function tune(frequencyKhz) {
        worldMap.tuneRequested(frequencyKhz)
        worldMap.stations.receiver.tune(frequencyKhz)
    }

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
                delegate: Item {
                    id: siteLine

                    required property string modelData
                    required property int index
                    readonly property bool showsTune: worldMap.stations.receiver.enabled

                    width: siteTransmissions.width
                    height: Math.max(lineText.implicitHeight,
                                     siteLine.showsTune ? siteTune.height : 0)

                    Label {
                        id: lineText
                        width: siteLine.width - (siteLine.showsTune ? siteTune.width : 0)
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        font.pixelSize: Style.fontSize
                        color: Style.foregroundColor
                        text: siteLine.modelData
                    }

                    ToolButton {
                        id: siteTune
                        objectName: "siteTune"
                        x: siteLine.width - siteTune.width
                        height: Math.min(implicitHeight, Style.dpi * 7)
                        enabled: siteLine.showsTune
                        visible: siteLine.showsTune
                        icon.source: "qrc:/res/icons/tune.svg"
                        icon.width: Style.dpi * 4
                        icon.height: Style.dpi * 4
                        icon.color: Style.secondaryColor
                        onReleased: worldMap.tune(mapView.chosenFrequencies[siteLine.index])
                        Accessible.name: qsTr("Tune")
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: qsTr("Tune the receiver to %1 kHz")
                                      .arg(mapView.chosenFrequencies[siteLine.index])
                    }
                }
            }
        }
    }
}
