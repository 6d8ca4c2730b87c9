import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.12
import QtQuick.Layouts 1.15

// One transmission: frequency, station, language and target area.
Item {
    id: stationRow

    property string band: mBand
    property bool showArrow: true
    // Room kept free at the right edge, so that nothing laid over the list covers the row.
    property real rightInset: 0

    signal arrowReleased(string name)

    width: ListView.view ? ListView.view.width : 0
    height: content.implicitHeight + dpi

    Column {
        id: content
        width: parent.width

        RowLayout {
            width: parent.width - dpi * 3 - stationRow.rightInset

            Label {
                Layout.minimumWidth: dpi * 15
                Layout.maximumWidth: dpi * 15
                Layout.preferredWidth: dpi * 15
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: fontSize + 1
                text: mFrequency
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    text: mName
                    font.bold: true
                    font.pixelSize: fontSize
                    wrapMode: Text.Wrap
                }

                Label {
                    Layout.fillWidth: true
                    text: qsTr("Lang: ") + mLanguage
                    font.pixelSize: fontSize
                    wrapMode: Text.WordWrap
                }

                Label {
                    Layout.fillWidth: true
                    text: qsTr("Target: ") + mTargetArea
                    font.pixelSize: fontSize
                    wrapMode: Text.WordWrap
                }
            }

            ToolButton {
                objectName: "rowArrow"
                Layout.rightMargin: dpi * 4
                enabled: stationRow.showArrow && !modelStations.enabledFilter
                visible: enabled
                icon.source: "qrc:/res/icons/right.png"
                icon.height: dpi * 3
                icon.color: currentTheme.theme === Material.Dark ? Qt.rgba(1, 1, 1, 0.3)
                                                                 : Qt.rgba(0, 0, 0, 0.3)
                onReleased: stationRow.arrowReleased(mName)
            }
        }

        Rectangle {
            width: parent.width
            height: 1.5
            color: Qt.rgba(0, 0, 0, 0.1)
        }
    }
}
