import QtQuick
import QtQuick.Templates as T
import Vantrel.Ui

// One entry of an M3Menu: 48 px high, label large; a check mark at the end when checked.
T.MenuItem {
    id: control
    implicitWidth: Math.min(280, Math.max(112, implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: 48
    leftPadding: 12
    rightPadding: 12
    spacing: 12
    font: Theme.labelLarge
    hoverEnabled: true

    Accessible.role: control.checkable ? Accessible.CheckBox : Accessible.MenuItem
    Accessible.name: text
    Accessible.checked: control.checked
    Keys.onReturnPressed: triggered()
    Keys.onEnterPressed: triggered()

    contentItem: Row {
        spacing: control.spacing
        Text {
            width: Math.max(implicitWidth, control.availableWidth - (check.visible ? check.width + control.spacing : 0))
            text: control.text
            font: control.font
            color: Theme.onSurface
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
        M3Icon {
            id: check
            visible: control.checkable
            opacity: control.checked ? 1 : 0
            glyph: "check"
            size: 20
            color: Theme.onSurface
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Item {
        StateLayer {
            control: control
            opacity: control.highlighted ? 0.10 : control.down ? 0.10 : control.hovered ? 0.08 : 0
        }
    }
}
