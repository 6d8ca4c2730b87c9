import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// The chosen station's day at a glance, and below it its transmissions on the air, grouped by
// band.
Item {
    id: onStation

    required property ModelStations stations
    // The station's name, the page's title.
    property string station

    signal backRequested()

    PageHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: onStation.station
        onBackRequested: onStation.backRequested()
    }

    ListView {
        id: listView
        objectName: "listViewStation"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: onStation.stations
        clip: true
        spacing: 0

        header: StationDay {
            width: listView.width
            stations: onStation.stations
        }

        section.property: "mBand"
        section.criteria: ViewSection.FullString
        section.delegate: BandSection {
            width: listView.width
        }

        delegate: StationRow {
            width: listView.width
            showArrow: false
        }
    }
}
