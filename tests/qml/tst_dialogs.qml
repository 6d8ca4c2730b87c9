import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/qml/Primitives/"

Harness {
    id: applicationWindow

    ErrorMessage {
        id: errorMessage
    }

    NoUpdatesMessage {
        id: noUpdate
    }

    Item {
        id: wideParent
        width: 1000
        height: 800
    }

    Item {
        id: narrowParent
        width: 500
        height: 800
    }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function init() {
            applicationWindow.closeRequests = 0
        }

        function test_errorDialogShowsTheText() {
            errorMessage.openDialog("The database file does not exist! /tmp/eibi.csv")
            tryCompare(errorMessage, "opened", true)
            compare(errorMessage.text, "The database file does not exist! /tmp/eibi.csv")
            compare(errorMessage.title, "Oops, something went wrong!")
            errorMessage.close()
            tryCompare(errorMessage, "visible", false)
            compare(applicationWindow.closeRequests, 0)
        }

        function test_closeWindowClosesTheWindowOnClose() {
            errorMessage.openDialog("fatal", true)
            tryCompare(errorMessage, "opened", true)
            // A second call replaces the text and the flag; the dialog stays open once.
            errorMessage.openDialog("replaced", false)
            compare(errorMessage.text, "replaced")
            compare(errorMessage.closeWindow, false)
            errorMessage.openDialog("fatal again", true)
            errorMessage.accept()
            tryCompare(errorMessage, "visible", false)
            compare(applicationWindow.closeRequests, 1)
        }

        function test_widthRule() {
            applicationWindow.dpi = 5
            var overlay = noUpdate.parent
            noUpdate.parent = wideParent
            compare(noUpdate.width, 425)
            noUpdate.parent = narrowParent
            compare(noUpdate.width, 435)
            noUpdate.parent = overlay
            compare(noUpdate.text, "No updates available. You are already using the latest version.")
        }
    }
}
