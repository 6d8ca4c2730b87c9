import QtQuick 2.15
import QtQuick.Controls 2.15

MessageDialog {
    id: errorMessage

    property bool closeWindow: false

    function openDialog(message, closeWindow) {
        errorMessage.text = message
        errorMessage.closeWindow = closeWindow === undefined ? false : closeWindow
        errorMessage.open()
    }

    title: qsTr("Oops, something went wrong!")
    standardButtons: Dialog.Ok
    onClosed: {
        if (closeWindow)
            applicationWindow.close()
    }
}
