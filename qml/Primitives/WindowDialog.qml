import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// Every dialog of the window: modal, centred, as wide as the window allows.
Dialog {
    id: windowDialog

    parent: Overlay.overlay
    modal: true
    width: windowDialog.parent ? (windowDialog.parent.width > Style.dpi * 110
                                  ? Style.dpi * 85 : windowDialog.parent.width - Style.dpi * 13)
                               : Style.dpi * 85
    x: windowDialog.parent ? (windowDialog.parent.width - windowDialog.width) / 2 : 0
    y: windowDialog.parent ? (windowDialog.parent.height - windowDialog.height) / 2 : 0

    // The window behind darkens in both themes; Material's dark dim would lighten it.
    Overlay.modal: dimming

    Component {
        id: dimming
        Rectangle {
            color: Style.dimColor
        }
    }
}
