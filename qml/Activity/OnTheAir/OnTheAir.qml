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
    // From about 720 pixels at 100 % the rows stand in aligned columns under headings.
    readonly property bool wide: onTheAir.width >= Style.dpi * 158

    // Asks the window for one of the pages the menu offers: "stations", "settings", "about".
    signal pageRequested(string page)
    // Asks the window for a station's page.
    signal stationRequested(string name)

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
    function goBack() {
        if (onTheAir.searchOpen) {
            onTheAir.closeSearch()
            return true
        }
        return false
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
    }

    ToolButton {
        id: menuButton
        objectName: "menuButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 0
        // The header is as tall as the title and the clock need at every scale.
        height: Math.max(implicitHeight, titleColumn.implicitHeight + Style.dpi)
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

    Column {
        id: titleColumn
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: menuButton.verticalCenter

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            font.bold: true
            font.pixelSize: Style.fontSize + 1
            color: Style.accentColor
            text: qsTr("On the air")
        }

        Label {
            objectName: "utcClock"
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Style.fontSize - 1
            text: onTheAir.stations.clock.utcTime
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
            onClosed: {
                if (!pageChosen)
                    onTheAir.takeFocus()
                pageChosen = false
            }
        }
    }

    // A request made without the user failed: said once, quietly, with a retry. Made only
    // when needed, as the other parts of the page that most starts never show.
    Loader {
        id: quietLine
        objectName: "quietLine"
        anchors.top: menuButton.bottom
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

    // The search field is made when the search is first opened: few starts need it, and a
    // text field is one of the costlier controls to make.
    Loader {
        id: searchBar
        objectName: "searchBar"
        anchors.top: quietLine.bottom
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
                anchors.right: clearButton.left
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

    // The widest time a row shows, for the time column.
    TextMetrics {
        id: timeMetrics
        font.pixelSize: Style.fontSize
        text: "00:00 - 24:00"
    }

    // The columns' names, over the rows they name.
    StationRow {
        id: columnHeadings
        objectName: "columnHeadings"
        anchors.top: searchBar.bottom
        width: listView.width
        visible: onTheAir.wide
        heading: true
        wide: true
        timeWidth: timeMetrics.advanceWidth
        languageMinimum: columnHeadings.languageNatural
        rightInset: scrollbarBands.width
        mFrequency: qsTr("kHz")
        mName: qsTr("Station")
        mLanguage: qsTr("Language")
        mTargetArea: qsTr("Target")
        mTime: qsTr("Time (UTC)")
        mHomeCountry: qsTr("Country")
        mTransmitterSite: ""
        mBand: ""
        mBandIndex: -1
        mEndMinute: 0
        mAllDay: false
        mRelayCountryCode: ""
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

        anchors.top: onTheAir.wide ? columnHeadings.bottom : searchBar.bottom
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
            languageMinimum: columnHeadings.languageNatural
            onArrowReleased: (name) => onTheAir.stationRequested(name)

            // The whole row does what its arrow does; the arrow stays on top of it.
            MouseArea {
                anchors.fill: parent
                z: -1
                cursorShape: Qt.PointingHandCursor
                onClicked: onTheAir.stationRequested(row.mName)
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

    Label {
        objectName: "noMatch"
        anchors.centerIn: listView
        width: listView.width - Style.dpi * 10
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: onAirFilter.searching && listView.count === 0
        textFormat: Text.PlainText
        font.pixelSize: Style.fontSize
        text: qsTr("Nothing on the air now matches “%1”.").arg(onTheAir.searchText)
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
