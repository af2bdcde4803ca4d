import QtQuick
import Vantrel.Ui

// The hover, focus and press tint of a Material 3 control, in the colour of its content.
Rectangle {
    required property Item control
    property color tint: Theme.onSurface
    anchors.fill: parent
    color: tint
    opacity: !control.enabled ? 0 : control.down || control.pressed ? 0.10 : control.visualFocus ? 0.10
                                                                         : control.hovered ? 0.08 : 0
    Behavior on opacity { NumberAnimation { duration: 90 } }
}
