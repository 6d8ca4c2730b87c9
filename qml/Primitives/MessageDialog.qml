import QtQuick 2.15
import QtQuick.Controls 2.15
import com.vostrel.Kelvara 1.0

// A window dialog whose body is one wrapping text.
WindowDialog {
    id: dialog

    property alias text: body.text

    // Drawn here, plainly: Material's own is drawn through an elevation effect, which the
    // software renderer skips, and the page would show through the text.
    background: Rectangle {
        color: Style.backgroundColor
        radius: 2
        border.color: Style.separatorColor
    }

    Label {
        id: body
        width: dialog.availableWidth
        wrapMode: Text.Wrap
        // Failures quote the schedule and the server: shown as they are.
        textFormat: Text.PlainText
        color: Style.foregroundColor
        font.pixelSize: Style.fontSize
    }
}
