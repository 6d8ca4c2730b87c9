import QtQuick 2.15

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

    radius: dpi
    color: currentTheme.backgroundColor
    height: bandList.contentHeight + dpi * 4
    // Wide enough for the longest label in the current entry's larger type.
    implicitWidth: widest.width + dpi * 3

    TextMetrics {
        id: widest
        font.bold: true
        font.pixelSize: fontSize + 1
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
        anchors.topMargin: dpi * 2
        anchors.bottomMargin: dpi * 2
        anchors.leftMargin: dpi * 2
        clip: true
        spacing: dpi
        interactive: false
        model: modelBands
        delegate: Text {
            text: name
            color: currentTheme.accentColor
            font.bold: ListView.isCurrentItem
            font.pixelSize: ListView.isCurrentItem ? fontSize + 1 : fontSize - 1

            MouseArea {
                anchors.fill: parent
                onClicked: scrollbarBands.clicked(name)
            }
        }
    }
}
