import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Vantrel.Ui

// A Material 3 pop-up menu: surface container, 4 px corners, 8 px above and below its items.
T.Menu {
    id: control
    implicitWidth: Math.min(280, Math.max(112, contentWidth + leftPadding + rightPadding))
    // As tall as its items; the popup keeps it inside the window and the list scrolls past that.
    implicitHeight: contentHeight + topPadding + bottomPadding
    topPadding: 8
    bottomPadding: 8
    margins: 8
    overlap: 0
    modal: false
    focus: true

    delegate: M3MenuItem {}

    contentItem: ListView {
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
        ScrollIndicator.vertical: ScrollIndicator {}
        clip: true
        currentIndex: control.currentIndex
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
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
