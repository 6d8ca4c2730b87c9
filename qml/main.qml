import QtQuick 2.15
import QtQuick.Controls 2.15

ApplicationWindow {
    id: applicationWindow
    width: 480
    height: 700
    visible: true
    title: qsTr("Kelvara")
}
