import QtQuick
import QtQuick.Layouts
import Vantrel.Ui

// One line of a card's figures: the label at the left, the value at the right.
RowLayout {
    property string label
    property string value
    spacing: 12

    Text {
        text: parent.label
        font: Theme.bodyMedium
        color: Theme.outline
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
    Text {
        text: parent.value
        // Values such as the chemistry come from the report: never read as markup.
        textFormat: Text.PlainText
        font.family: Theme.bodyMedium.family
        font.pixelSize: Theme.bodyMedium.pixelSize
        font.letterSpacing: Theme.bodyMedium.letterSpacing
        font.weight: Font.DemiBold
        color: Theme.onSurface
    }
}
