import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.impl 2.15
import com.vostrel.Kelvara 1.0

// An icon that acts, for the rows of a long list: sized and shaded as a tool button, answering
// a click, a tap and a screen reader, with its tooltip. A list shows many rows at once, each
// with several of these, and a full control for each made the first frame dearer by a third.
Item {
    id: action

    property url source
    property color color: Style.secondaryColor
    property real iconSize: Style.dpi * 4
    property string toolTip
    // The name a screen reader gives it; the tooltip's words unless set.
    property string name: action.toolTip
    readonly property bool hovered: pointer.containsMouse
    readonly property bool pressed: pointer.pressed

    signal released()

    // As a tool button of the style: a touch target of 48, or the icon and its padding.
    implicitWidth: Math.max(48, action.iconSize + 12)
    implicitHeight: Math.max(48, action.iconSize + 12)

    Accessible.role: Accessible.Button
    Accessible.name: action.name
    Accessible.onPressAction: action.released()

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height, action.iconSize * 2)
        height: width
        radius: width / 2
        color: Style.foregroundColor
        opacity: action.pressed ? 0.16 : action.hovered ? 0.08 : 0
    }

    IconImage {
        anchors.centerIn: parent
        source: action.source
        sourceSize.width: action.iconSize
        sourceSize.height: action.iconSize
        color: action.color
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onReleased: (event) => {
            if (action.contains(Qt.point(event.x, event.y)))
                action.released()
        }
    }

    ToolTip.visible: action.toolTip !== "" && action.hovered
    ToolTip.delay: 600
    ToolTip.text: action.toolTip
}
