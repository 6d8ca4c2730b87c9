import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls.Material 2.12

AbstractTheme {
    theme: Material.Light
    accentColor: "#1565c0"
    backgroundColor: "#fcfcfc"
    foregroundColor: "#252525"
    primaryColor: "#f2f2f2"
    headingBackgroundColor: "#e8e8e8"
    separatorColor: "#c8c8c8"
    linkColor: "#1565c0"
    secondaryColor: "#6e6e6e"
    dimColor: "#66000000"
}
