import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

// The list page at widths either side of the columns' threshold and at the interface scales
// at both ends: columns under headings when wide, stacked lines with a reachable arrow when
// narrow, and everything following a new scale at once.
Item {
    id: root

    width: 1400
    height: 800

    ModelStations {
        id: schedule
    }

    Component {
        id: pageComponent
        OnTheAir {
            stations: schedule
            height: root.height
        }
    }

    TestCase {
        name: "OnTheAirLayout"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            var kids = item.children !== undefined ? item.children : []
            for (var i = 0; i < kids.length; ++i) {
                var found = findNamed(kids[i], name)
                if (found)
                    return found
            }
            return null
        }

        function initTestCase() {
            // All day, every day: on the air whenever the test runs.
            scheduleFile.write(["25800;0000-2400;;DNK;World Music Radio;E;Eu;;;;",
                                "9410;0000-2400;;G;BBC;E;WAf;/UAE;0;;",
                                "6000;0000-2400;;CUB;Radio Habana Cuba;S;CAm;;;;"])
        }

        function cleanupTestCase() {
            scheduleFile.remove()
        }

        function cleanup() {
            App.uiScalling = 100
        }

        function openPage(width) {
            var page = createTemporaryObject(pageComponent, root, { width: width })
            var list = findNamed(page, "listViewOnAir")
            tryCompare(list, "count", 3)
            list.forceLayout()
            return page
        }

        function rowPart(page, index, name) {
            var list = findNamed(page, "listViewOnAir")
            return findNamed(list.itemAtIndex(index), name)
        }

        function xIn(page, item) {
            return item.mapToItem(page, 0, 0).x
        }

        function test_columnsFromTheThreshold_data() {
            return [
                { tag: "just below", units: 204, wide: false },
                { tag: "at the threshold", units: 205, wide: true },
                { tag: "1280 pixels", pixels: 1280, wide: true },
                { tag: "480 pixels", pixels: 480, wide: false },
            ]
        }

        function test_columnsFromTheThreshold(data) {
            var width = data.pixels !== undefined ? data.pixels : Math.ceil(Style.dpi * data.units)
            var page = openPage(width)
            compare(page.wide, data.wide)
            // The headings are made only for the wide list.
            var headings = findNamed(page, "columnHeadings")
            compare(headings !== null && headings.visible, data.wide)
            compare(rowPart(page, 0, "rowTime").visible, data.wide)
            var name = rowPart(page, 0, "rowName")
            var language = rowPart(page, 0, "rowLanguage")
            if (data.wide) {
                // Side by side, in the heading's columns, left to right in their order.
                compare(name.mapToItem(page, 0, 0).y, language.mapToItem(page, 0, 0).y)
                var parts = ["rowFrequency", "rowName", "rowLanguage", "rowTarget", "rowTime",
                             "rowOrigin"]
                var titles = ["kHz", "Station", "Language", "Target", "Time (UTC)", "Country"]
                var previous = -1
                for (var i = 0; i < parts.length; ++i) {
                    var cell = rowPart(page, 1, parts[i])
                    var title = findNamed(headings, parts[i])
                    compare(title.text, titles[i])
                    compare(xIn(page, cell), xIn(page, title))
                    verify(xIn(page, cell) > previous, parts[i])
                    verify(xIn(page, cell) + cell.width <= width, parts[i])
                    previous = xIn(page, cell)
                }
                compare(rowPart(page, 1, "rowTime").text, "00:00 - 24:00")
                compare(rowPart(page, 1, "rowOrigin").text,
                        "United Kingdom, relayed from Dhabbaya, United Arab Emirates")
            } else {
                // Stacked under the station's name, as on a phone.
                verify(language.mapToItem(page, 0, 0).y > name.mapToItem(page, 0, 0).y)
                compare(xIn(page, language), xIn(page, name))
                compare(language.text, "Lang: English")
            }
        }

        function test_arrowReachableWhenNarrow() {
            var page = openPage(480)
            var arrow = rowPart(page, 0, "rowArrow")
            var bar = findNamed(page, "scrollbarBands")
            verify(arrow.visible)
            // Inside the page and clear of the band bar laid over the list.
            var right = arrow.mapToItem(page, arrow.width, 0).x
            verify(right <= page.width)
            verify(right <= bar.mapToItem(page, 0, 0).x)
            let asked = ""
            page.stationRequested.connect((name) => asked = name)
            mouseClick(arrow)
            compare(asked, rowPart(page, 0, "rowName").text)
        }

        function test_scaleAppliesAtOnce() {
            var page = openPage(1000)
            verify(page.wide)
            var name = rowPart(page, 0, "rowName")
            var bar = findNamed(page, "scrollbarBands")
            var menuButton = findNamed(page, "menuButton")
            var fontBefore = name.font.pixelSize
            var barBefore = bar.width
            var iconBefore = menuButton.icon.width

            App.uiScalling = 200
            compare(name.font.pixelSize, fontBefore * 2)
            compare(menuButton.icon.width, iconBefore * 2)
            verify(bar.width > barBefore * 1.5)
            // The same window is narrow at twice the size.
            verify(!page.wide)
            const headings = findNamed(page, "columnHeadings")
            verify(!headings || !headings.visible)
        }
    }
}
