import QtQuick
import QtQuick.Controls.impl
import Vantrel.Ui

// One icon of the outlined Material set, tinted.
IconImage {
    property string glyph
    property real size: 24
    source: glyph ? "qrc:/icons/" + glyph + ".svg" : ""
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    color: Theme.onSurfaceVariant
}
