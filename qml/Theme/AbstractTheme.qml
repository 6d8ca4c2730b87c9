import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls.Material 2.12

// One colour theme. Text in foregroundColor, accentColor, linkColor and secondaryColor stays
// readable (4.5 : 1) on backgroundColor, and text in foregroundColor on headingBackgroundColor
// as well.
QtObject {
    property int theme: Material.Light
    property color accentColor
    property color backgroundColor
    property color foregroundColor
    property color primaryColor
    property color headingBackgroundColor
    property color separatorColor
    property color linkColor
    // The rows' country line and the icons beside texts.
    property color secondaryColor
    property color dimColor
}
