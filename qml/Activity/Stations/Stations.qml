import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0
import com.vostrel.Kelvara 1.0

// The names of the stations on the air; an arrow shows one station's transmissions.
Item {
    id: stationsPage

    required property ModelStations stations
    property int listViewStationsContY: 0

    signal backRequested()
    // The user asks for this station's transmissions.
    signal stationChosen(string name)

    Settings {
        property alias listViewStationsContY: stationsPage.listViewStationsContY
    }

    PageHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Stations")
        onBackRequested: stationsPage.backRequested()
    }

    ListView {
        id: listView
        objectName: "listViewStations"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: 0
        model: stationsPage.stations.getStationsList()

        delegate: Item {
            id: stationLine

            required property string modelData

            width: listView.width
            height: content.implicitHeight + Style.dpi

            // The whole line chooses the station, as its arrow does.
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: stationsPage.stationChosen(stationLine.modelData)
            }

            Column {
                id: content
                width: parent.width

                RowLayout {
                    width: parent.width - Style.dpi * 5
                    x: Style.dpi * 5

                    Label {
                        objectName: "stationName"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: stationLine.modelData
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        elide: Text.ElideRight
                    }

                    ToolButton {
                        objectName: "stationArrow"
                        Layout.rightMargin: Style.dpi
                        icon.source: "qrc:/res/icons/right.svg"
                        icon.width: Style.dpi * 3
                        icon.height: Style.dpi * 3
                        icon.color: Style.secondaryColor
                        onReleased: stationsPage.stationChosen(stationLine.modelData)
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1.5
                    color: Style.separatorColor
                }
            }
        }

        Component.onCompleted: listView.contentY = stationsPage.listViewStationsContY
        Component.onDestruction: stationsPage.listViewStationsContY = listView.contentY
    }

    Label {
        objectName: "noSchedule"
        anchors.centerIn: listView
        width: listView.width - Style.dpi * 10
        visible: !stationsPage.stations.schedule.stored
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: Style.fontSize
        text: qsTr("There is no schedule yet, so there are no stations to list. "
                   + "Download the schedule from the main page.")
    }
}
