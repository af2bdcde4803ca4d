import QtQuick
import QtQuick.Controls.impl
import Vantrel.Ui

// One icon of the outlined Material set, tinted.
IconImage {
    property string name
    property real size: 24
    source: name ? "qrc:/icons/" + name + ".svg" : ""
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    color: Theme.onSurfaceVariant
}
