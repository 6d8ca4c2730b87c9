import QtQuick 2.15
import "qrc:/qml/Theme/"

// What the main window gives every page and primitive: units, theme and the window itself.
Item {
    property real dpi: 5
    property real fontSize: 14
    property AbstractTheme currentTheme: LightTheme {}
    property int closeRequests: 0

    function close() {
        closeRequests += 1
    }

    width: 500
    height: 700
}
