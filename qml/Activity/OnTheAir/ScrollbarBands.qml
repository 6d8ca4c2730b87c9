import QtQml.Models 2.15
import QtQuick 2.15
import com.vostrel.Kelvara 1.0

// Marks the band of the row in the middle of the list.
Rectangle {
    id: scrollbarBands

    property alias currentIndex: bandList.currentIndex

    signal clicked(string band)

    function setCurrentItem(band) {
        for (var i = 0; i < modelBands.count; ++i) {
            if (modelBands.get(i).name === band) {
                bandList.currentIndex = i
                return
            }
        }
    }

    radius: Style.dpi
    color: Style.backgroundColor
    height: bandList.contentHeight + Style.dpi * 4
    // Wide enough for the longest label in the current entry's larger type.
    implicitWidth: widest.width + Style.dpi * 3

    TextMetrics {
        id: widest
        font.bold: true
        font.pixelSize: Style.fontSize + 1
        text: "120 m"
    }

    ListModel {
        id: modelBands
        ListElement { name: "11 m" }
        ListElement { name: "13 m" }
        ListElement { name: "15 m" }
        ListElement { name: "16 m" }
        ListElement { name: "19 m" }
        ListElement { name: "22 m" }
        ListElement { name: "25 m" }
        ListElement { name: "31 m" }
        ListElement { name: "41 m" }
        ListElement { name: "49 m" }
        ListElement { name: "60 m" }
        ListElement { name: "75 m" }
        ListElement { name: "90 m" }
        ListElement { name: "120 m" }
        ListElement { name: "MW" }
        ListElement { name: "LW" }
    }

    ListView {
        id: bandList
        anchors.fill: parent
        anchors.topMargin: Style.dpi * 2
        anchors.bottomMargin: Style.dpi * 2
        anchors.leftMargin: Style.dpi * 2
        clip: true
        spacing: Style.dpi
        interactive: false
        model: modelBands
        delegate: Text {
            id: bandLabel

            required property string name
            required property int index
            readonly property bool current: bandList.currentIndex === bandLabel.index

            text: bandLabel.name
            textFormat: Text.PlainText
            color: Style.accentColor
            font.bold: bandLabel.current
            font.pixelSize: bandLabel.current ? Style.fontSize + 1 : Style.fontSize - 1

            MouseArea {
                anchors.fill: parent
                onClicked: scrollbarBands.clicked(bandLabel.name)
            }
        }
    }
}
