import QtQuick
import QtQuick.Templates as T
import Vantrel.Ui

// A thin rounded scroll bar in the theme's colours. It stays in sight whenever there is more to scroll,
// so a list that goes on below says so before anyone scrolls, and widens under the pointer.
T.ScrollBar {
    id: control
    objectName: "scrollBar"
    readonly property bool wide: control.hovered || control.pressed
    implicitWidth: 12
    implicitHeight: 12
    padding: 2
    minimumSize: 0.1
    hoverEnabled: true
    visible: control.size < 1
    policy: control.size < 1 ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff

    contentItem: Item {
        implicitWidth: 8
        implicitHeight: 8
        Rectangle {
            objectName: "scrollThumb"
            anchors.right: parent.right
            anchors.verticalCenter: control.vertical ? parent.verticalCenter : undefined
            anchors.bottom: control.vertical ? undefined : parent.bottom
            width: control.vertical ? (control.wide ? 8 : 4) : parent.width
            height: control.vertical ? parent.height : (control.wide ? 8 : 4)
            radius: 4
            color: control.pressed ? Theme.onSurfaceVariant : Theme.outline
            opacity: control.wide ? 0.9 : 0.6
            Behavior on width { NumberAnimation { duration: 100 } }
        }
    }
}
