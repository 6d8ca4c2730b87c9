import QtQuick 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

// The list at a time the user chooses: the picker, the steps and their keys, the badge and the
// way back to Now, on a fixture whose lines each run at one time of the day.
Item {
    id: root

    width: 480
    height: 700

    property OnTheAir page: null

    ModelStations {
        id: theStations
    }

    TimeKeys {
        clock: theStations.clock
    }

    Component {
        id: pageComponent
        OnTheAir {
            anchors.fill: parent
            stations: theStations
        }
    }

    SignalSpy {
        id: stationRequests
        target: root.page
        signalName: "stationRequested"
    }

    SignalSpy {
        id: frequencyDays
        target: root.page
        signalName: "frequencyDayRequested"
    }

    TestCase {
        name: "ShownTime"
        when: windowShown

        function list() {
            return findChild(root.page, "listViewOnAir")
        }

        // The stations on the list, from the top.
        function names() {
            const filter = root.page.onAir
            const found = []
            for (let row = 0; row < filter.rowCount(); ++row)
                found.push(filter.stationAt(row))
            return found
        }

        // The badge's text, made while a chosen time is shown; null while live.
        function badge() {
            return findChild(root.page, "timeBadge")
        }

        function badgeShown() {
            const text = badge()
            return text !== null && text.visible
        }

        function initTestCase() {
            scheduleFile.write(["9420;0000-2400;;GRC;All day;GR;Eu;;;;",
                                "7300;1200-1215;;D;Noon;E;Eu;;;;",
                                "1386;1300-1400;;POL;Polskie Radio;PO;BLR;;;;",
                                "6000;1800-1900;;D;Evening;D;Eu;;;;"])
            scheduleFile.fixClock(theStations, "2026-12-12T12:07:42Z")
            root.page = pageComponent.createObject(root)
            verify(root.page)
            tryCompare(list(), "count", 2)
        }

        function cleanupTestCase() {
            root.page.destroy()
            scheduleFile.remove()
        }

        function cleanup() {
            // Made when first opened.
            const picker = findChild(root.page, "timePicker")
            if (picker) {
                picker.close()
                tryCompare(picker, "visible", false)
            }
            root.page.closeSearch()
            theStations.clock.showNow()
            theStations.clock.showLocal = false
        }

        // The list's row of the station, as the view made it.
        function rowOf(name) {
            const rows = list().contentItem.children
            for (let i = 0; i < rows.length; ++i) {
                if (rows[i].mName === name)
                    return rows[i]
            }
            return null
        }

        function test_localTimeShownAndHidden() {
            scheduleFile.fixZone(theStations, "America/New_York")
            const localClock = findChild(root.page, "localClock")
            const noon = rowOf("Noon")
            verify(noon)
            const until = findChild(noon, "rowUntil")
            verify(!theStations.clock.showLocal)
            verify(!localClock.visible)
            compare(until.text, "until 12:15")

            theStations.clock.showLocal = true
            tryCompare(localClock, "visible", true)
            compare(localClock.text, "07:07 local")
            compare(until.text, "until 12:15\n07:15 local")

            // A chosen time after UTC midnight is still the evening before in New York.
            theStations.clock.showText("2026-12-13 01:00")
            compare(localClock.text, "Sat 20:00 local")
            tryVerify(badgeShown)
            compare(badge().text, "Sun 13 Dec, 01:00 UTC \u2014 not live\nSat 12 Dec, 20:00 local")
            const allDay = rowOf("All day")
            compare(findChild(allDay, "rowUntil").text, "all day")

            theStations.clock.showLocal = false
            tryCompare(localClock, "visible", false)
            compare(badge().text, "Sun 13 Dec, 01:00 UTC \u2014 not live")
            compare(findChild(allDay, "rowUntil").text, "all day")
        }

        function test_pickedTimeAndBackToNow() {
            const clockButton = findChild(root.page, "utcClock")
            compare(clockButton.text, "12:07 UTC")
            verify(!badgeShown())
            mouseClick(clockButton)
            const picker = findChild(root.page, "timePicker")
            tryCompare(picker, "opened", true)
            const field = findChild(picker, "timeField")
            compare(field.text, "2026-12-12 12:07")
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const c of "2026-12-12 18:00")
                keyClick(c)
            keyClick(Qt.Key_Return)

            compare(names(), ["All day", "Evening"])
            compare(clockButton.text, "18:00 UTC")
            tryVerify(badgeShown)
            compare(badge().text, "Sat 12 Dec, 18:00 UTC \u2014 not live")
            verify(!theStations.clock.live)

            // A step from the picker moves the list and the field with it.
            mouseClick(findChild(picker, "laterHour"))
            compare(field.text, "2026-12-12 19:00")
            compare(names(), ["All day"])
            picker.close()
            tryCompare(picker, "visible", false)

            mouseClick(findChild(root.page, "nowButton"))
            verify(theStations.clock.live)
            tryVerify(() => !badgeShown())
            compare(clockButton.text, "12:07 UTC")
            compare(names(), ["All day", "Noon"])
        }

        function test_unreadableTimeChangesNothing() {
            mouseClick(findChild(root.page, "utcClock"))
            const picker = findChild(root.page, "timePicker")
            tryCompare(picker, "opened", true)
            const field = findChild(picker, "timeField")
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const c of "noon")
                keyClick(c)
            keyClick(Qt.Key_Return)
            verify(findChild(picker, "timeUnreadable").visible)
            verify(theStations.clock.live)
            compare(names(), ["All day", "Noon"])
        }

        function test_keys_data() {
            return [
                { tag: "Ctrl+Right", key: Qt.Key_Right, time: "12:15 UTC",
                  names: ["All day"] },
                { tag: "Ctrl+Left", key: Qt.Key_Left, time: "12:00 UTC",
                  names: ["All day", "Noon"] },
                { tag: "Ctrl+Up", key: Qt.Key_Up, time: "13:00 UTC",
                  names: ["All day", "Polskie Radio"] },
                { tag: "Ctrl+Down", key: Qt.Key_Down, time: "12:00 UTC",
                  names: ["All day", "Noon"] },
            ]
        }

        function test_keys(data) {
            list().forceActiveFocus()
            keyClick(data.key, Qt.ControlModifier)
            compare(findChild(root.page, "utcClock").text, data.time)
            compare(names(), data.names)
            tryVerify(badgeShown)
            keyClick(Qt.Key_Home, Qt.ControlModifier)
            verify(theStations.clock.live)
            compare(names(), ["All day", "Noon"])
        }

        // The search finds what is on at the time shown, and says which time found nothing.
        function test_searchAtTheChosenTime() {
            root.page.search("1386")
            tryCompare(list(), "count", 0)
            const noMatch = findChild(root.page, "noMatch")
            compare(noMatch.text, "Nothing on the air now matches “1386”.")
            // What begins within a day is said instead of nothing.
            const later = findChild(root.page, "laterList")
            tryCompare(later, "visible", true)
            // Sunday's 13:00 is more than 24 hours away.
            compare(later.count, 1)
            tryVerify(() => later.itemAtIndex(0) !== null)
            compare(later.itemAtIndex(0).startTime, "13:00")
            compare(later.itemAtIndex(0).startDay, "Sat 12 Dec")
            compare(later.itemAtIndex(0).name, "Polskie Radio")
            theStations.clock.step(60)
            tryCompare(list(), "count", 1)
            compare(names(), ["Polskie Radio"])
            theStations.clock.step(60)
            tryCompare(list(), "count", 0)
            compare(noMatch.text, "Nothing on the air at 14:00 UTC matches “1386”.")
            tryCompare(later, "visible", true)
            tryVerify(() => later.itemAtIndex(0) !== null)
            compare(later.itemAtIndex(0).startDay, "Sun 13 Dec")
            // A row opens the station's page.
            stationRequests.clear()
            mouseClick(later.itemAtIndex(0))
            compare(stationRequests.count, 1)
            compare(stationRequests.signalArguments[0][0], "Polskie Radio")
            // Nothing within a day: nothing later is shown.
            root.page.search("zzz")
            tryCompare(later, "visible", false)
        }

        // A frequency searched offers its day; words do not.
        function test_frequencyDayOffered_data() {
            return [
                { tag: "kHz", typed: "1386", offered: true, khz: 1386 },
                { tag: "MHz", typed: "9.42", offered: true, khz: 9420 },
                { tag: "words", typed: "polskie", offered: false },
            ]
        }

        function test_frequencyDayOffered(data) {
            frequencyDays.clear()
            root.page.search(data.typed)
            const button = findChild(root.page, "frequencyDayButton")
            compare(button.visible, data.offered)
            if (!data.offered)
                return
            mouseClick(button)
            compare(frequencyDays.count, 1)
            compare(frequencyDays.signalArguments[0][0], data.khz)
        }
    }
}
