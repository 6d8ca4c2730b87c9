import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../Primitives/"
import "../OnTheAir/"

// The chosen station's transmissions on the air, grouped by band.
Item {
    id: onStation

    PageHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("On the air")
    }

    ListView {
        id: listView
        objectName: "listViewStation"
        anchors.top: header.bottom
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
            showArrow: false
        }
    }
}
