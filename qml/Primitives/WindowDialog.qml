import QtQuick 2.15
import QtQuick.Controls 2.15

// Every dialog of the window: modal, centred, as wide as the window allows.
Dialog {
    parent: Overlay.overlay
    modal: true
    width: parent ? (parent.width > dpi * 110 ? dpi * 85 : parent.width - dpi * 13) : dpi * 85
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
}
