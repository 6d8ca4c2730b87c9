import QtQuick 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

// A station's page on a fixture schedule at fixed UTC instants: the day as one item with a
// bar per transmission on its frequency's row, the details of a bar pointed at, the day's
// transmissions in time order with those on the air marked and the next one called out, and
// the page across the minute its last transmission ends. Then the stations page's filter.
Item {
    id: root

    width: 480
    height: 700

    property Station shown: null

    ModelStations {
        id: theStations
    }

    Component {
        id: stationComponent
        Station {
            anchors.fill: parent
            stations: theStations
        }
    }

    Component {
        id: stationsComponent
        Stations {
            anchors.fill: parent
            stations: theStations
        }
    }

    TestCase {
        name: "StationPage"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function descendants(item) {
            let count = 0
            for (let i = 0; i < item.children.length; ++i)
                count += 1 + descendants(item.children[i])
            return count
        }

        function open(instant, station) {
            const lines = [
                "9420;2300-0100;;GRC;Example Radio;GR;Eu;;;;",
                "15500;0800-0900;Mo-Fr;GRC;Example Radio;E;NAm;;;;",
                "15500;1200-1300;;GRC;Example Radio;E;NAm;/MLI;;;",
                "1386;1300-1330;;GRC;Example Radio;GR;Eu;;;;",
                "6000;1200-1230;;CUB;Late Radio;S;Car;;;;",
            ]
            // Enough transmissions that one item per bar would show.
            for (let hour = 0; hour < 20; ++hour) {
                const hh = ("0" + hour).slice(-2)
                lines.push("11700;" + hh + "10-" + hh + "20;;GRC;Example Radio;GR;Eu;;;;")
            }
            scheduleFile.write(lines)
            scheduleFile.fixClock(theStations, instant)
            root.shown = stationComponent.createObject(root, { "station": station })
            verify(root.shown)
            return root.shown
        }

        function plot() {
            return findNamed(root.shown, "dayPlot")
        }

        function list() {
            return findNamed(root.shown, "listViewStation")
        }

        function cleanup() {
            if (root.shown)
                root.shown.destroy()
            root.shown = null
        }

        function cleanupTestCase() {
            scheduleFile.remove()
        }

        // Where a minute of the day lies in the plot.
        function xOf(minute) {
            const day = plot()
            return day.labelWidth + (day.width - day.labelWidth - day.rightMargin) * minute / 1440
        }

        // At 12:10 on a Saturday the rows run: 9420 from Friday's 23:00, 11700 at ten past
        // each hour from 00:10 to 11:10, 15500 at 12:00, 11700 at 12:10, 1386 at 13:00, ...
        function test_dayDrawnAsOneItem() {
            open("2026-06-13T12:10:00Z", "Example Radio")
            const day = plot()
            const model = root.shown.transmissions
            compare(findNamed(root.shown, "pageTitle").text, "Example Radio")
            compare(model.frequencies, ["15500", "11700", "9420", "1386"])
            // One item, whatever the number of transmissions.
            compare(model.rowCount(), 24)
            verify(descendants(list().headerItem) < 8, descendants(list().headerItem))
            tryVerify(function() { return day.height > 0 })

            // 23:00-01:00 at both edges of its row.
            const first = day.barRect(0)
            const last = day.barRect(model.rowCount() - 1)
            fuzzyCompare(first.x, xOf(0), 0.5)
            fuzzyCompare(first.width, xOf(60) - xOf(0) - 1, 0.5)
            fuzzyCompare(last.x, xOf(23 * 60), 0.5)
            fuzzyCompare(last.x + last.width, xOf(24 * 60) - 1, 0.5)
            fuzzyCompare(first.y, last.y, 0.01)
            compare(Math.floor((first.y - day.barRect(13).y) / day.rowHeight + 0.5), 2)
            // The item is the part of the day in sight: scrolled, it stays at the list's top
            // and shows the rows under it, where a pointer finds their bars.
            fuzzyCompare(day.viewTop, 0, 0.5)
            // (The list places its header anew as it makes rows: where the day starts is read.)
            list().contentY += day.dayTop + day.rowHeight * 2
            const dayStart = list().headerItem.y + day.dayTop
            verify(day.viewTop > day.rowHeight)
            fuzzyCompare(day.viewTop, list().contentY - dayStart, 0.5)
            fuzzyCompare(day.mapToItem(list(), 0, 0).y, 0, 0.5)
            fuzzyCompare(day.height, Math.min(day.fullHeight - day.viewTop, list().height), 0.5)
            compare(day.barAt(first.x + 1, first.y - day.viewTop + 1), 0)
        }

        function test_pointingAtABarTellsItsDetails() {
            open("2026-06-13T12:10:00Z", "Example Radio")
            const day = plot()
            tryVerify(function() { return day.height > 0 })
            const late = day.barRect(list().count - 1)
            mouseMove(day, late.x + late.width / 2, late.y + late.height / 2)
            compare(day.chosen, list().count - 1)
            const loader = findNamed(list().headerItem, "barDetails")
            tryVerify(function() { return loader.item !== null && loader.item.visible })
            compare(loader.item.text, "9420 kHz, 23:00 - 01:00 UTC\nGreek, to Europe (often "
                                      + "including North Africa/Middle East)")
            // Away from every bar the details go.
            mouseMove(day, xOf(18 * 60), late.y + late.height / 2)
            compare(day.chosen, -1)
            // A tap, for a touch screen, chooses as well.
            const noon = day.barRect(13)
            mouseClick(day, noon.x + 2, noon.y + 2)
            compare(day.chosen, 13)
            verify(day.chosenDetails.startsWith("15500 kHz, 12:00 - 13:00 UTC\nEnglish"))
        }

        function test_transmissionsInTimeOrder() {
            open("2026-06-13T12:10:00Z", "Example Radio")
            compare(findNamed(root.shown, "nextText").text, "Next: 13:00 on 1386 kHz")
            verify(!findNamed(root.shown, "pageNotice").visible)
            const view = list()
            // The rows are below the day: brought into sight.
            view.positionViewAtIndex(11, ListView.Beginning)
            const row = view.itemAtIndex(13)
            verify(row)
            compare(findNamed(row, "transmissionTime").text, "12:00 - 13:00")
            compare(findNamed(row, "transmissionFrequency").text, "15500 kHz")
            compare(findNamed(row, "transmissionTag").text, "On the air")
            verify(findNamed(row, "onAirMark").visible)
            compare(findNamed(row, "transmissionOrigin").text, "Greece, relayed from Mali")
            compare(findNamed(row, "transmissionAudience").text, "English, to North America")
            const next = view.itemAtIndex(15)
            verify(next)
            compare(findNamed(next, "transmissionFrequency").text, "1386 kHz")
            compare(findNamed(next, "transmissionTag").text, "Next")
            verify(!findNamed(next, "onAirMark").visible)
            // Those over are there, dimmed.
            const over = view.itemAtIndex(12)
            verify(over)
            compare(findNamed(over, "transmissionTag").text, "")
            verify(findNamed(over, "transmissionTexts").opacity < 1)
            compare(findNamed(row, "transmissionTexts").opacity, 1)
        }

        SignalSpy {
            id: notices
            target: theStations
            signalName: "notice"
        }

        // A station's page has its star; a frequency's day, of many stations, has none.
        function test_starOnlyOnAStationsPage() {
            open("2026-06-13T12:10:00Z", "Example Radio")
            verify(findNamed(root.shown, "stationStar").visible)
            root.shown.destroy()
            root.shown = stationComponent.createObject(root, { "frequencyKhz": 1386 })
            tryVerify(() => list().count > 0)
            verify(!findNamed(root.shown, "stationStar").visible)
        }

        function test_bellAsksForAReminder() {
            open("2026-06-13T12:10:00Z", "Example Radio")
            const view = list()
            view.positionViewAtIndex(13, ListView.Beginning)
            const next = view.itemAtIndex(15)
            verify(next)
            const bell = findNamed(next, "transmissionBell")
            verify(bell.visible)
            verify(!next.reminded)
            mouseClick(bell)
            verify(next.reminded)
            verify(theStations.reminders.hasTransmission("Example Radio", 1386, "13:00 - 13:30"))
            // The row before it has no reminder of its own.
            verify(!view.itemAtIndex(13).reminded)
            // Due five minutes before: told in the window when no notification service is set.
            notices.clear()
            scheduleFile.fixClock(theStations, "2026-06-13T12:55:00Z")
            theStations.reminders.check()
            compare(notices.count, 1)
            compare(notices.signalArguments[0][0], "Reminder: Example Radio at 13:00 UTC\n"
                    + "1386 kHz \u00b7 Greek \u00b7 to Europe (often including North "
                    + "Africa/Middle East)")
            // Once it has begun, the bell is off again.
            scheduleFile.fixClock(theStations, "2026-06-13T13:00:00Z")
            theStations.reminders.check()
            verify(!next.reminded)
            compare(notices.count, 1)
        }

        function test_lastTransmissionEndsAtTheTurnOfTheMinute() {
            open("2026-06-13T12:29:40Z", "Late Radio")
            const notice = findNamed(root.shown, "pageNotice")
            const title = findNamed(list().headerItem, "dayTitle")
            verify(!notice.visible)
            verify(title.text.startsWith("Today (UTC)"), title.text)
            compare(list().count, 1)
            scheduleFile.fixClock(theStations, "2026-06-13T12:30:00Z")
            // Not blank: the page says why, and shows tomorrow's.
            verify(notice.visible)
            compare(notice.text, "Off the air for the rest of today (UTC).")
            compare(findNamed(root.shown, "nextText").text, "Next: tomorrow, 12:00 on 6000 kHz")
            compare(findNamed(root.shown, "pageTitle").text, "Late Radio")
            verify(title.text.startsWith("Tomorrow (UTC)"), title.text)
            compare(list().count, 1)
            tryVerify(function() { return plot().height > 0 })
        }
    }

    TestCase {
        name: "StationsFilter"
        when: windowShown

        function test_typingNarrowsTheNames() {
            scheduleFile.write(["9710;0000-2400;;CUB;Radio Habana Cuba;S;Car;;;;",
                                "15190;0000-2400;;B;Rádio Inconfidência;P;SAm;;;;",
                                "9410;0000-2400;;G;BBC;E;WAf;;;;"])
            theStations.updateModel("", false)
            const page = stationsComponent.createObject(root)
            const view = findChild(page, "listViewStations")
            const field = findChild(page, "stationsFilter")
            const chosen = []
            page.stationChosen.connect((name) => chosen.push(name))
            compare(view.count, 3)
            tryVerify(function() { return field.activeFocus })
            keyClick("r")
            keyClick("a")
            keyClick("d")
            tryCompare(view, "count", 2)
            keyClick(Qt.Key_Space)
            keyClick("i")
            keyClick("n")
            tryCompare(view, "count", 1)
            // Enter opens the one found.
            keyClick(Qt.Key_Return)
            compare(chosen, ["Rádio Inconfidência"])
            keyClick("z")
            tryCompare(view, "count", 0)
            verify(findChild(page, "noMatch").visible)
            // A step back empties the filter first, then leaves.
            verify(page.goBack())
            compare(field.text, "")
            compare(view.count, 3)
            verify(!page.goBack())
            page.destroy()
            theStations.updateModel("", false)
        }
    }
}
