import QtQuick
import QtQuick.Templates as T
import Vantrel.Ui

// A plain Material tooltip: after a short rest of the pointer (or at once on keyboard focus), centred under
// its anchor, or above it where the window ends first; never over it.
T.ToolTip {
    id: control
    // Set by an anchor wider than its tip's place, such as a bar, to put the tip near the pointer.
    property real anchorX: parent ? parent.width / 2 : 0
    readonly property real gap: 4
    x: parent ? Math.round(anchorX - width / 2) : 0
    // Above its anchor where the window ends first; its height followed, as a tip made at the moment it
    // shows lays out its text only then.
    property bool above: false
    y: parent ? (above ? -implicitHeight - gap : parent.height + gap) : 0
    // Placed as it shows, where its anchor is then: a list may have scrolled it near the window's bottom.
    onAboutToShow: {
        const window = parent ? parent.Window.window : null
        above = window !== null && parent.mapToItem(null, 0, parent.height + gap).y + implicitHeight + margins
                > window.height
    }
    margins: 8
    padding: 0
    leftPadding: 8
    rightPadding: 8
    topPadding: 4
    bottomPadding: 4
    implicitWidth: Math.min(implicitContentWidth + leftPadding + rightPadding, 420)
    implicitHeight: Math.max(24, implicitContentHeight + topPadding + bottomPadding)
    // Keyboard focus asks for it; a passing pointer does not.
    delay: parent && parent.visualFocus && !parent.hovered ? 0 : 500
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
