import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.vostrel.Kelvara 1.0

// Product name, version, rights and the product page.
Item {
    id: about

    required property ModelStations stations

    signal backRequested()

    PageHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("About")
        onBackRequested: about.backRequested()
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - Style.dpi * 6
        spacing: Style.dpi

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Style.foregroundColor
            font.bold: true
            font.pixelSize: Style.dpi * 5
            text: "Kelvara"
        }

        Text {
            Layout.fillWidth: true
            text: " "
        }

        Text {
            objectName: "versionLine"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Style.foregroundColor
            font.pixelSize: Style.fontSize
            textFormat: Text.PlainText
            text: qsTr("Version: ") + App.fullVersion
        }

        Text {
            objectName: "rightsLine"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Style.foregroundColor
            font.pixelSize: Style.fontSize
            textFormat: Text.PlainText
            text: qsTr("Copyright © VOSTREL ") + App.buildYear
        }

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Style.foregroundColor
            font.pixelSize: Style.fontSize
            textFormat: Text.PlainText
            text: qsTr("Schedule data: the EiBi shortwave schedules")
        }

        Text {
            objectName: "scheduleLine"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: Style.foregroundColor
            font.pixelSize: Style.fontSize
            text: about.stations.schedule.stored
                  ? qsTr("Schedule %1, downloaded %2, %3 entries")
                    .arg(about.stations.schedule.season)
                    .arg(about.stations.schedule.downloadedDay)
                    .arg(Number(about.stations.schedule.entries).toLocaleString(
                             // The user's separators; English ones where the system names no
                             // locale, as the notices write them.
                             Qt.locale().name === "C" ? Qt.locale("en_US") : Qt.locale(), "f", 0))
                  : qsTr("No schedule downloaded yet")
        }

        WebLink {
            id: webLink
            objectName: "webLink"
            Layout.fillWidth: true
            font.pixelSize: Style.fontSize
            url: App.webSite
            // A long address may break before its dots, as addresses are broken in print.
            text: "<a href=\"" + App.webSite + "\">" + String(App.webSite).replace(/\./g, "\u200b.")
                  + "</a>"
        }
    }
}
