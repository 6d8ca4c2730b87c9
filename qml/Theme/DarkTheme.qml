import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls.Material 2.12

AbstractTheme {
    theme: Material.Dark
    accentColor: "#FF9800"
    backgroundColor: "#2d2d2d"
    foregroundColor: "#ffffff"
    primaryColor: "#39393b"
    headingBackgroundColor: "#454545"
    separatorColor: "#5a5a5a"
    linkColor: "#90caf9"
    secondaryColor: "#a8a8a8"
    // Darkens what lies behind; Material's own dark dim lightens it.
    dimColor: "#99000000"
}
