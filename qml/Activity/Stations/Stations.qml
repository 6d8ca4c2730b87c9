import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0
import com.vostrel.Kelvara 1.0

// The names of the stations on the air, narrowed as you type; a name opens its station's page.
Item {
    id: stationsPage

    required property ModelStations stations
    property int listViewStationsContY: 0

    signal backRequested()
    // The user asks for this station's page.
    signal stationChosen(string name)

    // One step back: the filter empties. False when it is empty already.
    function goBack() {
        if (filterField.text === "")
            return false
        filterField.clear()
        return true
    }

    StationNamesModel {
        id: stationNames
        names: stationsPage.stations.getStationsList()
        filterText: filterField.text
    }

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

    TextField {
        id: filterField
        objectName: "stationsFilter"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Style.dpi * 5
        anchors.rightMargin: Style.dpi * 3
        // Typing narrows the names at once on a desktop; a phone's keyboard waits for a tap.
        focus: Qt.platform.os !== "android" && Qt.platform.os !== "ios"
        font.pixelSize: Style.fontSize
        // The longer hint when it fits whole; the metrics' height ties this to their font.
        placeholderText: filterMetrics.height > 0
                         && filterMetrics.advanceWidth(qsTr("Filter by name"))
                         < filterField.width - filterField.leftPadding - filterField.rightPadding
                           - Style.dpi
                         ? qsTr("Filter by name") : qsTr("Filter")
        inputMethodHints: Qt.ImhNoPredictiveText
        selectByMouse: true
        Accessible.name: qsTr("Filter the stations by name")
        Keys.onDownPressed: listView.forceActiveFocus()
        Keys.onReturnPressed: listView.openFirstOrCurrent()
        Keys.onEnterPressed: listView.openFirstOrCurrent()

        FontMetrics {
            id: filterMetrics
            font: filterField.font
        }
    }

    ListView {
        id: listView
        objectName: "listViewStations"

        // Enter opens the line chosen with the arrow keys, or the first one found.
        function openFirstOrCurrent() {
            const row = Math.max(0, listView.currentIndex)
            if (row < listView.count)
                stationsPage.stationChosen(stationNames.nameAt(row))
        }

        anchors.top: filterField.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: 0
        model: stationNames
        keyNavigationEnabled: true
        currentIndex: -1
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        highlight: Rectangle {
            color: Style.accentColor
            opacity: 0.15
        }
        Keys.onReturnPressed: listView.openFirstOrCurrent()
        Keys.onEnterPressed: listView.openFirstOrCurrent()

        delegate: Item {
            id: stationLine

            required property string name

            width: listView.width
            height: content.implicitHeight + Style.dpi

            // The whole line chooses the station, as its arrow does.
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: stationsPage.stationChosen(stationLine.name)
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
                        text: stationLine.name
                        font.bold: true
                        font.pixelSize: Style.fontSize
                        wrapMode: Text.WordWrap
                    }

                    RowAction {
                        objectName: "stationArrow"
                        Layout.rightMargin: Style.dpi
                        source: "qrc:/res/icons/right.svg"
                        iconSize: Style.dpi * 3
                        name: qsTr("Open the station's page")
                        onReleased: stationsPage.stationChosen(stationLine.name)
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
        objectName: "noMatch"
        anchors.centerIn: listView
        width: listView.width - Style.dpi * 10
        visible: stationNames.count === 0 && filterField.text !== ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: Style.fontSize
        text: qsTr("No station on the air now matches “%1”.").arg(filterField.text)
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
