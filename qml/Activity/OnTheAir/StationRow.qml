import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// One transmission: frequency, station, language, target area and where it comes from, and
// the arrow that shows the station alone. Fields the schedule leaves empty take no line.
// In a wide list the fields stand in aligned columns, with the time as well; the column
// headings are a row of this kind too, so that they line up by construction.
// Laid out with positions, not positioners or layouts: a list builds many of these at once.
Item {
    id: stationRow

    // The row's fields, handed over by the list from the model's roles.
    required property string mName
    required property string mFrequency
    required property real mFrequencyKhz
    required property string mBand
    required property string mLanguage
    required property string mTargetArea
    required property string mHomeCountry
    required property string mTransmitterSite
    required property string mTime
    required property int mBandIndex
    required property int mStartMinute
    required property int mEndMinute
    required property bool mAllDay
    required property string mRelayCountryCode
    // How far the site is and in which direction; empty without a place or a known site.
    required property string mCourse

    // The days and dates the line is limited to, "Sa Su · until 30 Dec"; empty for none.
    required property string mLimits

    // The time shown, for local time beside UTC; none for the headings.
    property MinuteClock clock: null
    // The window in local time, "14:00–16:00 local", while the user asks for local time.
    readonly property string localWindow: stationRow.clock && stationRow.clock.showLocal
                                          && !stationRow.heading
                                          ? stationRow.clock.localWindow(stationRow.mStartMinute,
                                                                          stationRow.mEndMinute)
                                          : ""
    readonly property string localEnd: stationRow.clock && stationRow.clock.showLocal
                                       && !stationRow.heading
                                       ? stationRow.clock.localEnd(stationRow.mStartMinute,
                                                                    stationRow.mEndMinute)
                                       : ""

    // The band's place in the band bar.
    readonly property int bandIndex: stationRow.mBandIndex
    // Whether the arrow that shows this station alone is offered.
    property bool showArrow: true
    // Room kept free at the right edge, so that nothing laid over the list covers the row.
    property real rightInset: 0
    // Columns instead of lines; timeWidth is the time column's width.
    property bool wide: false
    property real timeWidth: Style.dpi * 22
    // The narrow layout's frequency column: wide enough for the frequency and the end time.
    readonly property real frequencyWidth: Math.max(Style.dpi * 15, frequency.implicitWidth,
                                                    stationRow.showsUntil ? until.implicitWidth : 0)
    // The language text's width on one line: the headings' tells the rows' least column.
    readonly property real languageNatural: language.implicitWidth
    // The language column's least width, so that its heading stays whole.
    property real languageMinimum: 0
    // The column headings: the texts are the columns' names, and there is no arrow.
    property bool heading: false
    // The wide course column's width; 0 leaves the column out, as without a place.
    property real courseWidth: 0
    // In the headings: whether the rows are sorted by the course column.
    property bool sortedByDistance: false

    // Whether the button that tunes the receiver to the row is offered: a receiver is set.
    property bool showTune: false
    // Whether the star is offered, and whether the station is starred.
    property bool showStar: false
    property bool starred: false

    signal arrowReleased(string name)
    signal tuneRequested(real frequencyKhz)
    // The course column's heading was clicked: the list sorts by distance, or no longer.
    signal courseHeadingClicked()
    signal starToggled(string name)

    // Which parts take room. Laid out by these, never by the parts' own visible, which turns
    // false while the list's page is hidden under another: the rows would shrink there and
    // the list would come back elsewhere.
    readonly property bool showsUntil: !stationRow.wide && !stationRow.heading
                                       && stationRow.mTime !== ""
    readonly property bool showsLanguage: stationRow.mLanguage !== ""
    readonly property bool showsTarget: stationRow.mTargetArea !== ""
    readonly property bool showsOrigin: origin.text !== ""
    readonly property bool showsCourse: stationRow.mCourse !== ""
                                        && (!stationRow.wide || stationRow.courseWidth > 0)
    readonly property real courseColumn: stationRow.wide && stationRow.courseWidth > 0
                                         ? stationRow.courseWidth + stationRow.gap : 0
    readonly property bool showsArrow: stationRow.showArrow && !stationRow.heading
    readonly property bool showsTune: stationRow.showTune && !stationRow.heading
    readonly property bool showsStar: stationRow.showStar && !stationRow.heading

    // The room beside the arrow and what lies over the list's right edge.
    // The wide columns need the room more than the arrow needs air around it.
    readonly property real arrowMargin: stationRow.wide ? Style.dpi * 2 : Style.dpi * 7
    readonly property real innerWidth: stationRow.width - Style.dpi * 3 - stationRow.rightInset
                                       - (stationRow.showArrow ? arrow.width + stationRow.arrowMargin
                                                                 - Style.dpi * 2 : 0)
                                       - (stationRow.showTune ? tune.width : 0)
                                       - (stationRow.showStar ? star.width : 0)
    // Too little room beside the frequency column: the frequency, the end time and the arrow
    // take the first line, the texts have the whole width under them.
    readonly property bool stacked: !stationRow.wide
        && stationRow.innerWidth - stationRow.frequencyWidth - Style.dpi < Style.dpi * 45
    // The end time beside the frequency when both fit there, else on its own line.
    readonly property bool untilBeside: stationRow.stacked
        && Style.dpi * 3 + frequency.implicitWidth + Style.dpi * 2 + until.implicitWidth
           <= stationRow.innerWidth
    // Where even the frequency or the end time would run under the buttons, the buttons take
    // a line of their own under them.
    readonly property bool buttonsBelow: stationRow.stacked
        && (Style.dpi * 3 + frequency.implicitWidth > stationRow.innerWidth
            || stationRow.showsUntil && !stationRow.untilBeside
               && Style.dpi * 3 + until.implicitWidth > stationRow.innerWidth)
    readonly property real frequencyHeight: !stationRow.showsUntil ? frequency.height
        : stationRow.untilBeside
        // Beside the frequency the end time may reach below it: local time is a second line.
        ? Math.max(frequency.height, until.y - frequency.y + until.height)
        : frequency.height + until.height
    readonly property real buttonsHeight: Math.max(stationRow.showsArrow ? arrow.height : 0,
                                                   stationRow.showsTune ? tune.height : 0,
                                                   stationRow.showsStar ? star.height : 0)
    readonly property real buttonsY: Style.dpi / 2
        + (stationRow.buttonsBelow ? stationRow.frequencyHeight : 0)
    readonly property real headerHeight: !stationRow.stacked ? 0
        : stationRow.buttonsBelow
        ? stationRow.buttonsY + stationRow.buttonsHeight
        : Style.dpi / 2 + Math.max(stationRow.frequencyHeight, stationRow.buttonsHeight)
    // Where the texts start and how much room they have beside the frequency and the arrow.
    readonly property real textsX: stationRow.stacked ? Style.dpi * 3
        : frequency.width + (stationRow.wide ? Style.dpi * 3 : Style.dpi)
    readonly property real textsWidth: stationRow.stacked
        ? stationRow.width - Style.dpi * 4 - stationRow.rightInset
        : stationRow.innerWidth - stationRow.textsX
    // The wide columns: the time keeps its width, the others share the rest.
    readonly property real gap: Style.dpi * 2
    readonly property real shared: Math.max(0, stationRow.textsWidth - stationRow.timeWidth
                                               - stationRow.gap * 4 - stationRow.courseColumn)
    readonly property real textsHeight: stationRow.wide
        ? Math.max(name.height, language.height, target.height, time.height, origin.height,
                   stationRow.showsCourse ? course.height : 0)
        : course.y + (stationRow.showsCourse ? course.height : 0)
    // A wide row is one line of text mostly: the arrow shrinks to it instead of stretching it.
    readonly property real lineHeight: stationRow.wide
        ? Math.max(stationRow.textsHeight + Style.dpi * 2, Style.dpi * 7)
        : stationRow.stacked
        ? stationRow.headerHeight + stationRow.textsHeight + Style.dpi
        : Math.max(stationRow.textsHeight, stationRow.showsArrow ? arrow.height : 0,
                   frequency.height + (stationRow.showsUntil ? until.height : 0))

    height: stationRow.lineHeight + separator.height + Style.dpi

    Label {
        id: frequency
        objectName: "rowFrequency"
        x: stationRow.stacked ? Style.dpi * 3 : 0
        width: stationRow.stacked ? implicitWidth
                                  : stationRow.wide ? Style.dpi * 15 : stationRow.frequencyWidth
        y: stationRow.wide ? texts.y
                           : stationRow.stacked ? Style.dpi / 2
                           : (stationRow.lineHeight - height
                              - (stationRow.showsUntil ? until.height : 0)) / 2
        horizontalAlignment: stationRow.wide ? Text.AlignRight
                                             : stationRow.stacked ? Text.AlignLeft
                                                                  : Text.AlignHCenter
        font.pixelSize: stationRow.heading ? Style.fontSize : Style.fontSize + 1
        font.bold: stationRow.heading
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: stationRow.mFrequency
    }

    // In the narrow layout the time goes under the frequency: when the transmission ends.
    Label {
        id: until
        objectName: "rowUntil"

        // 24:00 is the end of the day, as the schedule writes it.
        readonly property string end: ("0" + Math.floor(stationRow.mEndMinute / 60)).slice(-2)
                                      + ":" + ("0" + stationRow.mEndMinute % 60).slice(-2)

        x: stationRow.untilBeside ? frequency.x + frequency.width + Style.dpi * 2 : frequency.x
        y: stationRow.untilBeside ? frequency.y + frequency.baselineOffset - until.baselineOffset
                                  : frequency.y + frequency.height
        width: stationRow.stacked ? implicitWidth : frequency.width
        visible: stationRow.showsUntil
        horizontalAlignment: stationRow.stacked ? Text.AlignLeft : Text.AlignHCenter
        textFormat: Text.PlainText
        // Local time on a line of its own, so that the frequency column stays narrow.
        text: (stationRow.mAllDay ? qsTr("all day") : qsTr("until %1").arg(until.end))
              + (stationRow.localEnd !== "" ? "\n" + stationRow.localEnd : "")
        font.pixelSize: Style.fontSize - 2
        color: Style.secondaryColor
        elide: Text.ElideRight
    }

    // The narrow layout stacks the texts beside the frequency; the wide one puts them side by
    // side, each column's text from the top.
    Item {
        id: texts
        x: stationRow.textsX
        y: stationRow.stacked ? stationRow.headerHeight + Style.dpi / 2
                              : (stationRow.lineHeight - stationRow.textsHeight) / 2
        width: stationRow.textsWidth
        height: stationRow.textsHeight

        Label {
            id: name
            objectName: "rowName"
            width: stationRow.wide ? stationRow.shared * 0.29 - (language.width
                                                                 - stationRow.shared * 0.17)
                                   : texts.width
            // The schedule's texts are shown as they are: markup in them stays text.
            textFormat: Text.PlainText
            text: stationRow.mName
            font.bold: true
            font.pixelSize: Style.fontSize
            // Between words only: a word never breaks inside.
            wrapMode: Text.WordWrap
        }

        Label {
            id: language
            objectName: "rowLanguage"
            x: stationRow.wide ? name.width + stationRow.gap : 0
            y: stationRow.wide ? 0 : name.height
            width: stationRow.wide ? Math.max(stationRow.shared * 0.17, stationRow.languageMinimum)
                                   : texts.width
            textFormat: Text.PlainText
            visible: stationRow.showsLanguage
            text: stationRow.wide ? stationRow.mLanguage : qsTr("Lang: ") + stationRow.mLanguage
            font.pixelSize: Style.fontSize
            font.bold: stationRow.heading
            wrapMode: Text.WordWrap
        }

        Label {
            id: target
            objectName: "rowTarget"
            x: stationRow.wide ? language.x + language.width + stationRow.gap : 0
            y: stationRow.wide ? 0
                               : language.y + (stationRow.showsLanguage ? language.height : 0)
            width: stationRow.wide ? stationRow.shared * 0.27 : texts.width
            textFormat: Text.PlainText
            visible: stationRow.showsTarget
            text: stationRow.wide ? stationRow.mTargetArea
                                  : qsTr("Target: ") + stationRow.mTargetArea
            font.pixelSize: Style.fontSize
            font.bold: stationRow.heading
            wrapMode: Text.WordWrap
        }

        Label {
            id: time
            objectName: "rowTime"
            x: target.x + target.width + stationRow.gap
            width: stationRow.timeWidth
            visible: stationRow.wide
            textFormat: Text.PlainText
            // UTC first, local time under it.
            text: stationRow.mTime
                  + (stationRow.localWindow !== "" ? "\n" + stationRow.localWindow : "")
            font.pixelSize: Style.fontSize
            font.bold: stationRow.heading
            // The column is as wide as the widest time; should a local one still not fit,
            // it goes on between words rather than being cut.
            wrapMode: Text.WordWrap
        }

        // The station's country and where it is sent from, in the smaller type; the days and
        // dates the line is limited to after them. A bare site code says nothing here.
        Label {
            id: origin
            objectName: "rowOrigin"

            readonly property bool relayed: stationRow.mRelayCountryCode !== ""

            x: stationRow.wide ? time.x + time.width + stationRow.gap : 0
            y: stationRow.wide ? 0 : target.y + (stationRow.showsTarget ? target.height : 0)
            width: stationRow.wide ? stationRow.shared * 0.27 : texts.width
            visible: stationRow.showsOrigin
            textFormat: Text.PlainText
            // A site of the station's own country names the country itself; the days and dates
            // the line is limited to follow.
            text: [[origin.relayed || stationRow.mTransmitterSite === "" ? stationRow.mHomeCountry
                                                                         : "",
                    stationRow.mTransmitterSite].filter((part) => part !== "").join(", "),
                   stationRow.mLimits].filter((part) => part !== "").join(" \u00b7 ")
            font.pixelSize: stationRow.wide ? Style.fontSize : Style.fontSize - 1
            font.bold: stationRow.heading
            color: stationRow.heading ? Style.foregroundColor : Style.secondaryColor
            wrapMode: Text.WordWrap
        }

        // The distance and bearing from the listener: a column of its own in a wide list,
        // which its heading sorts by; a line under the origin in a narrow one.
        Label {
            id: course
            objectName: "rowCourse"
            x: stationRow.wide ? origin.x + origin.width + stationRow.gap : 0
            y: stationRow.wide ? 0 : origin.y + (stationRow.showsOrigin ? origin.height : 0)
            width: stationRow.wide ? stationRow.courseWidth : texts.width
            visible: stationRow.showsCourse
            textFormat: Text.PlainText
            text: stationRow.heading && stationRow.sortedByDistance ? stationRow.mCourse + " ▴"
                                                                     : stationRow.mCourse
            font.pixelSize: stationRow.wide ? Style.fontSize : Style.fontSize - 1
            font.bold: stationRow.heading
            color: stationRow.heading ? Style.foregroundColor : Style.secondaryColor
            elide: Text.ElideRight

            MouseArea {
                objectName: "courseHeading"
                anchors.fill: parent
                enabled: stationRow.heading
                cursorShape: Qt.PointingHandCursor
                onClicked: stationRow.courseHeadingClicked()
            }
        }
    }

    RowAction {
        id: arrow
        objectName: "rowArrow"
        anchors.right: parent.right
        anchors.rightMargin: Style.dpi * 3 + stationRow.rightInset + stationRow.arrowMargin
                             - Style.dpi * 3
        y: stationRow.stacked ? stationRow.buttonsY : (stationRow.lineHeight - height) / 2
        height: stationRow.wide || stationRow.stacked ? Math.min(implicitHeight, Style.dpi * 7)
                                                      : implicitHeight
        // No wider than its icon needs in columns, where every millimetre is a column's.
        width: stationRow.wide ? Style.dpi * 8 : implicitWidth
        enabled: stationRow.showsArrow
        visible: stationRow.showsArrow
        source: "qrc:/res/icons/right.svg"
        iconSize: Style.dpi * 3
        name: qsTr("Open the station's page")
        onReleased: stationRow.arrowReleased(stationRow.mName)
    }

    RowAction {
        id: star
        objectName: "rowStar"
        anchors.right: stationRow.showsTune ? tune.left
                                            : stationRow.showsArrow ? arrow.left : arrow.right
        y: stationRow.stacked ? stationRow.buttonsY : (stationRow.lineHeight - height) / 2
        height: stationRow.wide || stationRow.stacked ? Math.min(implicitHeight, Style.dpi * 7)
                                                      : implicitHeight
        // No wider than its icon needs in columns, where every millimetre is a column's.
        width: stationRow.wide ? Style.dpi * 8 : implicitWidth
        enabled: stationRow.showsStar
        visible: stationRow.showsStar
        source: stationRow.starred ? "qrc:/res/icons/star_filled.svg"
                                   : "qrc:/res/icons/star.svg"
        color: stationRow.starred ? Style.accentColor : Style.secondaryColor
        onReleased: stationRow.starToggled(stationRow.mName)
        toolTip: stationRow.starred ? qsTr("Remove from favourites") : qsTr("Add to favourites")
    }

    RowAction {
        id: tune
        objectName: "rowTune"
        anchors.right: stationRow.showsArrow ? arrow.left : arrow.right
        y: stationRow.stacked ? stationRow.buttonsY : (stationRow.lineHeight - height) / 2
        height: stationRow.wide || stationRow.stacked ? Math.min(implicitHeight, Style.dpi * 7)
                                                      : implicitHeight
        // No wider than its icon needs in columns, where every millimetre is a column's.
        width: stationRow.wide ? Style.dpi * 8 : implicitWidth
        enabled: stationRow.showsTune
        visible: stationRow.showsTune
        source: "qrc:/res/icons/tune.svg"
        onReleased: stationRow.tuneRequested(stationRow.mFrequencyKhz)
        name: qsTr("Tune")
        toolTip: qsTr("Tune the receiver to %1 kHz (Ctrl+T)").arg(stationRow.mFrequency)
    }

    Rectangle {
        id: separator
        y: stationRow.lineHeight
        width: parent.width
        height: 1.5
        color: Style.separatorColor
    }
}
