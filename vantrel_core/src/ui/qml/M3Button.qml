import QtQuick
import QtQuick.Templates as T
import Vantrel.Ui

// A Material 3 common button: "filled", "outlined" or "text", with an optional leading icon.
T.Button {
    id: control
    property string variant: "filled"
    property string iconName
    property string toolTip

    readonly property color contentColor: !enabled ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)
                                         : variant === "filled" ? Theme.onPrimary : Theme.primary

    implicitHeight: 36
    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: variant === "text" ? 12 : iconName ? 16 : 24
    rightPadding: variant === "text" ? 12 : 24
    font: Theme.labelLarge
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: toolTip
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Row {
        spacing: 8
        M3Icon {
            visible: control.iconName !== ""
            glyph: control.iconName
            size: 18
            color: control.contentColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: control.text
            font: control.font
            color: control.contentColor
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    background: Rectangle {
        radius: Theme.buttonRadius
        color: control.variant !== "filled" ? "transparent"
             : control.enabled ? Theme.primary : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.12)
        border.width: control.variant === "outlined" ? 1 : 0
        border.color: control.enabled ? Theme.outline : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.12)
        StateLayer {
            control: control
            tint: control.contentColor
            radius: parent.radius
        }
        FocusRing {
            visible: control.visualFocus
            cornerRadius: parent.radius
        }
    }

    LazyToolTip {
        target: control
        text: control.toolTip
        shown: control.toolTip !== "" && (control.hovered || control.visualFocus)
    }
}
