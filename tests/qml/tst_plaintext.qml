import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

// Markup in the schedule stays text wherever the schedule's texts are shown, and nothing it
// names is fetched: a station name of markup with a big red line and two images, one from
// the engine's image providers and one from the network.
Item {
    id: root

    width: 500
    height: 700

    ModelStations {
        id: model
    }

    ListView {
        id: rows
        width: parent.width
        height: 200
        model: model
        delegate: StationRow {
            width: rows.width
        }
    }

    Component {
        id: stationsPage
        Stations {
            stations: model
            width: root.width
            height: 300
            y: 200
        }
    }

    ErrorMessage {
        id: errorMessage
    }

    // Markup that does fetch, through the same loaders, from addresses of its own.
    Component {
        id: fetchingText
        Text {
            textFormat: Text.StyledText
            text: "<img src=\"image://probe/control\"><img src=\"http://127.0.0.1:9/control.png\">"
        }
    }

    ToastManager {
        id: toastManager
        y: 500
        height: 200
    }

    TestCase {
        name: "PlainText"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // The text item that shows text (not an item that only passes it on).
        function findText(item, text) {
            if (item.text === text && item.textFormat !== undefined)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        // Shown as written: the text as it came, laid out as plain text on one line (the
        // markup drawn as a bold line and two images would be two lines high at least).
        function verifyPlain(label) {
            verify(label)
            compare(label.text.indexOf(markupName) >= 0, true)
            compare(label.textFormat, Text.PlainText)
            verify(label.contentWidth > label.font.pixelSize * 20 || label.lineCount > 1)
        }

        function cleanupTestCase() {
            scheduleFile.remove()
        }

        function test_markupStaysText() {
            const before = fetchRecorder.fetched.length
            scheduleFile.write(["6000;0000-2400;;D;" + markupName + ";E;Eu;;1;;"])
            model.updateModel("", false)
            compare(rows.count, 1)
            tryVerify(() => rows.itemAtIndex(0) !== null)
            verifyPlain(findNamed(rows.itemAtIndex(0), "rowName"))

            const page = createTemporaryObject(stationsPage, root)
            verifyPlain(findNamed(page, "stationName"))

            errorMessage.openDialog("Error download file ... " + markupName)
            tryCompare(errorMessage, "opened", true)
            verifyPlain(findText(errorMessage.contentItem, errorMessage.text))
            errorMessage.close()

            toastManager.show(markupName)
            tryVerify(() => toastManager.toast.visible)
            verifyPlain(findText(toastManager.toast, markupName))

            // Whatever the texts above asked for has been fetched by the time a text asked
            // later has had its own images fetched: then only those are on the record.
            waitForRendering(root)
            const control = ["http://127.0.0.1:9/control.png", "image://probe/control"]
            createTemporaryObject(fetchingText, root)
            tryVerify(() => control.every(url => fetchRecorder.fetched.indexOf(url) >= 0))
            waitForRendering(root)
            compare(fetchRecorder.fetched.slice(before).sort(), control)
        }
    }
}
