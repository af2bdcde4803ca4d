import QtQuick
import Vantrel.Ui

// A tooltip made the first time it is wanted, then kept: a tooltip is a popup, and a window of them made
// up front would cost its first frame.
Loader {
    id: loader
    // The item it explains, under or over which it stands.
    property Item target: parent
    property string text
    // When it shows; the first time also makes it.
    property bool shown: false
    // Where along the target it points; its middle when not set.
    property real anchorX: NaN
    property string tipName: ""

    active: false
    onShownChanged: if (shown) active = true
    sourceComponent: Component {
        M3ToolTip {
            parent: loader.target
            objectName: loader.tipName
            text: loader.text
            visible: loader.shown
            anchorX: isNaN(loader.anchorX) ? (parent ? parent.width / 2 : 0) : loader.anchorX
        }
    }
}
