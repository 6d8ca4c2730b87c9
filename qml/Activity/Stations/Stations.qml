import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Primitives/"
import QtQuick.Controls.Material 2.12
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0

// The names of the stations on the air; an arrow shows one station's transmissions.
Item {
    id: stations

    property int listViewStationsContY: 0

    Settings {
        property alias listViewStationsContY: stations.listViewStationsContY
    }

    PageHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Stations")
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
        model: modelStations.getStationsList()

        delegate: Item {
            width: ListView.view.width
            height: content.implicitHeight + dpi

            Column {
                id: content
                width: parent.width

                RowLayout {
                    width: parent.width - dpi * 5
                    x: dpi * 5

                    Label {
                        Layout.fillWidth: true
                        text: modelData
                        font.bold: true
                        font.pixelSize: fontSize
                        elide: Text.ElideRight
                    }

                    ToolButton {
                        objectName: "stationArrow"
                        Layout.rightMargin: dpi
                        icon.source: "qrc:/res/icons/right.png"
                        icon.height: dpi * 3
                        icon.color: currentTheme.theme === Material.Dark ? Qt.rgba(1, 1, 1, 0.3)
                                                                         : Qt.rgba(0, 0, 0, 0.3)
                        onReleased: {
                            modelStations.updateModel(modelData, false)
                            stackView.push(viewStation, { "focus": "true" })
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1.5
                    color: Qt.rgba(0, 0, 0, 0.1)
                }
            }
        }

        Component.onCompleted: contentY = listViewStationsContY
        Component.onDestruction: listViewStationsContY = contentY
    }
}
