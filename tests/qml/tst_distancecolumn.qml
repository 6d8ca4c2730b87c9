import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

// The wide list's distance column: shown with a place set, and its heading sorting the rows
// by distance within each band, and back.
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
        name: "DistanceColumn"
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
            // In 31 m, from the top: A'Seela (Oman), a site not in the list, and Nauen,
            // nearest to Berlin. All day, every day.
            scheduleFile.write(["9410;0000-2400;;G;BBC;E;WAf;/OMA-a;0;;",
                                "9405;0000-2400;;VTN;Voice of Vietnam;E;SEA;pd;1;;",
                                "9400;0000-2400;;D;Studio 52;D;Eu;n;0;;",
                                "6000;0000-2400;;CUB;Radio Habana Cuba;S;CAm;;;;"])
        }

        function cleanupTestCase() {
            schedule.place.setText("")
            scheduleFile.remove()
        }

        function openPage() {
            var page = createTemporaryObject(pageComponent, root, { width: root.width })
            var list = findNamed(page, "listViewOnAir")
            tryCompare(list, "count", 4)
            list.forceLayout()
            return page
        }

        function stations(page) {
            var list = findNamed(page, "listViewOnAir")
            var names = []
            for (var i = 0; i < list.count; ++i)
                names.push(page.onAir.stationAt(i))
            return names.join(", ")
        }

        function test_noPlaceNoColumn() {
            schedule.place.setText("")
            var page = openPage()
            var heading = findNamed(findNamed(page, "columnHeadings"), "rowCourse")
            verify(!heading.visible)
            compare(page.courseWidth, 0)
        }

        function test_headingSortsWithinTheBand() {
            verify(schedule.place.setText("JO62qm"))
            var page = openPage()
            var headings = findNamed(page, "columnHeadings")
            var heading = findNamed(headings, "rowCourse")
            verify(heading.visible)
            compare(heading.text, "Distance")
            var list = findNamed(page, "listViewOnAir")
            // In the user's locale's digits: "5,188", "5.188" or "5188".
            verify(/^5[,.\u00a0]?188 km, 113° SE$/.test(
                       findNamed(list.itemAtIndex(0), "rowCourse").text))
            compare(stations(page), "BBC, Voice of Vietnam, Studio 52, Radio Habana Cuba")

            mouseClick(findNamed(headings, "courseHeading"))
            verify(page.onAir.byDistance)
            compare(heading.text, "Distance ▴")
            // Nearest first; the unknown site last; the band of 49 m stays where it is.
            compare(stations(page), "Studio 52, BBC, Voice of Vietnam, Radio Habana Cuba")

            mouseClick(findNamed(headings, "courseHeading"))
            verify(!page.onAir.byDistance)
            compare(heading.text, "Distance")
            compare(stations(page), "BBC, Voice of Vietnam, Studio 52, Radio Habana Cuba")
        }
    }
}
