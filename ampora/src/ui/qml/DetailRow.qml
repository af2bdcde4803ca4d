import QtQuick
import Vantrel.Ui

// One line of a card's figures: the label at the left, the value at the right. The label keeps its room;
// a value too long for the rest (a report's chemistry can be anything) is cut with "…".
Item {
    id: row
    property string label
    property string value
    implicitWidth: labelText.implicitWidth + 12 + valueText.implicitWidth
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

    Text {
        id: labelText
        text: parent.label
        font: Theme.bodyMedium
        color: Theme.outline
        elide: Text.ElideRight
        width: Math.min(implicitWidth, parent.width)
        y: Math.round((parent.height - height) / 2)
    }
    Text {
        id: valueText
        text: parent.value
        // Values such as the chemistry come from the report: never read as markup.
        textFormat: Text.PlainText
        font.family: Theme.bodyMedium.family
        font.pixelSize: Theme.bodyMedium.pixelSize
        font.letterSpacing: Theme.bodyMedium.letterSpacing
        font.weight: Theme.semiBold
        color: Theme.onSurface
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignRight
        width: Math.max(0, Math.min(implicitWidth, parent.width - 12 - labelText.width))
        x: Math.floor(parent.width - width)
        y: Math.round((parent.height - height) / 2)
    }

    // The whole value for whoever points at one that was cut.
    HoverHandler {
        id: hover
        enabled: valueText.truncated
    }
    LazyToolTip {
        target: row
        tipName: "valueToolTip"
        text: row.value
        shown: hover.hovered && valueText.truncated
    }
}
