import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// One station's page: its day at a glance, and below it the day's transmissions in time order,
// those on the air marked and the next one called out. It reads the station's own days and
// leaves the list of what is on the air as it was.
Item {
    id: onStation

    required property ModelStations stations
    // The station's name, the page's title.
    property string station
    // A frequency in kHz instead: the page is then the frequency's day, of every station.
    property real frequencyKhz: 0
    readonly property alias transmissions: pageModel

    signal backRequested()
    // Asks for the world map with this site chosen, as the map numbers the sites.
    signal mapRequested(int site)

    // Tunes the receiver to what is on the air, or else to what comes next.
    function tuneCurrent() {
        const frequency = pageModel.tuneFrequency()
        if (frequency > 0)
            onStation.stations.receiver.tune(frequency)
    }

    // The site the map shows from this page, as Ctrl+M asks: that of the transmission a Tune
    // tunes to; -1 for none.
    function currentSite() {
        return pageModel.mapSite()
    }

    // A new schedule, or the same read again, is the page's as well.
    Connections {
        target: onStation.stations
        function onRebuilt() {
            pageModel.reload()
        }
    }

    PageHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: onStation.frequencyKhz > 0 ? qsTr("%1 kHz, its day").arg(onStation.frequencyKhz)
                                          : onStation.station
        onBackRequested: onStation.backRequested()

        ToolButton {
            id: star
            objectName: "stationStar"

            readonly property bool starred: onStation.stations.favourites.isStarred(
                onStation.station, onStation.stations.favourites.stations)

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            // A frequency's day is of many stations: there is none to star.
            visible: onStation.frequencyKhz <= 0
            icon.source: star.starred ? "qrc:/res/icons/star_filled.svg"
                                      : "qrc:/res/icons/star.svg"
            icon.width: Style.iconSize
            icon.height: Style.iconSize
            icon.color: star.starred ? Style.accentColor : Style.foregroundColor
            onReleased: onStation.stations.favourites.toggle(onStation.station)
            Accessible.name: star.starred ? qsTr("Remove from favourites")
                                          : qsTr("Add to favourites")
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: star.Accessible.name
        }
    }

    // The page follows the list's time, a chosen one too.
    TimeBadge {
        id: timeBadge
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        clock: onStation.stations.clock
    }

    // What the page has to say first: why it shows another day, and what comes next.
    Column {
        id: status
        anchors.top: timeBadge.bottom
        x: Style.dpi * 2
        width: parent.width - Style.dpi * 4
        bottomPadding: Style.dpi

        Label {
            objectName: "pageNotice"
            width: status.width
            visible: pageModel.notice !== ""
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
            text: pageModel.notice
        }

        Label {
            objectName: "nextText"
            width: status.width
            visible: pageModel.nextText !== ""
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
            font.bold: true
            color: Style.accentColor
            text: pageModel.nextText
        }

        Button {
            id: saveCalendarButton
            objectName: "saveCalendarButton"
            visible: onStation.frequencyKhz <= 0
            flat: true
            font.pixelSize: Style.fontSize
            // The whole words where they fit, else the shorter ones, never past the page.
            text: saveMetrics.advanceWidth + saveCalendarButton.leftPadding
                  + saveCalendarButton.rightPadding <= status.width
                  ? saveMetrics.text : qsTr("Calendar…")
            onClicked: calendarSave.open()
        }
    }

    TextMetrics {
        id: saveMetrics
        font: saveCalendarButton.font
        text: qsTr("Save week as calendar…")
    }

    CalendarSave {
        id: calendarSave
        station: onStation.station
        clock: onStation.stations.clock
    }

    // The widest time a row shows, for the time column.
    TextMetrics {
        id: timeMetrics
        font.pixelSize: Style.fontSize
        font.bold: true
        text: "00:00 - 24:00"
    }

    ListView {
        id: listView
        objectName: "listViewStation"

        // A page's keys move by a screen, within the page.
        function scrollBy(distance) {
            const top = listView.originY
            const end = Math.max(top, top + listView.contentHeight - listView.height)
            listView.contentY = Math.min(end, Math.max(top, listView.contentY + distance))
        }

        anchors.top: status.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: pageModel
        clip: true
        spacing: 0
        focus: true
        // The page opens at its top, on the day: no row is current to be scrolled to.
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds

        header: StationDay {
            width: listView.width
            transmissions: pageModel
            view: listView
        }

        delegate: StationTransmission {
            id: stationRow
            width: listView.width
            showsName: onStation.frequencyKhz > 0
            timeWidth: timeMetrics.advanceWidth
            clock: onStation.stations.clock
            daysAhead: pageModel.daysAhead
            // From about 720 pixels at 100 %, as the list's rows.
            wide: listView.width >= Style.dpi * 158
            showTune: onStation.stations.receiver.enabled
            onTuneRequested: (frequencyKhz) => onStation.stations.receiver.tune(frequencyKhz)
            onMapRequested: (site) => onStation.mapRequested(site)
            showRemind: true
            reminderMinutes: onStation.stations.reminders.minutesBefore
            reminded: onStation.stations.reminders.hasTransmission(
                          stationRow.name, stationRow.frequencyKhz, stationRow.time,
                          onStation.stations.reminders.transmissions)
            onRemindRequested: onStation.stations.reminders.toggleTransmission(
                                   stationRow.name, stationRow.frequencyKhz,
                                   stationRow.time)
        }

        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_PageDown)
                listView.scrollBy(listView.height * 0.9)
            else if (event.key === Qt.Key_PageUp)
                listView.scrollBy(-listView.height * 0.9)
            else if (event.key === Qt.Key_Home)
                listView.positionViewAtBeginning()
            else if (event.key === Qt.Key_End)
                listView.positionViewAtEnd()
            else
                return
            event.accepted = true
        }
    }

    // Declared last, so that it is complete, and the station read, before the list lays out
    // the day and the rows: the engine completes the objects of a document last to first.
    StationPageModel {
        id: pageModel
        station: onStation.station
        frequencyKhz: onStation.frequencyKhz
        clock: onStation.stations.clock
        place: onStation.stations.place
    }
}
