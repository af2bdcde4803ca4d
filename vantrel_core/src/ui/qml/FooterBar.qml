import QtQuick
import QtQuick.Templates as T
import Vantrel.Ui

// The maker's credit line across the window bottom; the whole bar opens the feedback page.
T.AbstractButton {
    id: control
    readonly property string url: Shell.feedbackUrl
    implicitHeight: 30
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    leftPadding: 16
    rightPadding: 16
    text: Shell.company + " — " + Shell.strings.tagline + " · " + Shell.strings.feedbackLink

    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.description: url
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: Shell.openUrl(url)

    contentItem: Row {
        spacing: 6
        M3Icon {
            glyph: "mail_outline"
            size: 13
            color: Theme.outline
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "footerText"
            width: control.availableWidth - 19
            text: control.text
            font: Theme.labelSmall
            color: Theme.outline
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        color: Theme.footerBackground
        // Where the content above ends: the bar sits on the window's own colour.
        Rectangle {
            objectName: "footerEdge"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: Theme.outlineVariant
        }
        StateLayer {
            control: control
        }
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            color: "transparent"
            border.width: control.visualFocus ? 2 : 0
            border.color: Theme.focusRing
        }
    }

    HoverHandler {
        id: pointer
    }

    LazyToolTip {
        id: footerTip
        target: control
        tipName: "footerToolTip"
        text: control.url
        shown: control.hovered || control.visualFocus
        // Near the pointer; from the keyboard, over the text's start.
        anchorX: pointer.hovered ? pointer.point.position.x
                                 : Math.min(control.width / 2, 24 + (footerTip.item ? footerTip.item.width / 2 : 0))
    }
}
