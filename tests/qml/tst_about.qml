import QtQuick 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

Item {
    width: 500
    height: 700

    ModelStations {
        id: model
    }

    About {
        id: about
        anchors.fill: parent
        stations: model
    }

    TestCase {
        name: "About"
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

        function initTestCase() {
            scheduleFile.write(["6000;0000-2400;;D;Station;E;Eu;;1;;"])
            model.updateModel("", false)
        }

        function cleanupTestCase() {
            scheduleFile.remove()
        }

        function test_texts() {
            compare(findNamed(about, "versionLine").text, "Version: 1.4")
            verify(findNamed(about, "rightsLine").text.endsWith("2022"))
            // The test schedule's record.
            compare(findNamed(about, "scheduleLine").text,
                    "Schedule A26, downloaded 2026-06-01, 10,060 entries")
        }

        function test_linkColourFollowsTheThemeAndOpensThePage() {
            var link = findNamed(about, "webLink")
            // Rich text would draw the link in its own dark blue whatever linkColor says.
            compare(link.textFormat, Text.StyledText)
            App.colorTheme = 1
            compare(String(link.linkColor), String(Style.linkColor))
            var dark = String(link.linkColor)
            App.colorTheme = 0
            compare(String(link.linkColor), String(Style.linkColor))
            verify(String(link.linkColor) !== dark)

            var before = urlRecorder.opened.length
            // A press beside the letters of the link still counts.
            mousePress(link, 2, link.height / 2)
            mouseRelease(link, 2, link.height / 2)
            compare(urlRecorder.opened.length, before + 1)
            compare(urlRecorder.opened[before], App.webSite)
            verify(/\/kelvara$/.test(App.webSite))
            mouseClick(link, link.width / 2, link.height / 2)
            compare(urlRecorder.opened.length, before + 2)
            compare(String(link.linkColor), String(Style.linkColor))
        }
    }
}
