import QtQuick 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

// The list page over a fixture whose lines run all day, every day: the search, the band bar
// and the place the list keeps.
Item {
    id: root

    width: 480
    height: 700

    property OnTheAir page: null

    ModelStations {
        id: theStations
    }

    Component {
        id: pageComponent
        OnTheAir {
            anchors.fill: parent
            stations: theStations
        }
    }

    SignalSpy {
        id: tuneRequests
        target: root.page
        signalName: "tuneRequested"
    }

    SignalSpy {
        id: stationRequests
        target: root.page
        signalName: "stationRequested"
    }

    TestCase {
        name: "OnTheAir"
        when: windowShown

        function fixture() {
            const lines = ["25800;0000-2400;;DNK;World Music Radio;E;Eu;;;;",
                           "15190;0000-2400;;B;Rádio Inconfidência;P;SAm;;;;",
                           "9710;0000-2400;;CUB;Radio Habana Cuba;S;Car;;;;",
                           "6000;0000-2400;;CUB;Radio Habana Cuba;S;CAm;;;;",
                           "1386;0000-2400;;LTU;Radio Baltic Waves;R;EEu;;;;",
                           "7780;0000-2400;;USA;Unid;;;;;;"]
            // Enough rows to scroll: 41 m and 25 m, 25 kHz apart so that no frequency search
            // finds two of them.
            for (let i = 0; i < 10; ++i)
                lines.push((7200 + i * 25) + ";0000-2400;;D;Station " + i + ";E;Eu;;;;")
            for (let i = 0; i < 20; ++i)
                lines.push((11600 + i * 25) + ";0000-2400;;G;Service " + i + ";E;Af;;;;")
            return lines
        }

        function list() {
            return findChild(root.page, "listViewOnAir")
        }

        function topBand() {
            const view = list()
            const item = view.itemAt(view.width / 2, view.contentY + view.headingHeight + 1)
            return item ? item.mBand : ""
        }

        // The band bar's entry for a band, found by its text.
        function bandEntry(band) {
            const search = function(item) {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.text === band)
                        return child
                    const inside = search(child)
                    if (inside)
                        return inside
                }
                return null
            }
            return search(findChild(root.page, "scrollbarBands"))
        }

        // Typed key by key; a letter the test's keyboard lacks is put in as an input method would.
        function typeText(text) {
            const field = findChild(root.page, "searchField")
            for (let i = 0; i < text.length; ++i) {
                if (text.charCodeAt(i) < 128)
                    keyClick(text[i])
                else
                    field.insert(field.cursorPosition, text[i])
            }
        }

        function initTestCase() {
            scheduleFile.write(fixture())
            root.page = pageComponent.createObject(root)
            verify(root.page)
            tryCompare(list(), "count", 35)
        }

        function cleanupTestCase() {
            root.page.destroy()
            scheduleFile.remove()
        }

        function cleanup() {
            root.page.closeSearch()
            theStations.receiver.enabled = false
            tuneRequests.clear()
            stationRequests.clear()
            list().positionViewAtBeginning()
        }

        // The bands by their place in the band bar.
        readonly property var bandNames: ["11 m", "13 m", "15 m", "16 m", "19 m", "22 m", "25 m",
                                          "31 m", "41 m", "49 m", "60 m", "75 m", "90 m", "120 m",
                                          "MW", "LW", "Other"]

        function test_search_data() {
            return [
                { tag: "words, any case", typed: "RADIO habana", count: 2, bands: ["31 m", "49 m"] },
                { tag: "accents typed without", typed: "inconfidencia", count: 1, bands: ["19 m"] },
                { tag: "accents typed with", typed: "inconfidência", count: 1, bands: ["19 m"] },
                { tag: "accents folded both ways", typed: "rádio", count: 5,
                  bands: ["11 m", "19 m", "31 m", "49 m", "MW"] },
                { tag: "country in words", typed: "lithuania", count: 1, bands: ["MW"] },
                { tag: "kHz", typed: "9712", count: 1, bands: ["31 m"] },
                { tag: "MHz", typed: "15.19", count: 1, bands: ["19 m"] },
                { tag: "outside the bands", typed: "7780", count: 1, bands: ["Other"] },
                { tag: "nothing", typed: "zzz", count: 0, bands: [] },
            ]
        }

        // Under another page the list keeps its search and its rows, and the lines above it
        // their room: nothing moves, so that back finds the list as it was.
        function test_hiddenPageKeepsItsSearch() {
            root.page.search("radio habana")
            const filter = root.page.onAir
            tryCompare(list(), "count", 2)
            const top = list().y
            root.page.visible = false
            compare(filter.searchText, "radio habana")
            compare(list().count, 2)
            compare(list().y, top)
            root.page.visible = true
            compare(list().y, top)
        }

        function test_search(data) {
            const noMatch = findChild(root.page, "noMatch")
            root.page.openSearch()
            verify(findChild(root.page, "searchField").activeFocus)
            typeText(data.typed)
            tryCompare(list(), "count", data.count)
            const filter = root.page.onAir
            compare(filter.bands.map((band) => bandNames[band]), data.bands)
            compare(noMatch.visible, data.count === 0)
            if (data.count === 0)
                verify(noMatch.text.indexOf(data.typed) >= 0)
            root.page.closeSearch()
            tryCompare(list(), "count", 35)
            verify(!noMatch.visible)
        }

        // Closing the search comes back to the row at the top when it began, whole under its
        // band's heading, whatever the search showed meanwhile.
        function test_closingTheSearchComesBack() {
            const view = list()
            view.contentY = view.originY + 700
            const top = function() {
                return view.itemAt(view.width / 2, view.contentY + view.headingHeight + 1)
            }
            tryVerify(function() { return top() !== null })
            const before = top()
            const station = before.mName
            const frequency = before.mFrequency
            root.page.openSearch()
            typeText("radio")
            tryVerify(function() { return view.count < 35 })
            view.positionViewAtEnd()
            root.page.closeSearch()
            tryCompare(view, "count", 35)
            tryVerify(function() { return top() !== null })
            compare(top().mName, station)
            compare(top().mFrequency, frequency)
            compare(top().y, view.contentY + view.headingHeight)
        }

        function test_bandBarJumps_data() {
            return [
                { tag: "25 m", band: "25 m", index: 6 },
                { tag: "41 m", band: "41 m", index: 8 },
                { tag: "11 m", band: "11 m", index: 0 },
            ]
        }

        function test_lastBandsEndTheList() {
            // Too few rows below medium wave to bring its heading to the top: the list ends.
            const view = list()
            const label = bandEntry("MW")
            mouseClick(label, label.width / 2, label.height / 2)
            tryVerify(function() { return view.atYEnd })
            const filter = root.page.onAir
            const row = view.itemAtIndex(filter.firstRowOfBand(14))
            // Within the view, to rounding: the list's end is its last row's bottom, summed.
            verify(row && row.y >= view.contentY - 0.01
                   && row.y + row.height <= view.contentY + view.height + 0.01)
            // The band clicked is the one marked, though another band's row is at the top;
            // once the list moves, the bar follows the top again.
            const bar = findChild(root.page, "scrollbarBands")
            verify(topBand() !== "MW")
            compare(bar.currentIndex, 14)
            view.contentY -= 1
            tryVerify(function() { return bar.currentIndex !== 14 })
        }

        function test_bandBarJumps(data) {
            const bar = findChild(root.page, "scrollbarBands")
            // The bar makes its entries once the list has its rows.
            tryVerify(function() { return bandEntry(data.band) !== null })
            const label = bandEntry(data.band)
            mouseClick(label, label.width / 2, label.height / 2)
            tryVerify(function() { return topBand() === data.band }, 1000,
                      "top: " + topBand() + " y " + list().contentY)
            compare(bar.currentIndex, data.index)
        }

        function test_dimmedBandDoesNothing() {
            const view = list()
            view.positionViewAtIndex(10, ListView.Beginning)
            const before = view.contentY
            const label = bandEntry("13 m")
            mouseClick(label, label.width / 2, label.height / 2)
            compare(view.contentY, before)
            verify(!view.moving)
            // A band with rows answers the same click at once: no answer above is no answer.
            const other = bandEntry("49 m")
            mouseClick(other, other.width / 2, other.height / 2)
            verify(view.contentY !== before)
        }

        // A click on a row asks for its station's page and leaves the list as it is.
        function test_rowAsksForItsStation() {
            const view = list()
            view.positionViewAtIndex(12, ListView.Beginning)
            const place = view.contentY
            const row = view.itemAt(view.width / 3, place + view.height / 2)
            verify(row)
            mouseClick(row, row.width / 3, row.height / 2)
            compare(stationRequests.count, 1)
            compare(stationRequests.signalArguments[0][0], row.mName)
            const arrow = findChild(row, "rowArrow")
            mouseClick(arrow)
            compare(stationRequests.count, 2)
            compare(stationRequests.signalArguments[1][0], row.mName)
            compare(view.count, 35)
            compare(view.contentY, place)
            // Nothing to go back from on the list itself.
            verify(!root.page.goBack())
        }

        function test_keys() {
            const view = list()
            view.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(view.currentIndex, 0)
            keyClick(Qt.Key_Down)
            compare(view.currentIndex, 1)
            verify(view.highlightItem && view.highlightItem.visible)
            const name = root.page.onAir.stationAt(1)
            keyClick(Qt.Key_Return)
            compare(stationRequests.count, 1)
            compare(stationRequests.signalArguments[0][0], name)
            compare(view.count, 35)

            view.forceActiveFocus()
            const top = view.contentY
            keyClick(Qt.Key_PageDown)
            verify(view.contentY > top)
            keyClick(Qt.Key_End)
            tryVerify(function() { return view.atYEnd })
            keyClick(Qt.Key_Home)
            tryVerify(function() { return view.atYBeginning })
        }

        // With a receiver each row offers a Tune, a double click tunes instead of opening the
        // page, and a single click still opens it once it is no double click.
        function test_tuneFromTheList() {
            const view = list()
            const first = view.itemAtIndex(0)
            compare(findChild(first, "rowTune").visible, false)
            // Nothing listens there: the receiver's notice is the model's, not this test's.
            theStations.receiver.port = 9
            theStations.receiver.enabled = true
            view.positionViewAtIndex(3, ListView.Beginning)
            const row = view.itemAtIndex(3)
            const button = findChild(row, "rowTune")
            verify(button.visible)
            mouseClick(button)
            compare(tuneRequests.count, 1)
            compare(tuneRequests.signalArguments[0][0], row.mFrequencyKhz)

            mouseDoubleClickSequence(row, row.width / 3, row.height / 2)
            compare(tuneRequests.count, 2)
            compare(tuneRequests.signalArguments[1][0], row.mFrequencyKhz)
            verify(!findChild(row, "clickTimer").running)
            compare(stationRequests.count, 0)

            mouseClick(row, row.width / 3, row.height / 2)
            tryCompare(stationRequests, "count", 1)
            compare(stationRequests.signalArguments[0][0], row.mName)
            compare(tuneRequests.count, 2)

            // Ctrl+T: the row chosen with the keys.
            view.currentIndex = 5
            root.page.tuneCurrent()
            compare(tuneRequests.count, 3)
            compare(tuneRequests.signalArguments[2][0], root.page.onAir.frequencyAt(5))
            theStations.receiver.port = 4532
        }

        // A row's star marks its station, on every row of the station, and is kept by name.
        function test_starFromTheList() {
            const view = list()
            const row = view.itemAtIndex(3)
            const star = findChild(row, "rowStar")
            verify(star.visible)
            verify(!row.starred)
            mouseClick(star)
            verify(theStations.favourites.isStarred(row.mName))
            compare(row.starred, true)
            mouseClick(star)
            verify(!theStations.favourites.isStarred(row.mName))
            compare(row.starred, false)
            compare(stationRequests.count, 0)
        }

        // The menu's Gqrx bookmarks: the dialog opens with a place to save to, goes once
        // closed, and opens again.
        function test_bookmarksDialogOpensAndGoes() {
            for (let round = 0; round < 2; ++round) {
                mouseClick(findChild(root.page, "menuButton"))
                const menu = root.page.contextMenu
                tryCompare(menu, "opened", true)
                findChild(menu, "bookmarksItem").triggered()
                let path = null
                tryVerify(() => (path = findChild(root.page, "bookmarksPath")) !== null
                                && path.visible && path.text !== "")
                verify(path.text.endsWith(".csv"))
                keyClick(Qt.Key_Escape)
                tryVerify(() => findChild(root.page, "bookmarksPath") === null)
            }
        }
    }
}
