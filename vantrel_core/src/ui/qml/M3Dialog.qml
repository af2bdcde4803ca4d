import QtQuick
import QtQuick.Templates as T
import Vantrel.Ui

// A Material 3 basic dialog: modal, 28 px corners on the high surface container, centred in the window.
T.Dialog {
    id: control
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 24
    topPadding: 16
    margins: 16
    implicitWidth: Math.max(280, implicitContentWidth + leftPadding + rightPadding,
                            implicitFooterWidth)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding + implicitFooterHeight
    closePolicy: T.Popup.CloseOnEscape

    background: Rectangle {
        radius: 28
        color: Theme.surfaceContainerHigh
    }
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.32)
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.96; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }
}
