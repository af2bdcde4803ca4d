import QtQuick
import Vantrel.Ui

// The keyboard focus indicator drawn around a control: 2 px of the primary colour, 2 px out.
Rectangle {
    objectName: "focusRing"
    property real cornerRadius: 0
    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
}
