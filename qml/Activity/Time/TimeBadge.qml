import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// Says that a chosen time is shown instead of the live one, and offers the way back to Now.
// As tall as its text while a chosen time is shown, and of no height while live. Its text and
// button are made when first needed: most starts are live, and a button is costly to make.
Rectangle {
    id: badge

    required property MinuteClock clock
    readonly property bool shown: !badge.clock.live

    implicitHeight: badge.shown ? content.implicitHeight : 0
    height: badge.implicitHeight
    visible: badge.shown
    color: Style.accentColor

    Loader {
        id: content
        anchors.fill: parent
        active: badge.shown
        sourceComponent: Item {
            implicitHeight: Math.max(badgeText.implicitHeight, nowButton.implicitHeight)

            Label {
                id: badgeText
                objectName: "timeBadge"
                anchors.left: parent.left
                anchors.leftMargin: Style.dpi * 3
                anchors.right: nowButton.left
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: Style.fontSize
                font.bold: true
                color: Style.backgroundColor
                // Local time under it, when the user asked for it.
                text: badge.clock.badge
                      + (badge.clock.localBadge !== "" ? "\n" + badge.clock.localBadge : "")
            }

            Button {
                id: nowButton
                objectName: "nowButton"
                anchors.right: parent.right
                anchors.rightMargin: Style.dpi
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                font.pixelSize: Style.fontSize
                font.capitalization: Font.MixedCase
                palette.buttonText: Style.backgroundColor
                text: qsTr("Now")
                onClicked: badge.clock.showNow()
                Accessible.name: qsTr("Back to the live time")
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Back to the live time (Ctrl+Home)")
            }
        }
    }
}
