import QtQuick
import QtQuick.Controls.impl
import Vantrel.Ui

// One icon of the outlined Material set, tinted; drawn by our icon provider at the size and pixel ratio shown.
IconImage {
    property string glyph
    property real size: 24
    source: glyph ? "image://icons/" + glyph : ""
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    color: Theme.onSurfaceVariant
}
