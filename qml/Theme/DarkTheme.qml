import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls.Material 2.12

AbstractTheme {
    theme: Material.Dark
    accentColor: "#FF9800"
    backgroundColor: "#2d2d2d"
    foregroundColor: "#ffffff"
    primaryColor: "#39393b"
}
