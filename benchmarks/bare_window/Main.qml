import QtQuick
import QtQuick.Controls.Material

// A label and a button on a window background: what any Qt Quick Controls window pays at start.
Rectangle {
    color: Material.backgroundColor

    Column {
        anchors.centerIn: parent
        spacing: 16
        Label {
            text: "Bare window"
            font.pixelSize: 22
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Button {
            text: "Button"
            highlighted: true
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
