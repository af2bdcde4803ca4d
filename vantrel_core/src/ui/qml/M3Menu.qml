import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Vantrel.Ui

// A Material 3 pop-up menu: surface container, 4 px corners, 8 px above and below its items.
T.Menu {
    id: control
    implicitWidth: Math.min(280, Math.max(112, contentWidth + leftPadding + rightPadding))
    implicitHeight: contentHeight + topPadding + bottomPadding
    // As tall as its items up to the room its opener gives it; the list scrolls past that.
    property real maxHeight: Infinity
    height: Math.min(implicitHeight, maxHeight)
    // Whether the list goes on beyond what shows, so its edges and bar say so.
    readonly property bool scrolls: list.contentHeight > list.height + 1

    // Opens beside `button`: below it when the entries fit there or there is more room below, else above,
    // never over it, and scrolled to the checked entry.
    function popupBeside(button) {
        const window = button.Window.window
        const top = button.mapToItem(null, 0, 0).y
        // Whole pixels and one to spare, so that rounding never makes it not fit and jump over the button.
        const below = window ? Math.floor(window.height - top - button.height - margins) - 1 : Infinity
        const above = Math.floor(top - margins) - 1
        const downwards = below >= implicitHeight || below >= above
        maxHeight = Math.max(topPadding + bottomPadding + 48, downwards ? below : above)
        popup(button, 0, downwards ? button.height : -height)
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i)
            if (item && item.checkable && item.checked) {
                list.positionViewAtIndex(i, ListView.Contain)
                break
            }
        }
    }
    topPadding: 8
    bottomPadding: 8
    margins: 8
    overlap: 0
    modal: false
    focus: true

    delegate: M3MenuItem {}

    contentItem: ListView {
        id: list
        implicitHeight: contentHeight
        implicitWidth: {
            let w = 112
            for (let i = 0; i < count; ++i) {
                const item = itemAtIndex(i)
                if (item) w = Math.max(w, item.implicitWidth)
            }
            return w
        }
        model: control.contentModel
        interactive: contentHeight > height
        ScrollBar.vertical: M3ScrollBar {}
        clip: true
        currentIndex: control.currentIndex
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
        // The entry the keyboard reaches comes into view.
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

        EdgeFade {
            objectName: "moreAbove"
            parent: list
            anchors { left: parent.left; right: parent.right; top: parent.top }
            atTop: true
            backdrop: Theme.surfaceContainer
            visible: control.scrolls && !list.atYBeginning
        }
        EdgeFade {
            objectName: "moreBelow"
            parent: list
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            backdrop: Theme.surfaceContainer
            visible: control.scrolls && !list.atYEnd
        }
    }

    background: Item {
        implicitWidth: 112
        // A soft elevation-3 shadow in layers, since Qt 6.4 has no blur effect of its own.
        Repeater {
            model: 3
            Rectangle {
                anchors.fill: parent
                anchors.margins: -index - 1
                anchors.topMargin: -index
                anchors.bottomMargin: -2 * index - 2
                radius: 4 + index + 1
                color: Qt.rgba(0, 0, 0, Theme.dark ? 0.16 : 0.06)
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Theme.surfaceContainer
        }
    }

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 90 } }
}
