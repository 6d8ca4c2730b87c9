import QtQuick 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

// The station's day on a fixture schedule at a fixed UTC instant: a bar per transmission on
// its frequency's row, one across midnight at both edges, a weekday-only one on its days
// alone, the mark at the current minute and the details of a bar pointed at.
Item {
    id: root

    width: 480
    height: 700

    ModelStations {
        id: model
    }

    StationDay {
        id: stationDay
        width: root.width
        stations: model
    }

    TestCase {
        name: "StationDay"
        when: windowShown

        function bars() {
            const found = []
            const plot = findNamed(stationDay, "dayPlot")
            for (let i = 0; i < plot.children.length; ++i) {
                if (plot.children[i].objectName === "dayBar")
                    found.push(plot.children[i])
            }
            found.sort((a, b) => a.y - b.y || a.x - b.x)
            return found
        }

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

        function show(instant) {
            scheduleFile.write([
                "9420;2300-0100;;GRC;Example Radio;GR;Eu;;;;",
                "15500;0800-0900;Mo-Fr;GRC;Example Radio;E;NAm;;;;",
                "15500;1200-1300;;GRC;Example Radio;E;NAm;;;;",
                "9500;0000-2400;;GRC;Another Radio;GR;Eu;;;;",
            ])
            scheduleFile.fixClock(model, instant)
            model.updateModel("Example Radio", false)
        }

        // Where a minute of the day lies on the plot.
        function xOf(minute) {
            return findNamed(stationDay, "dayPlot").width * minute / (24 * 60)
        }

        function test_barsOfASaturday() {
            show("2026-06-13T14:10:00Z")
            const day = stationDay.day
            compare(day.frequencies, ["15500", "9420"])
            const found = bars()
            compare(found.length, 3)
            // 12:00-13:00 on the first row, the weekday line left out.
            compare(found[0].y, found[0].y % stationDay.rowHeight)
            fuzzyCompare(found[0].x, xOf(12 * 60), 0.5)
            fuzzyCompare(found[0].width, xOf(60) - 1, 0.5)
            // 23:00-01:00 on the second row, at the start and at the end of the day.
            for (const bar of [found[1], found[2]])
                compare(Math.floor(bar.y / stationDay.rowHeight), 1)
            fuzzyCompare(found[1].x, 0, 0.5)
            fuzzyCompare(found[1].width, xOf(60) - 1, 0.5)
            fuzzyCompare(found[2].x, xOf(23 * 60), 0.5)
            fuzzyCompare(found[2].x + found[2].width, xOf(24 * 60) - 1, 0.5)
            verify(found[0].color !== found[1].color) // 19 m and 31 m
            const mark = findNamed(stationDay, "nowMark")
            fuzzyCompare(mark.x + mark.width / 2, xOf(14 * 60 + 10), 0.5)
        }

        function test_weekdayLineOnAMonday() {
            show("2026-06-15T07:00:00Z")
            const found = bars()
            compare(found.length, 4)
            fuzzyCompare(found[0].x, xOf(8 * 60), 0.5)
            fuzzyCompare(found[1].x, xOf(12 * 60), 0.5)
        }

        function test_pointingAtABarTellsItsDetails() {
            show("2026-06-13T14:10:00Z")
            const plot = findNamed(stationDay, "dayPlot")
            const late = bars()[2]
            mouseMove(plot, late.x + late.width / 2, late.y + late.height / 2)
            compare(stationDay.chosenBar, late)
            const loader = findNamed(plot, "barDetails")
            tryVerify(function() { return loader.item !== null && loader.item.visible })
            const details = loader.item
            compare(details.text, "9420 kHz, 23:00 - 01:00 UTC\nGreek, to Europe (often including "
                                  + "North Africa/Middle East)")
            // Away from every bar the details go.
            mouseMove(plot, xOf(18 * 60), stationDay.rowHeight / 2)
            compare(stationDay.chosenBar, null)
            // A tap, for a touch screen, chooses as well.
            const noon = bars()[0]
            mouseClick(plot, noon.x + 2, noon.y + 2)
            compare(stationDay.chosenBar, noon)
            verify(String(stationDay.chosenDetails).startsWith("15500 kHz, 12:00 - 13:00 UTC\nEnglish"))
        }
    }
}
