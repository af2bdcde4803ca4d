import QtQuick
import QtQuick.Templates as T
import Vantrel.Ui
import Ampora.Ui

// A heading of the list of reports: its label, and the sort's arrow when the list is sorted by it; a
// press sorts by it, again turns the order round.
T.AbstractButton {
    id: heading
    required property int index
    required property var modelData
    // The columns' widths, the list's.
    required property var widths
    readonly property bool sorted: Fleet.sortColumn === modelData.column
    implicitWidth: widths[index]
    implicitHeight: parent ? parent.height : 40
    hoverEnabled: true
    text: modelData.label
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: text
    onClicked: Fleet.sortBy(modelData.column)

    contentItem: Row {
        spacing: 4
        layoutDirection: heading.index >= 3 && heading.index <= 7 ? Qt.RightToLeft : Qt.LeftToRight
        rightPadding: 12
        Text {
            text: heading.text
            font: Theme.labelLarge
            color: heading.sorted ? Theme.onSurface : Theme.onSurfaceVariant
            elide: Text.ElideRight
            width: Math.min(implicitWidth, heading.width - 32)
            anchors.verticalCenter: parent.verticalCenter
        }
        M3Icon {
            visible: heading.sorted
            glyph: Fleet.ascending ? "arrow_upward" : "arrow_downward"
            size: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Item {
        StateLayer {
            control: heading
            tint: Theme.onSurface
        }
        FocusRing {
            visible: heading.visualFocus
            cornerRadius: 4
        }
    }
}
