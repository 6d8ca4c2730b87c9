import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// A transmission still to begin: when it starts, on which frequency, and whose it is.
ItemDelegate {
    id: laterRow

    required property string name
    required property string frequency
    required property string startTime
    required property string startDay
    required property string time
    required property string language
    required property string targetArea
    required property date startUtc
    required property int startMinute
    required property int endMinute

    // The time shown, for local time beside UTC.
    property MinuteClock clock: null
    readonly property string localWindow: laterRow.clock && laterRow.clock.showLocal
                                          ? laterRow.clock.localWindow(laterRow.startMinute,
                                                                       laterRow.endMinute,
                                                                       laterRow.startUtc)
                                          : ""

    signal stationRequested(string name)

    padding: Style.dpi
    leftPadding: Style.dpi * 3
    onClicked: laterRow.stationRequested(laterRow.name)
    Accessible.name: laterRow.startDay + " " + laterRow.startTime + ", " + laterRow.frequency
                     + " kHz, " + laterRow.name

    contentItem: Column {
        spacing: 0

        Label {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize
            font.bold: true
            //: When a transmission begins, and where: "Sat 12 Dec 13:00 · 1386 kHz · Polskie Radio".
            text: qsTr("%1 %2 · %3 kHz · %4").arg(laterRow.startDay).arg(laterRow.startTime)
                  .arg(laterRow.frequency).arg(laterRow.name)
        }

        Label {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: Style.fontSize - 1
            color: Style.secondaryColor
            text: [laterRow.time + " UTC", laterRow.localWindow, laterRow.language,
                   laterRow.targetArea]
                  .filter((part) => part !== "").join(" · ")
        }
    }
}
