import QtQuick 2.15
import QtQuick.Controls 2.15

MessageDialog {
    title: qsTr("Update")
    text: qsTr("No updates available. You are already using the latest version.")
    standardButtons: Dialog.Ok
}
