import QtQuick
import QtQuick.Templates as T
import Vantrel.Ui

// A Material 3 standard icon button: a 40 px circle with a 24 px icon and a tooltip.
T.Button {
    id: control
    property string iconName
    property string toolTip
    property color iconColor: Theme.onSurfaceVariant
    // While the button's own menu is open its tooltip would sit on the menu.
    property bool toolTipSuppressed: false

    implicitWidth: 40
    implicitHeight: 40
    padding: 8
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Accessible.role: Accessible.Button
    Accessible.name: toolTip
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        M3Icon {
            anchors.centerIn: parent
            glyph: control.iconName
            color: control.iconColor
        }
    }
    background: Rectangle {
        radius: width / 2
        color: "transparent"
        StateLayer {
            control: control
            tint: control.iconColor
            radius: parent.radius
        }
        FocusRing {
            visible: control.visualFocus
            cornerRadius: parent.radius
        }
    }

    LazyToolTip {
        target: control
        tipName: "buttonToolTip"
        text: control.toolTip
        shown: control.toolTip !== "" && (control.hovered || control.visualFocus) && !control.down
               && !control.toolTipSuppressed
    }
}
