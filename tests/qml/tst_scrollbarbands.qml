import QtQuick 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

Item {
    id: root

    width: 500
    height: 700

    ModelStations {
        id: stations
    }

    OnAirFilterModel {
        id: onAir
        sourceModel: stations
    }

    ScrollbarBands {
        id: bar
        width: 60
        listModel: onAir
    }

    SignalSpy {
        id: clicks
        target: bar
        signalName: "clicked"
    }

    TestCase {
        name: "ScrollbarBands"
        when: windowShown

        // The entry of a band, found by its text.
        function entry(band) {
            const found = findChildren(bar, function(item) { return item.text === band })
            return found.length > 0 ? found[0] : null
        }

        function findChildren(item, accept) {
            let found = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (accept(child))
                    found.push(child)
                found = found.concat(findChildren(child, accept))
            }
            return found
        }

        function initTestCase() {
            // All day, every day: on the air whenever the test runs. 11 m, 49 m, MW and a
            // frequency outside every band.
            scheduleFile.write(["25800;0000-2400;;DNK;World Music Radio;E;Eu;;;;",
                                "6000;0000-2400;;CUB;Radio Habana Cuba;S;CAm;;;;",
                                "1386;0000-2400;;LTU;Radio Baltic Waves;R;EEu;;;;",
                                "7780;0000-2400;;USA;Unid;;;;;;"])
            stations.includeOtherBands = false
            stations.updateModel("", false)
            compare(stations.rowCount(), 3)
        }

        function cleanupTestCase() {
            stations.includeOtherBands = false
            scheduleFile.remove()
        }

        function test_setCurrentItem_data() {
            return [
                { tag: "11 m", band: 0, index: 0 },
                { tag: "120 m", band: 13, index: 13 },
                { tag: "MW", band: 14, index: 14 },
                { tag: "LW", band: 15, index: 15 },
            ]
        }

        function test_setCurrentItem(data) {
            bar.setCurrentItem(data.band)
            compare(bar.currentIndex, data.index)
        }

        function test_unknownBandKeepsTheMark() {
            bar.setCurrentItem(14)
            bar.setCurrentItem(-1)
            compare(bar.currentIndex, 14)
            bar.setCurrentItem(99)
            compare(bar.currentIndex, 14)
        }

        function test_clickOnABandOnTheList_data() {
            return [
                { tag: "on the list", band: "49 m", bandIndex: 9, clicked: true },
                { tag: "no row in it", band: "13 m", bandIndex: 1, clicked: false },
            ]
        }

        function test_clickOnABandOnTheList(data) {
            clicks.clear()
            const label = entry(data.band)
            verify(label)
            compare(label.opacity === 1, data.clicked)
            mouseClick(label, label.width / 2, label.height / 2)
            compare(clicks.count, data.clicked ? 1 : 0)
            if (data.clicked)
                compare(clicks.signalArguments[0][0], data.bandIndex)
        }

        function test_otherComesAfterLongWaveWhileItHasRows() {
            verify(!entry("Other"))
            stations.includeOtherBands = true
            tryVerify(function() { return entry("Other") !== null })
            bar.setCurrentItem(16)
            compare(bar.currentIndex, 16)
            compare(entry("Other").opacity, 1)
            stations.includeOtherBands = false
            tryVerify(function() { return entry("Other") === null })
        }

        function test_aFrequencySearchShowsOtherToo() {
            onAir.searchText = "7780"
            tryVerify(function() { return entry("Other") !== null })
            compare(onAir.rowCount(), 1)
            onAir.searchText = ""
            tryVerify(function() { return entry("Other") === null })
            compare(onAir.rowCount(), 3)
        }
    }
}
