import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.settings 1.0
import com.vostrel.Kelvara 1.0

// The transmissions on the air now, grouped by band, narrowed by the search as you type.
Item {
    id: onTheAir

    required property ModelStations stations
    property int listViewOnAirContY: 0
    // The menu is made when first opened: nothing of it is needed to show the list.
    readonly property alias contextMenu: contextMenuLoader.item
    // Whether the search is open. Kept apart from the bar's own visible, which turns false
    // while the page is hidden under another: the search must stay as it was meanwhile.
    property bool searchShown: false
    readonly property bool searchOpen: onTheAir.searchShown
    // Whether the line under the header says that the stored schedule could not be updated.
    readonly property bool quietLineShown: onTheAir.stations.schedule.quietUpdateFailed
                                           && onTheAir.stations.schedule.stored
    readonly property OnAirFilterModel onAir: onAirFilter
    // What the search field holds, and the field once made.
    property string searchText
    property TextField searchField: null
    // The line of the row at the top when the search was opened; -1 when none.
    property double searchStart: -1
    // The search finds nothing on the air at the time shown.
    readonly property bool nothingFound: onAirFilter.searching && listView.count === 0
    readonly property bool laterShown: onTheAir.nothingFound && later.count > 0
    // From about 775 pixels at 100 % the rows stand in aligned columns under headings: below
    // that the columns, beside the row's star and arrow, would break names inside words.
    readonly property bool wide: onTheAir.width >= Style.dpi * 205
    // The receiver the rows are tuned on, and whether the list follows its frequency.
    readonly property RigControl receiver: onTheAir.stations.receiver
    property bool following: false
    readonly property bool followShown: onTheAir.following && onTheAir.receiver.enabled
    // Whether the window has shown its first frame: the list makes the rows beyond its edge,
    // for a smooth first scroll, only then, so that the window shows sooner.
    property bool windowShown: true
    // The width the language column's heading asks for, which the rows keep to; set by the
    // heading while there is one.
    property real headingLanguageWidth: 0

    // Asks the window for one of the pages the menu offers: "stations", "settings", "about";
    // or "favourites", from the header.
    signal pageRequested(string page)
    // Asks the window for a station's page.
    signal stationRequested(string name)
    // Asks the window for a frequency's day, in kHz.
    signal frequencyDayRequested(real khz)
    // A Tune from a row's button, a double click or the keys, as it goes to the receiver.
    signal tuneRequested(real frequencyKhz)

    function tune(frequencyKhz) {
        onTheAir.tuneRequested(frequencyKhz)
        onTheAir.receiver.tune(frequencyKhz)
    }

    function openSearch() {
        // Where the search began, to come back to when it closes.
        if (!onTheAir.searchShown)
            onTheAir.searchStart = onAirFilter.lineAt(listView.topRow())
        searchBar.active = true
        onTheAir.searchShown = true
        onTheAir.searchField.forceActiveFocus()
        onTheAir.searchField.selectAll()
    }

    // The search opened with the text in it, as if typed.
    function search(text) {
        onTheAir.openSearch()
        onTheAir.searchField.text = text
    }

    function closeSearch() {
        if (onTheAir.searchField)
            onTheAir.searchField.text = ""
        onTheAir.searchShown = false
        // Back at the row that was at the top when the search began, whole under its heading.
        const row = onAirFilter.rowOfLine(onTheAir.searchStart)
        if (row >= 0)
            listView.showRow(row)
        onTheAir.searchStart = -1
        listView.forceActiveFocus()
    }

    // One step back: the search closes. False when there is no step back on this page.
    // The list's row of the row picked with the keys, for the map; -1 for none.
    function currentSourceRow() {
        return listView.currentIndex >= 0 ? onAirFilter.sourceRowAt(listView.currentIndex) : -1
    }

    function goBack() {
        if (onTheAir.searchOpen) {
            onTheAir.closeSearch()
            return true
        }
        return false
    }

    // Opens the picker of the time shown.
    function openTimePicker() {
        timePickerLoader.active = true
        const picker = timePickerLoader.item
        picker.open()
    }

    // Tunes the receiver to the row chosen with the keys, or else to the first row.
    function tuneCurrent() {
        const row = Math.max(0, listView.currentIndex)
        if (row < listView.count)
            onTheAir.tune(onAirFilter.frequencyAt(row))
    }

    function setFollowing(follow) {
        onTheAir.following = follow
        if (follow)
            onTheAir.receiver.connectReceiver()
    }

    // The list has the keys again, as when the page is shown again.
    function takeFocus() {
        listView.forceActiveFocus()
    }

    Settings {
        property alias listViewOnAirContY: onTheAir.listViewOnAirContY
    }

    OnAirFilterModel {
        id: onAirFilter
        sourceModel: onTheAir.stations
        searchText: onTheAir.searchShown ? onTheAir.searchText : ""
        searchOpen: onTheAir.searchShown
        followed: onTheAir.followShown ? onTheAir.receiver : null
    }

    ToolButton {
        id: menuButton
        objectName: "menuButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 0
        // The header is as tall as the title and the clock need at every scale.
        height: titleColumn.below ? implicitHeight
                                  : Math.max(implicitHeight, titleColumn.implicitHeight + Style.dpi)
        icon.width: Style.iconSize
        icon.height: Style.iconSize
        onReleased: {
            contextMenuLoader.active = true
            onTheAir.contextMenu.x = onTheAir.width
            onTheAir.contextMenu.y = 0
            onTheAir.contextMenu.open()
        }
        Accessible.name: qsTr("Menu")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Menu")
        Component.onCompleted: {
            icon.source = Qt.platform.os === "android" ? "qrc:/res/icons/menu_android.svg"
                                                       : "qrc:/res/icons/menu_ios.svg"
        }
    }

    ToolButton {
        id: searchButton
        objectName: "searchButton"
        anchors.right: menuButton.left
        anchors.top: parent.top
        icon.source: "qrc:/res/icons/search.svg"
        icon.width: Style.iconSize
        icon.height: Style.iconSize
        checkable: true
        checked: onTheAir.searchOpen
        onToggled: checked ? onTheAir.openSearch() : onTheAir.closeSearch()
        Accessible.name: qsTr("Search")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Search by station, language, country or frequency (Ctrl+F)")
    }

    // The starred stations' page.
    ToolButton {
        id: favouritesButton
        objectName: "favouritesButton"
        anchors.right: searchButton.left
        anchors.top: parent.top
        icon.source: "qrc:/res/icons/star.svg"
        icon.width: Style.iconSize
        icon.height: Style.iconSize
        onClicked: onTheAir.pageRequested("favourites")
        Accessible.name: qsTr("Favourites")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Favourites: what of your starred stations is on the air and comes next")
    }

    // Follow: the list narrows to what the receiver is tuned to.
    ToolButton {
        id: followButton
        objectName: "followButton"
        anchors.left: parent.left
        anchors.top: parent.top
        visible: onTheAir.receiver.enabled
        icon.source: "qrc:/res/icons/tune.svg"
        icon.width: Style.iconSize
        icon.height: Style.iconSize
        checkable: true
        checked: onTheAir.followShown
        onToggled: onTheAir.setFollowing(followButton.checked)
        Accessible.name: qsTr("Follow the receiver")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Follow the receiver: show what is on the air where it is tuned")
    }

    // Centred, unless the buttons would cover it: then it keeps to the room between them, and
    // the title wraps between words where even that is too narrow. Where a word or the time
    // would not fit there at all, the title and the time go under the buttons.
    Column {
        id: titleColumn

        readonly property real leftEdge: followButton.visible ? followButton.width : 0
        readonly property real besideRoom: favouritesButton.x - titleColumn.leftEdge
        readonly property bool below: {
            // The metrics' height ties this to their font, as the calls do not.
            const words = String(titleLabel.text).split(/\s+/)
            return titleMetrics.height > 0
                && (words.some((word) => titleMetrics.advanceWidth(word) > titleColumn.besideRoom)
                    || utcClock.implicitWidth > titleColumn.besideRoom)
        }
        readonly property real room: titleColumn.below ? onTheAir.width : titleColumn.besideRoom

        x: titleColumn.below
           ? (onTheAir.width - titleColumn.width) / 2
           : Math.max(titleColumn.leftEdge, Math.min((onTheAir.width - titleColumn.width) / 2,
                                                     favouritesButton.x - titleColumn.width))
        y: titleColumn.below ? menuButton.height
                             : menuButton.y + (menuButton.height - titleColumn.height) / 2

        FontMetrics {
            id: titleMetrics
            font: titleLabel.font
        }

        Label {
            id: titleLabel
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, titleColumn.room)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.bold: true
            font.pixelSize: Style.fontSize + 1
            color: Style.accentColor
            text: qsTr("On the air")
        }

        // The time shown, and the way to choose another.
        ToolButton {
            id: utcClock
            objectName: "utcClock"
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 0
            bottomPadding: 0
            topInset: 0
            bottomInset: 0
            font.pixelSize: Style.fontSize - 1
            font.bold: !onTheAir.stations.clock.live
            text: onTheAir.stations.clock.utcTime
            onClicked: onTheAir.openTimePicker()
            Accessible.name: qsTr("Choose the time shown")
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("Choose the time shown (Ctrl+Left, Ctrl+Right: 15 min; Ctrl+Up, "
                               + "Ctrl+Down: 1 h; Ctrl+Home: now)")
        }

        // The same time on the listener's own clock, when they asked for it.
        Label {
            objectName: "localClock"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: onTheAir.stations.clock.showLocal
            font.pixelSize: Style.fontSize - 2
            color: Style.secondaryColor
            textFormat: Text.PlainText
            text: onTheAir.stations.clock.localTime
        }

        // While connected, the receiver's frequency, read once a second.
        Label {
            objectName: "receiverFrequency"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: onTheAir.followShown || onTheAir.receiver.frequencyText !== ""
            font.pixelSize: Style.fontSize - 1
            font.bold: onTheAir.followShown
            color: onTheAir.followShown ? Style.accentColor : Style.foregroundColor
            textFormat: Text.PlainText
            text: onTheAir.receiver.frequencyText === ""
                  ? qsTr("Receiver not connected")
                  : onTheAir.followShown
                    ? qsTr("Following %1").arg(onTheAir.receiver.frequencyText)
                    : qsTr("Receiver: %1").arg(onTheAir.receiver.frequencyText)
        }
    }

    // The picker is made when first opened: few starts need it, and its fields and buttons
    // cost a sixth of the list's first frame.
    Loader {
        id: timePickerLoader
        active: false
        sourceComponent: TimePicker {
            id: timePicker
            objectName: "timePicker"
            clock: onTheAir.stations.clock
            x: Math.round((onTheAir.width - timePicker.width) / 2)
            y: titleColumn.below ? titleColumn.y + titleColumn.height : menuButton.height
        }
    }

    Loader {
        id: contextMenuLoader
        active: false
        sourceComponent: ContextMenu {
            stations: onTheAir.stations
            // Closed without a page chosen: the list has the keys again.
            property bool pageChosen: false
            onPageRequested: (page) => {
                pageChosen = true
                onTheAir.pageRequested(page)
            }
            onBookmarksRequested: {
                pageChosen = true
                bookmarksLoader.setSource("qrc:/qml/Activity/OnTheAir/BookmarksSave",
                                          { "list": onAirFilter, "visible": true })
            }
            onClosed: {
                if (!pageChosen)
                    onTheAir.takeFocus()
                pageChosen = false
            }
        }
    }

    // Made when asked for, open from the start, and let go once closed. Its document is read
    // only then: it brings a module of layouts that nothing else at start needs.
    Loader {
        id: bookmarksLoader
        Connections {
            target: bookmarksLoader.item
            function onClosed() {
                bookmarksLoader.source = ""
                onTheAir.takeFocus()
            }
        }
    }

    // A request made without the user failed: said once, quietly, with a retry. Made only
    // when needed, as the other parts of the page that most starts never show.
    Loader {
        id: quietLine
        objectName: "quietLine"
        y: titleColumn.below ? titleColumn.y + titleColumn.height : menuButton.height
        anchors.left: parent.left
        anchors.right: parent.right
        visible: onTheAir.quietLineShown
        active: onTheAir.quietLineShown
        height: onTheAir.quietLineShown ? quietLine.implicitHeight : 0
        sourceComponent: Rectangle {
            implicitHeight: Math.max(quietText.implicitHeight, retryButton.implicitHeight)
            color: Style.headingBackgroundColor

            Label {
                id: quietText
                objectName: "quietText"
                anchors.left: parent.left
                anchors.leftMargin: Style.dpi * 3
                anchors.right: retryButton.left
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: Style.fontSize - 1
                text: onTheAir.stations.schedule.season !== ""
                      ? qsTr("Schedule %1 \u2014 couldn't update, showing the stored one")
                        .arg(onTheAir.stations.schedule.season)
                      : qsTr("Couldn't update the schedule, showing the stored one")
            }

            Button {
                id: retryButton
                objectName: "retryButton"
                anchors.right: parent.right
                anchors.rightMargin: Style.dpi
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                enabled: !onTheAir.stations.schedule.updating
                text: qsTr("Retry")
                onClicked: onTheAir.stations.schedule.retry()
            }
        }
    }

    TimeBadge {
        id: timeBadge
        anchors.top: quietLine.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        clock: onTheAir.stations.clock
    }

    // The search field is made when the search is first opened: few starts need it, and a
    // text field is one of the costlier controls to make.
    Loader {
        id: searchBar
        objectName: "searchBar"
        anchors.top: timeBadge.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: onTheAir.searchShown ? searchBar.implicitHeight : 0
        active: false
        visible: onTheAir.searchShown
        sourceComponent: Item {
            implicitHeight: searchField.implicitHeight

            TextField {
                id: searchField
                objectName: "searchField"
                anchors.left: parent.left
                anchors.right: dayButton.visible ? dayButton.left : clearButton.left
                anchors.leftMargin: Style.dpi * 3
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Style.fontSize
                // The hint names what can be searched for when it fits, whole. The metrics'
                // height ties the choice to their font, which the method call does not.
                placeholderText: searchMetrics.height > 0
                                 && searchMetrics.advanceWidth(searchField.hint)
                                 < searchField.width - searchField.leftPadding
                                   - searchField.rightPadding - Style.dpi
                                 ? searchField.hint : qsTr("Search")
                inputMethodHints: Qt.ImhNoPredictiveText
                selectByMouse: true
                Accessible.name: qsTr("Search")
                Keys.onDownPressed: listView.forceActiveFocus()
                Keys.onReturnPressed: listView.forceActiveFocus()
                Keys.onEnterPressed: listView.forceActiveFocus()
                onTextChanged: onTheAir.searchText = searchField.text
                Component.onCompleted: onTheAir.searchField = searchField

                readonly property string hint: qsTr("Station, language, country, or kHz / MHz")

                FontMetrics {
                    id: searchMetrics
                    font: searchField.font
                }
            }

            // A frequency typed: the day of everything sent on it.
            Button {
                id: dayButton
                objectName: "frequencyDayButton"
                anchors.right: clearButton.left
                anchors.verticalCenter: parent.verticalCenter
                visible: onAirFilter.searchedFrequency > 0
                flat: true
                font.pixelSize: Style.fontSize - 1
                font.capitalization: Font.MixedCase
                text: qsTr("Its day")
                onClicked: onTheAir.frequencyDayRequested(onAirFilter.searchedFrequency)
                Accessible.name: qsTr("The day on %1 kHz").arg(onAirFilter.searchedFrequency)
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Every transmission within 5 kHz of %1 kHz over the day")
                              .arg(onAirFilter.searchedFrequency)
            }

            ToolButton {
                id: clearButton
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon.source: "qrc:/res/icons/close.svg"
                icon.width: Style.iconSize
                icon.height: Style.iconSize
                onClicked: onTheAir.closeSearch()
                Accessible.name: qsTr("Close the search")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Close the search (Esc)")
            }
        }
    }

    FontMetrics {
        id: headingMetrics
        font.bold: true
        font.pixelSize: Style.fontSize
    }

    // The widest course a row shows, for its column; none without a place.
    TextMetrics {
        id: courseMetrics
        font.pixelSize: Style.fontSize
        text: "20,004 km, 360° NW"
    }
    readonly property real courseWidth: onTheAir.stations.place.known
                                        ? courseMetrics.advanceWidth : 0

    // The widest time a row shows, for the time column: with local time, the local line
    // under it, measured on a window of the day with room for a weekday before it (the
    // zone's, so that a half-hour zone's minutes and the translation's word count).
    TextMetrics {
        id: timeMetrics
        font.pixelSize: Style.fontSize
        text: onTheAir.stations.clock.showLocal
              ? onTheAir.stations.clock.localWindowOnDay(0, 23 * 60 + 59, 0, 0)
                + Qt.locale().dayName(3, Locale.ShortFormat) + " "
              : "00:00 - 24:00"
    }

    // The columns' names, over the rows they name; made only for the wide list.
    Loader {
        id: columnHeadingsLoader
        anchors.top: searchBar.bottom
        width: listView.width
        active: onTheAir.wide
        sourceComponent: StationRow {
            id: columnHeadings
            objectName: "columnHeadings"
            width: listView.width
            heading: true
            wide: true
            timeWidth: timeMetrics.advanceWidth
            languageMinimum: columnHeadings.languageNatural
            rightInset: scrollbarBands.width
            // The rows' room for their buttons, so that the columns line up.
            showTune: onTheAir.receiver.enabled
            showStar: true
            mFrequency: qsTr("kHz")
            mFrequencyKhz: 0
            mName: qsTr("Station")
            mLanguage: qsTr("Language")
            mTargetArea: qsTr("Target")
            mTime: qsTr("Time (UTC)")
            mHomeCountry: qsTr("Country")
            mTransmitterSite: ""
            mBand: ""
            mBandIndex: -1
            mStartMinute: 0
            mEndMinute: 0
            mAllDay: false
            mRelayCountryCode: ""
            mCourse: onTheAir.stations.place.known ? qsTr("Distance") : ""
            courseWidth: onTheAir.courseWidth
            sortedByDistance: onAirFilter.byDistance
            onCourseHeadingClicked: onAirFilter.byDistance = !onAirFilter.byDistance
            mLimits: ""
            onLanguageNaturalChanged: onTheAir.headingLanguageWidth = columnHeadings.languageNatural
            Component.onCompleted: onTheAir.headingLanguageWidth = columnHeadings.languageNatural
            Component.onDestruction: onTheAir.headingLanguageWidth = 0
        }
    }

    ListView {
        id: listView
        objectName: "listViewOnAir"

        // How tall a band's heading stands above its first row.
        readonly property real headingHeight: headingMetrics.height
        // The band last clicked on the bar, and where the list stood after the jump: a band
        // near the end cannot come to the top, and stays marked until the list moves.
        property int clickedBand: -1
        property real clickedAt: 0
        // The heading of the band scrolled to the top of the list, and the row below it.
        function showBand(band) {
            const row = onAirFilter.firstRowOfBand(band)
            if (row < 0)
                return
            listView.showRow(row)
            listView.clickedBand = band
            listView.clickedAt = listView.contentY
            scrollbarBands.setCurrentItem(band)
        }

        // The row at the top of the list, just under the pinned heading, and under it.
        function showRow(row) {
            listView.positionViewAtIndex(row, ListView.Beginning)
            const first = listView.itemAtIndex(row)
            if (first)
                listView.scrollBy(first.y - listView.headingHeight - listView.contentY)
        }

        // The row just under the pinned heading, or -1.
        function topRow() {
            return listView.indexAt(listView.contentX + listView.width / 2,
                                    listView.contentY + listView.headingHeight + 1)
        }

        // The band of the row at the top, just under the pinned heading.
        function markTopBand() {
            if (listView.clickedBand >= 0 && listView.contentY === listView.clickedAt) {
                scrollbarBands.setCurrentItem(listView.clickedBand)
                return
            }
            listView.clickedBand = -1
            const item = listView.itemAt(listView.contentX + listView.width / 2,
                                         listView.contentY + listView.headingHeight + 1)
            if (item && item.bandIndex !== undefined)
                scrollbarBands.setCurrentItem(item.bandIndex)
            else if (listView.count === 0)
                scrollbarBands.currentIndex = -1
        }

        function scrollBy(distance) {
            const top = listView.originY
            const bottom = Math.max(top, listView.originY + listView.contentHeight - listView.height)
            listView.contentY = Math.min(bottom, Math.max(top, listView.contentY + distance))
        }

        // Rows of many heights: the list knows its true end only once the last ones are made.
        function toEnd() {
            listView.positionViewAtEnd()
            listView.forceLayout()
            listView.positionViewAtEnd()
        }

        function openCurrent() {
            if (listView.currentIndex >= 0)
                onTheAir.stationRequested(onAirFilter.stationAt(listView.currentIndex))
        }

        anchors.top: onTheAir.wide ? columnHeadingsLoader.bottom : searchBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: onAirFilter
        clip: true
        spacing: 0
        focus: true
        keyNavigationEnabled: true
        currentIndex: -1
        highlightMoveDuration: 0
        // The framework's own margin, in pixels.
        cacheBuffer: onTheAir.windowShown ? 320 : 0
        highlightResizeDuration: 0
        highlight: Rectangle {
            color: Style.accentColor
            opacity: 0.15
        }

        section.property: "mBand"
        section.criteria: ViewSection.FullString
        section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
        section.delegate: BandSection {
            width: listView.width
        }

        delegate: StationRow {
            id: row

            width: listView.width
            rightInset: scrollbarBands.width
            wide: onTheAir.wide
            timeWidth: timeMetrics.advanceWidth
            clock: onTheAir.stations.clock
            courseWidth: onTheAir.courseWidth
            showTune: onTheAir.receiver.enabled
            showStar: true
            starred: onTheAir.stations.favourites.isStarred(row.mName,
                                                             onTheAir.stations.favourites.stations)
            onStarToggled: (name) => onTheAir.stations.favourites.toggle(name)
            languageMinimum: onTheAir.headingLanguageWidth
            onArrowReleased: (name) => onTheAir.stationRequested(name)
            onTuneRequested: (frequencyKhz) => onTheAir.tune(frequencyKhz)

            // The whole row does what its arrow does; the arrow stays on top of it. With a
            // receiver a double click tunes, so a click opens the page once it is no double.
            MouseArea {
                anchors.fill: parent
                z: -1
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (!onTheAir.receiver.enabled)
                        onTheAir.stationRequested(row.mName)
                    else
                        clickTimer.restart()
                }
                onDoubleClicked: {
                    clickTimer.stop()
                    if (onTheAir.receiver.enabled)
                        onTheAir.tune(row.mFrequencyKhz)
                }
            }

            Timer {
                id: clickTimer
                objectName: "clickTimer"
                interval: Qt.styleHints.mouseDoubleClickInterval
                onTriggered: onTheAir.stationRequested(row.mName)
            }
        }

        Keys.onReturnPressed: listView.openCurrent()
        Keys.onEnterPressed: listView.openCurrent()
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_PageDown)
                listView.scrollBy(listView.height * 0.9)
            else if (event.key === Qt.Key_PageUp)
                listView.scrollBy(-listView.height * 0.9)
            else if (event.key === Qt.Key_Home)
                listView.positionViewAtBeginning()
            else if (event.key === Qt.Key_End)
                listView.toEnd()
            else
                return
            event.accepted = true
        }

        onContentYChanged: listView.markTopBand()
        // New rows move under the top without any scrolling.
        onContentHeightChanged: listView.markTopBand()

        ScrollbarBands {
            id: scrollbarBands
            objectName: "scrollbarBands"
            parent: listView
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            compact: listView.width < Style.dpi * 60
            width: scrollbarBands.compact ? implicitWidth : Math.max(Style.dpi * 10, implicitWidth)
            // No bands to go to without a schedule.
            visible: onTheAir.stations.schedule.stored
            listModel: onAirFilter
            onClicked: (band) => listView.showBand(band)
        }

        Component.onCompleted: listView.contentY = onTheAir.listViewOnAirContY
        Component.onDestruction: onTheAir.listViewOnAirContY = listView.contentY
    }

    // What the search finds that begins within 24 hours, read only while nothing is on.
    LaterModel {
        id: later
        clock: onTheAir.stations.clock
        searchText: onAirFilter.searchText
        includeOtherBands: onTheAir.stations.includeOtherBands
        active: onTheAir.nothingFound
        // The first word searched then finds the texts folded, and the first frame waits not.
        prepareAhead: onTheAir.windowShown
    }

    Connections {
        target: onTheAir.stations
        function onRebuilt() {
            later.reload()
        }
    }

    // Nothing on the air matches: what begins later, when anything does.
    ListView {
        id: laterList
        objectName: "laterList"
        anchors.top: noMatch.bottom
        anchors.left: listView.left
        anchors.right: listView.right
        anchors.rightMargin: scrollbarBands.width
        anchors.bottom: listView.bottom
        visible: onTheAir.laterShown
        clip: true
        model: later
        header: Label {
            width: laterList.width
            topPadding: Style.dpi * 3
            bottomPadding: Style.dpi
            leftPadding: Style.dpi * 3
            font.pixelSize: Style.fontSize + 1
            font.bold: true
            color: Style.accentColor
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTr("Later")
        }
        delegate: LaterRow {
            width: laterList.width
            clock: onTheAir.stations.clock
            onStationRequested: (name) => onTheAir.stationRequested(name)
        }
    }

    // Above what comes later, or alone in the middle.
    Label {
        id: noMatch
        objectName: "noMatch"
        y: onTheAir.laterShown ? listView.y + Style.dpi * 3
                               : listView.y + (listView.height - noMatch.height) / 2
        anchors.horizontalCenter: listView.horizontalCenter
        width: listView.width - Style.dpi * 10
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: onTheAir.nothingFound || (onTheAir.followShown && listView.count === 0)
        textFormat: Text.PlainText
        font.pixelSize: Style.fontSize
        text: !onAirFilter.searching
              ? qsTr("Nothing on the air now within 5 kHz of %1.")
                .arg(onTheAir.receiver.frequencyText)
              : onTheAir.stations.clock.live
                ? qsTr("Nothing on the air now matches “%1”.").arg(onTheAir.searchText)
                : qsTr("Nothing on the air at %1 matches “%2”.")
                  .arg(onTheAir.stations.clock.utcTime).arg(onTheAir.searchText)
    }

    // Without a schedule the page says what it needs and offers to fetch it.
    Loader {
        id: firstStart
        objectName: "firstStart"
        anchors.centerIn: listView
        width: listView.width - Style.dpi * 10
        visible: !onTheAir.stations.schedule.stored
        active: firstStart.visible
        sourceComponent: Column {
            spacing: Style.dpi * 3

            Label {
                width: firstStart.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: Style.fontSize
                text: qsTr("Kelvara lists what is on the air from the EiBi shortwave schedule, "
                           + "which it keeps on this computer. There is no schedule here yet.")
            }

            Button {
                objectName: "downloadButton"
                anchors.horizontalCenter: parent.horizontalCenter
                highlighted: true
                enabled: !onTheAir.stations.schedule.updating
                text: qsTr("Download schedule")
                onClicked: onTheAir.stations.updateDatabase()
            }
        }
    }

    // A first schedule is fetched by the application at start; the page only reads one.
    Component.onCompleted: {
        if (onTheAir.stations.existDatabase())
            onTheAir.stations.updateModel()
    }
}
