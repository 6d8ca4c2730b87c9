import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.vostrel.Kelvara 1.0

// A row at phone width: what it shows of each field, and that no field crowds the others.
Item {
    id: root

    width: 360
    height: 640

    Component {
        id: rowComponent
        StationRow {
            width: root.width
            mName: "Polskie Radio"
            mFrequency: "1386"
            mFrequencyKhz: 1386
            mBand: "MW"
            mLanguage: "Polish"
            mTargetArea: "Belarus"
            mHomeCountry: "Poland"
            mTransmitterSite: "relayed from Viesintos, Lithuania"
            mTime: "15:00 - 17:00"
            mBandIndex: 14
            mStartMinute: 15 * 60
            mEndMinute: 17 * 60
            mAllDay: false
            mRelayCountryCode: "LTU"
            mCourse: ""
            mLimits: ""
        }
    }

    // Stands for the list's page while another page lies over it.
    Item {
        id: hiddenPage
        width: root.width
        height: root.height
    }

    TestCase {
        name: "StationRow"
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

        function test_origin_data() {
            return [
                { tag: "relayed", country: "Poland", site: "relayed from Viesintos, Lithuania",
                  relay: "LTU", text: "Poland, relayed from Viesintos, Lithuania" },
                { tag: "relayed, site unknown", country: "Poland", site: "relayed from Lithuania",
                  relay: "LTU", text: "Poland, relayed from Lithuania" },
                // A site at home names the country already.
                { tag: "own site", country: "Germany", site: "Nauen, Germany", relay: "",
                  text: "Nauen, Germany" },
                { tag: "no site", country: "Brazil", site: "", relay: "", text: "Brazil" },
                { tag: "relayed, no country", country: "", site: "relayed from Cyprus",
                  relay: "CYP", text: "relayed from Cyprus" },
                { tag: "nothing", country: "", site: "", relay: "", text: "" },
                { tag: "days and dates", country: "Poland", site: "relayed from Lithuania (v)",
                  relay: "LTU", limits: "Sa Su \u00b7 until 30 Dec",
                  text: "Poland, relayed from Lithuania (v) \u00b7 Sa Su \u00b7 until 30 Dec" },
                { tag: "days alone", country: "", site: "", relay: "", limits: "Mo\u2013Fr",
                  text: "Mo\u2013Fr" },
            ]
        }

        function test_origin(data) {
            var row = createTemporaryObject(rowComponent, root,
                                            { mHomeCountry: data.country,
                                              mTransmitterSite: data.site,
                                              mRelayCountryCode: data.relay,
                                              mLimits: data.limits || "" })
            var origin = findNamed(row, "rowOrigin")
            verify(origin)
            compare(origin.text, data.text)
            compare(origin.visible, data.text !== "")
        }

        function test_until_data() {
            return [
                { tag: "ends in the day", end: 17 * 60, allDay: false, text: "until 17:00" },
                { tag: "ends at midnight", end: 24 * 60, allDay: false, text: "until 24:00" },
                { tag: "early morning", end: 5, allDay: false, text: "until 00:05" },
                { tag: "all day", end: 24 * 60, allDay: true, text: "all day" },
            ]
        }

        function test_until(data) {
            var row = createTemporaryObject(rowComponent, root,
                                            { mEndMinute: data.end, mAllDay: data.allDay })
            compare(findNamed(row, "rowUntil").text, data.text)
        }

        // Hidden under another page, every part reports itself invisible; the row must keep its
        // height all the same, or the list comes back at another place.
        function test_keepsItsHeightWhileHidden() {
            var row = createTemporaryObject(rowComponent, hiddenPage)
            var shown = row.height
            verify(findNamed(row, "rowUntil").visible)
            hiddenPage.visible = false
            compare(row.height, shown)
            hiddenPage.visible = true
            compare(row.height, shown)
        }

        function test_emptyFieldsTakeNoLine() {
            var full = createTemporaryObject(rowComponent, root)
            var bare = createTemporaryObject(rowComponent, root,
                                             { mLanguage: "", mTargetArea: "", mHomeCountry: "",
                                               mTransmitterSite: "" })
            verify(bare.height < full.height)
            verify(bare.height > 0)
        }

        function test_longFieldsStayInTheRow() {
            var row = createTemporaryObject(rowComponent, root,
                                            { mTargetArea: "Oceania (Australia, New Zealand, "
                                                           + "Pacific Ocean)",
                                              mHomeCountry: "Saint Vincent and the Grenadines",
                                              mTransmitterSite: "relayed from Saint Helena, "
                                                                + "Ascension and Tristan da Cunha (x)",
                                              mRelayCountryCode: "SHN" })
            var origin = findNamed(row, "rowOrigin")
            // The origin is read whole, over as many lines as it needs; the row grows to them.
            compare(origin.text, "Saint Vincent and the Grenadines, relayed from Saint Helena, "
                                 + "Ascension and Tristan da Cunha (x)")
            verify(origin.lineCount >= 2)
            verify(!origin.truncated)
            var topLeft = origin.mapToItem(row, 0, 0)
            verify(topLeft.x + origin.width <= row.width)
            verify(topLeft.y + origin.height <= row.height)
        }
    }
}
