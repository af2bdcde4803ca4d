import QtQuick
import QtQuick.Templates as T
import Vantrel.Ui
import Ampora.Ui

// A heading of the list of reports: its label, and the sort's arrow when the list is sorted by it; a
// press sorts by it, again turns the order round. Tab and the arrows ask the list for the next heading,
// as a header view lays its headings out of Tab's own order.
T.AbstractButton {
    id: heading
    required property int column
    // The heading's roles, for its alignment (its label follows the language through Fleet.texts).
    required property var model
    property int headingHeight: 40
    readonly property bool sorted: Fleet.sortColumn === column
    readonly property bool figure: (model.alignment & Qt.AlignRight) !== 0
    signal nextWanted()
    signal previousWanted()

    implicitHeight: headingHeight
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    text: {
        // Read, so that the heading follows the language (the list's texts change with it).
        void Fleet.texts
        return Fleet.headerData(column, Qt.Horizontal)
    }
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: text
    onClicked: Fleet.sortBy(column)
    Keys.onTabPressed: nextWanted()
    Keys.onRightPressed: nextWanted()
    Keys.onBacktabPressed: previousWanted()
    Keys.onLeftPressed: previousWanted()

    contentItem: Row {
        spacing: 4
        layoutDirection: heading.figure ? Qt.RightToLeft : Qt.LeftToRight
        leftPadding: heading.column === 0 ? 16 : 0
        rightPadding: 12
        Text {
            id: label
            text: heading.text
            font: Theme.labelLarge
            color: heading.sorted ? Theme.onSurface : Theme.onSurfaceVariant
            elide: Text.ElideRight
            width: Math.min(implicitWidth, heading.width - 32 - parent.leftPadding)
            anchors.verticalCenter: parent.verticalCenter
        }
        M3Icon {
            visible: heading.sorted
            glyph: Fleet.ascending ? "arrow_upward" : "arrow_downward"
            size: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        color: Theme.windowBackground
        StateLayer {
            control: heading
            tint: Theme.onSurface
        }
        FocusRing {
            visible: heading.visualFocus
            anchors.margins: 2
            cornerRadius: 4
        }
    }
    // The whole heading, where the column is too narrow for it.
    LazyToolTip {
        target: heading
        text: heading.text
        shown: heading.hovered && label.truncated
    }
}
