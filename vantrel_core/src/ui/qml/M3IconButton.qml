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

    onHoveredChanged: if (hovered && toolTip !== "") toolTipLoader.active = true
    onVisualFocusChanged: if (visualFocus && toolTip !== "") toolTipLoader.active = true
    // Made when first wanted, then kept: a tooltip is a popup, and a window of them would cost its first frame.
    Loader {
        id: toolTipLoader
        active: false
        sourceComponent: Component {
            M3ToolTip {
                parent: control
                objectName: "buttonToolTip"
                text: control.toolTip
                visible: control.toolTip !== "" && (control.hovered || control.visualFocus) && !control.down
                         && !control.toolTipSuppressed
            }
        }
    }
}
