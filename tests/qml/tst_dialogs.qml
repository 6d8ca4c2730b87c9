import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0
import "qrc:/qml/Primitives/"

Item {
    width: 500
    height: 700

    ErrorMessage {
        id: errorMessage
    }

    SignalSpy {
        id: closeRequests
        target: errorMessage
        signalName: "closeWindowRequested"
    }

    NoUpdatesMessage {
        id: noUpdate
    }

    // Either side of the window width (110 units) from which a dialog keeps its own width.
    Item {
        id: wideParent
        width: Style.dpi * 110 + 1
        height: 800
    }

    Item {
        id: narrowParent
        width: Style.dpi * 110
        height: 800
    }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function init() {
            closeRequests.clear()
        }

        function test_errorDialogShowsTheText() {
            errorMessage.openDialog("The database file does not exist! /tmp/eibi.csv")
            tryCompare(errorMessage, "opened", true)
            compare(errorMessage.text, "The database file does not exist! /tmp/eibi.csv")
            compare(errorMessage.title, "Oops, something went wrong!")
            errorMessage.close()
            tryCompare(errorMessage, "visible", false)
            compare(closeRequests.count, 0)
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
            compare(closeRequests.count, 1)
        }

        function test_widthRule() {
            verify(Style.dpi > 0)
            var overlay = noUpdate.parent
            noUpdate.parent = wideParent
            compare(noUpdate.width, Style.dpi * 85)
            noUpdate.parent = narrowParent
            compare(noUpdate.width, Style.dpi * 110 - Style.dpi * 13)
            noUpdate.parent = overlay
            compare(noUpdate.text, "No updates available. You are already using the latest version.")
        }
    }
}
