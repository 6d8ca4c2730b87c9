import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls.Material 2.12

QtObject {
    property int theme: Material.Light
    property color accentColor
    property color backgroundColor
    property color foregroundColor
    property color primaryColor
}
