import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// The starred stations: what of theirs is on the air now and what begins within a day, in
// time order. A row opens the station's page; with a receiver it can be tuned.
Item {
    id: favouritesPage

    required property ModelStations stations
    readonly property FavouritesModel favourites: favouritesPage.stations.favourites

    signal backRequested()
    signal stationRequested(string name)

    PageHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Favourites")
        onBackRequested: favouritesPage.backRequested()
    }

    ListView {
        id: listView
        objectName: "listViewFavourites"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: favouritesPage.favourites
        clip: true
        focus: true

        delegate: Item {
            id: entry

            required property string mName
            required property string mFrequency
            required property real mFrequencyKhz
            required property string mTime
            required property int mStartMinute
            required property int mEndMinute
            required property string mLanguage
            required property string mTargetArea
            required property bool mOnAir
            required property string mStarts

            width: listView.width
            height: Math.max(texts.height, tune.height) + Style.dpi * 2 + separator.height

            Rectangle {
                x: 0
                width: Style.dpi
                height: separator.y
                visible: entry.mOnAir
                color: Style.accentColor
            }

            Column {
                id: texts
                x: Style.dpi * 3
                y: Style.dpi
                width: entry.width - x - tune.width - Style.dpi * 3

                Label {
                    objectName: "favouriteWhen"
                    width: texts.width
                    textFormat: Text.PlainText
                    font.pixelSize: Style.fontSize
                    font.bold: true
                    color: entry.mOnAir ? Style.accentColor : Style.foregroundColor
                    text: entry.mOnAir ? qsTr("On the air, %1 kHz").arg(entry.mFrequency)
                                       : qsTr("%1 on %2 kHz").arg(entry.mStarts)
                                         .arg(entry.mFrequency)
                }

                Label {
                    width: texts.width
                    textFormat: Text.PlainText
                    font.pixelSize: Style.fontSize
                    font.bold: true
                    wrapMode: Text.Wrap
                    text: entry.mName
                }

                Label {
                    width: texts.width
                    textFormat: Text.PlainText
                    font.pixelSize: Style.fontSize - 1
                    color: Style.secondaryColor
                    wrapMode: Text.Wrap
                    text: [entry.mTime, favouritesPage.stations.clock.showLocal
                                        ? favouritesPage.stations.clock.localWindow(entry.mStartMinute,
                                                                                   entry.mEndMinute)
                                        : "",
                           entry.mLanguage, entry.mTargetArea]
                          .filter((part) => part !== "").join(", ")
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: favouritesPage.stationRequested(entry.mName)
            }

            ToolButton {
                id: tune
                anchors.right: parent.right
                anchors.rightMargin: Style.dpi * 2
                anchors.verticalCenter: texts.verticalCenter
                visible: favouritesPage.stations.receiver.enabled
                enabled: tune.visible
                icon.source: "qrc:/res/icons/tune.svg"
                icon.width: Style.dpi * 4
                icon.height: Style.dpi * 4
                icon.color: Style.secondaryColor
                onReleased: favouritesPage.stations.receiver.tune(entry.mFrequencyKhz)
                Accessible.name: qsTr("Tune")
            }

            Rectangle {
                id: separator
                y: texts.y + texts.height + Style.dpi
                width: parent.width
                height: 1.5
                color: Style.separatorColor
            }
        }
    }

    Label {
        objectName: "noFavourites"
        anchors.centerIn: listView
        width: listView.width - Style.dpi * 10
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: listView.count === 0
        textFormat: Text.PlainText
        font.pixelSize: Style.fontSize
        text: favouritesPage.favourites.starredCount === 0
              ? qsTr("No favourites yet: star a station on the list or on its page.")
              : qsTr("Nothing of your favourites is on the air now or within a day.")
    }
}
