import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.12
import QtTest 1.15
import com.vostrel.Kelvara 1.0

Item {
    id: root

    width: 500
    height: 700

    StatusBar {
        id: statusBar
    }

    ModelStations {
        id: model
    }

    Component {
        id: pageComponent
        SettingsActivity {
            anchors.fill: parent
            stations: model
        }
    }

    TestCase {
        name: "SettingsActivity"
        when: windowShown

        // Finds a descendant by object name, through items, popups and their contents.
        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            var kids = item.data !== undefined ? item.data : []
            for (var i = 0; i < kids.length; ++i) {
                var found = findNamed(kids[i], name)
                if (found)
                    return found
            }
            if (item.contentItem !== undefined && item.contentItem !== item)
                return findNamed(item.contentItem, name)
            return null
        }

        function test_scaleIndex_data() {
            return [
                { tag: "25 of an older version", scale: 25, index: 0, text: "75 %" },
                { tag: "50 of an older version", scale: 50, index: 0, text: "75 %" },
                { tag: "100", scale: 100, index: 1, text: "100 %" },
                { tag: "110 is not a step", scale: 110, index: 1, text: "100 %" },
                { tag: "200", scale: 200, index: 5, text: "200 %" },
            ]
        }

        function test_scaleIndex(data) {
            App.uiScalling = data.scale
            var page = createTemporaryObject(pageComponent, root)
            var list = findNamed(page, "scaleList")
            verify(list)
            verify(list.visible)
            compare(list.count, 6)
            compare(list.textAt(0), "75 %")
            compare(list.textAt(5), "200 %")
            compare(list.currentIndex, data.index)
            compare(list.displayText, data.text)
            // An older version's setting stays stored as it was.
            compare(App.uiScalling, data.scale)
            App.uiScalling = 100
        }

        function test_choosingAScaleAppliesAtOnce() {
            App.uiScalling = 100
            var page = createTemporaryObject(pageComponent, root)
            var list = findNamed(page, "scaleList")
            var title = findNamed(page, "pageTitle")
            var fontBefore = Style.fontSize
            var titleBefore = title.font.pixelSize
            var iconBefore = Style.iconSize

            // The page's column places its rows when it is first drawn.
            waitForRendering(page)
            mouseClick(list)
            tryCompare(list.popup, "opened", true)
            var entry = list.popup.contentItem.itemAtIndex(3)
            verify(entry)
            compare(entry.text, "150 %")
            mouseClick(entry)
            tryCompare(list.popup, "visible", false)

            compare(App.uiScalling, 150)
            compare(list.displayText, "150 %")
            compare(Style.fontSize, fontBefore * 1.5)
            compare(Style.iconSize, iconBefore * 1.5)
            // The page itself is drawn larger, and nothing asks for a restart.
            verify(title.font.pixelSize > titleBefore)
            var overlay = root.Overlay.overlay
            for (var i = 0; i < overlay.children.length; ++i)
                verify(!overlay.children[i].visible, "a popup stayed open")
            verify(page.visible)
            App.uiScalling = 100
        }

        // The switch and the scale's list grow with the interface scale as the type does.
        function test_controlsGrowWithTheScale() {
            const drawn = function(scale) {
                App.uiScalling = scale
                var page = createTemporaryObject(pageComponent, root)
                waitForRendering(page)
                var toggle = findNamed(page, "otherBandsSwitch")
                var list = findNamed(page, "scaleList")
                var topLeft = toggle.mapToItem(root, 0, 0)
                var bottomRight = toggle.mapToItem(root, toggle.width, toggle.height)
                return { "switchWidth": bottomRight.x - topLeft.x,
                         "switchHeight": bottomRight.y - topLeft.y,
                         "listHeight": list.background.height }
            }
            var normal = drawn(100)
            var large = drawn(200)
            App.uiScalling = 100
            fuzzyCompare(large.switchWidth, normal.switchWidth * 2, 1)
            fuzzyCompare(large.switchHeight, normal.switchHeight * 2, 1)
            verify(large.listHeight >= normal.listHeight * 1.9,
                   normal.listHeight + " to " + large.listHeight)
        }

        function test_otherBandsSwitch() {
            model.includeOtherBands = false
            var page = createTemporaryObject(pageComponent, root)
            // The rows stand in their places once the page is laid out, not before.
            waitForRendering(page)
            var toggle = findNamed(page, "otherBandsSwitch")
            verify(toggle)
            compare(toggle.checked, false)
            mouseClick(toggle)
            compare(model.includeOtherBands, true)
            compare(toggle.checked, true)
            // The words beside it do the same, and the switch follows.
            var words = findNamed(page, "otherBandsLabel")
            mouseClick(words)
            compare(model.includeOtherBands, false)
            compare(toggle.checked, false)
            model.includeOtherBands = true
            compare(toggle.checked, true)
            // A page opened later shows the setting as it stands.
            var again = createTemporaryObject(pageComponent, root)
            compare(findNamed(again, "otherBandsSwitch").checked, true)
            model.includeOtherBands = false
        }

        function test_darkThemeAppliesAtOnce() {
            App.colorTheme = 0
            var page = createTemporaryObject(pageComponent, root)
            var line = findNamed(page, "themeLine")
            compare(line.text, "Light")
            var dialog = findNamed(page, "dialogTheme")
            dialog.open()
            tryCompare(dialog, "opened", true)
            var dark = findNamed(dialog, "darkButton")
            verify(dark)
            mousePress(dark, dark.width / 2, dark.height / 2)
            compare(App.colorTheme, 1)
            compare(line.text, "Dark")
            compare(String(Style.backgroundColor), "#2d2d2d")
            compare(Style.theme, Material.Dark)
            compare(String(statusBar.color), "#2d2d2d")
            verify(dialog.visible)
            mouseRelease(dark, dark.width / 2, dark.height / 2)
            var light = findNamed(dialog, "lightButton")
            mousePress(light, light.width / 2, light.height / 2)
            mouseRelease(light, light.width / 2, light.height / 2)
            compare(App.colorTheme, 0)
            compare(line.text, "Light")
            compare(String(Style.backgroundColor), "#fcfcfc")
            dialog.accept()
            tryCompare(dialog, "visible", false)
        }
        function test_place_data() {
            return [
                { tag: "a locator", typed: "JO62qm", taken: "JO62qm",
                  line: "Latitude 52.521°, longitude 13.375°. Distances are measured from here." },
                { tag: "degrees", typed: "-33.87, 151.21", taken: "-33.87, 151.21",
                  line: "Latitude -33.870°, longitude 151.210°. Distances are measured from here." },
                // JO62 on the way was a place; the fifth character is told, and JO62 kept.
                { tag: "a locator cut short", typed: "JO62q", taken: "JO62",
                  line: "A locator has 4 or 6 characters, such as JO62 or JO62qm." },
                { tag: "beyond the pole", typed: "95, 10", taken: "",
                  line: "The latitude lies between -90 and 90 degrees." },
                { tag: "a town's name", typed: "Berlin", taken: "",
                  line: "Type a locator such as JO62qm, or a latitude and longitude in "
                        + "degrees such as 52.52, 13.41." },
            ]
        }

        // Checked as typed: a place is taken at once, anything else is told and taken not.
        function test_place(data) {
            model.place.setText("")
            var page = createTemporaryObject(pageComponent, root)
            var field = findNamed(page, "placeField")
            verify(field)
            waitForRendering(page)
            field.forceActiveFocus()
            tryCompare(field, "activeFocus", true)
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed[i])
            compare(field.text, data.typed)
            compare(model.place.text, data.taken)
            compare(model.place.known, data.taken !== "")
            compare(findNamed(page, "placeLine").text, data.line)
            model.place.setText("")
        }

        function test_milesSwitch() {
            model.place.miles = false
            var page = createTemporaryObject(pageComponent, root)
            waitForRendering(page)
            var toggle = findNamed(page, "milesSwitch")
            verify(toggle)
            compare(toggle.checked, false)
            mouseClick(toggle)
            compare(model.place.miles, true)
            model.place.miles = false
            compare(toggle.checked, false)
        }

        function test_receiverSettings() {
            const receiver = model.receiver
            receiver.enabled = false
            var page = createTemporaryObject(pageComponent, root)
            waitForRendering(page)
            var toggle = findNamed(page, "receiverSwitch")
            var host = findNamed(page, "receiverHost")
            var port = findNamed(page, "receiverPort")
            var mode = findNamed(page, "receiverMode")
            compare(host.text, "127.0.0.1")
            compare(port.text, "4532")
            compare(mode.currentText, "AM, broadcast passband")
            verify(!host.enabled)
            mouseClick(toggle)
            compare(receiver.enabled, true)
            verify(host.enabled)

            // Typed and left, as with Enter, Tab or a click elsewhere.
            host.text = " sdr.local "
            host.editingFinished()
            compare(receiver.host, "sdr.local")
            compare(host.text, "sdr.local")
            port.text = "4533"
            port.editingFinished()
            compare(receiver.port, 4533)
            // A port out of range is not taken; the field shows the one kept.
            port.text = "70000"
            port.editingFinished()
            compare(receiver.port, 4533)
            compare(port.text, "4533")
            mode.currentIndex = 4
            mode.activated(4)
            compare(receiver.mode, "")
            compare(mode.currentText, "Keep the receiver's mode")

            receiver.mode = "AM"
            receiver.port = 4532
            receiver.host = "127.0.0.1"
            receiver.enabled = false
        }

        function test_reminderMinutes() {
            const reminders = model.reminders
            compare(reminders.minutesBefore, 5)
            var page = createTemporaryObject(pageComponent, root)
            waitForRendering(page)
            var minutes = findNamed(page, "reminderMinutes")
            verify(minutes)
            compare(minutes.value, 5)
            minutes.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(reminders.minutesBefore, 6)
            reminders.minutesBefore = 5
            compare(minutes.value, 5)
        }
    }
}
