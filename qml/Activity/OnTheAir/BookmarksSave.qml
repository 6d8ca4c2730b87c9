import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.vostrel.Kelvara 1.0

// Asks where to save the list as shown as Gqrx bookmarks, saves it and says how it went.
Popup {
    id: bookmarksSave

    property OnAirFilterModel list

    modal: true
    focus: true
    padding: Style.dpi * 2
    anchors.centerIn: Overlay.overlay
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - Style.dpi * 4 : Style.dpi * 120,
                    Style.dpi * 120)

    onOpened: {
        pathField.text = exporter.suggestedPath()
        result.text = ""
        pathField.forceActiveFocus()
        pathField.selectAll()
    }

    BookmarkExport {
        id: exporter
        list: bookmarksSave.list
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.dpi

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
            font.bold: true
            text: qsTr("Save the list as shown as Gqrx bookmarks (its bookmarks.csv format)")
        }

        TextField {
            id: pathField
            objectName: "bookmarksPath"
            Layout.fillWidth: true
            font.pixelSize: Style.fontSize
            selectByMouse: true
            placeholderText: qsTr("File to save to")
            Accessible.name: qsTr("File to save to")
            onAccepted: saveButton.clicked()
        }

        Label {
            id: result
            objectName: "bookmarksResult"
            Layout.fillWidth: true
            visible: result.text !== ""
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                text: qsTr("Close")
                onClicked: bookmarksSave.close()
            }

            Button {
                id: saveButton
                objectName: "bookmarksSaveButton"
                text: qsTr("Save")
                highlighted: true
                onClicked: {
                    exporter.save(pathField.text)
                    result.text = exporter.message
                }
            }
        }
    }
}
