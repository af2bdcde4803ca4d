import QtQuick
import QtQuick.Templates as T
import Vantrel.Ui

// A Material 3 filter chip: 32 high, outlined when off, filled with the secondary container and a check
// mark when on.
T.AbstractButton {
    id: chip
    checkable: true
    implicitHeight: 32
    implicitWidth: row.implicitWidth + 32
    hoverEnabled: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: checked

    background: Rectangle {
        radius: 8
        color: chip.checked ? Theme.secondaryContainer : "transparent"
        border.width: chip.checked ? 0 : 1
        border.color: Theme.outline
        StateLayer {
            control: chip
            radius: parent.radius
            tint: chip.checked ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
        }
        FocusRing {
            visible: chip.visualFocus
            cornerRadius: 8
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            M3Icon {
                visible: chip.checked
                glyph: "check"
                size: 18
                color: Theme.onSecondaryContainer
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: chip.text
                font: Theme.labelLarge
                color: chip.checked ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
