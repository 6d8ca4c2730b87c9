import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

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

        // Whatever covers the window while the dialog is open, by colour.
        function dimmingColours(overlay) {
            var colours = []
            for (var i = 0; i < overlay.children.length; ++i) {
                var child = overlay.children[i]
                if (child.visible && child.color !== undefined && child.width === overlay.width)
                    colours.push(String(child.color))
            }
            return colours
        }

        function test_dialogsDarkenTheWindowInBothThemes_data() {
            return [ { tag: "light", theme: 0 }, { tag: "dark", theme: 1 } ]
        }

        function test_dialogsDarkenTheWindowInBothThemes(data) {
            App.colorTheme = data.theme
            noUpdate.open()
            tryCompare(noUpdate, "opened", true)
            var colours = dimmingColours(noUpdate.parent)
            compare(colours.length, 1)
            compare(colours[0], String(Style.dimColor))
            // Black, partly see-through: what lies behind darkens.
            const dim = Style.dimColor
            compare(dim.r, 0)
            verify(dim.a > 0.2)
            noUpdate.close()
            tryCompare(noUpdate, "visible", false)
            App.colorTheme = 0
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
