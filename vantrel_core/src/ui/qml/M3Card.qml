import QtQuick
import Vantrel.Ui

// A Material 3 outlined card as the theme sets cards: low surface container, 12 px corners, a border in
// the outline-variant colour at half strength.
Rectangle {
    radius: Theme.cardRadius
    color: Theme.cardBackground
    border.width: 1
    border.color: Theme.cardBorder
}
