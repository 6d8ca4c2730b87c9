import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls.Material 2.12

AbstractTheme {
    theme: Material.Light
    accentColor: "#2196f3"
    backgroundColor: "#fcfcfc"
    foregroundColor: "#252525"
    primaryColor: "#f2f2f2"
}
