import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

MessageDialog {
    id: errorMessage

    property bool closeWindow: false

    // The dialog was opened to end the application: the window should close now.
    signal closeWindowRequested()

    function openDialog(message, closeWindow) {
        errorMessage.text = message
        errorMessage.closeWindow = closeWindow === undefined ? false : closeWindow
        errorMessage.open()
    }

    title: qsTr("Oops, something went wrong!")
    standardButtons: Dialog.Ok
    onClosed: {
        if (errorMessage.closeWindow)
            errorMessage.closeWindowRequested()
    }
}
