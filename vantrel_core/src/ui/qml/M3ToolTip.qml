import QtQuick
import QtQuick.Templates as T
import Vantrel.Ui

// A plain Material tooltip: shown at once on hover, under the centre of its anchor.
T.ToolTip {
    id: control
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round(parent.height / 2 + 24 - 10) : 0
    margins: 8
    padding: 0
    leftPadding: 8
    rightPadding: 8
    topPadding: 4
    bottomPadding: 4
    implicitWidth: Math.min(implicitContentWidth + leftPadding + rightPadding, 420)
    implicitHeight: Math.max(24, implicitContentHeight + topPadding + bottomPadding)
    delay: 0
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    font.pixelSize: 12

    contentItem: Text {
        text: control.text
        // Some tooltips repeat a report's text: never read as markup.
        textFormat: Text.PlainText
        font: control.font
        color: Theme.tooltipText
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 4
        color: Theme.tooltipBackground
    }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 75 } }
}
