import QtQuick
import Vantrel.Ui

// One line of a card's figures: the label at the left, the value at the right.
Item {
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
        width: Math.max(0, parent.width - 12 - valueText.width)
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
        font.weight: Font.DemiBold
        color: Theme.onSurface
        width: implicitWidth
        x: Math.floor(parent.width - width)
        y: Math.round((parent.height - height) / 2)
    }
}
