import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

MessageDialog {
    title: qsTr("Update")
    text: qsTr("New updates are available. Start the update?")
    standardButtons: Dialog.Yes | Dialog.No
    onAccepted: App.startUpdate()
}
