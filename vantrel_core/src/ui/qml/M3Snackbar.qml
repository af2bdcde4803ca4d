import QtQuick
import Vantrel.Ui

// A Material 3 snackbar: a short message on the inverse surface near the window's bottom, with a line of
// detail under it when there is one. It goes by itself after a while, or at its close button.
Rectangle {
    id: bar
    objectName: "snackbar"
    property string text
    property string detail
    property bool shown: false

    function show(text, detail) {
        bar.text = text
        bar.detail = detail
        shown = true
        timer.restart()
    }

    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 150 } }
    width: parent ? parent.width : 600
    height: Math.max(48, lines.implicitHeight + 24)
    radius: 4
    color: Theme.inverseSurface

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text
    Accessible.description: detail

    Column {
        id: lines
        x: 16
        width: closeButton.x - 8 - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "snackbarText"
            width: parent.width
            text: bar.text
            textFormat: Text.PlainText
            font: Theme.bodyMedium
            color: Theme.inverseOnSurface
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "snackbarDetail"
            visible: bar.detail !== ""
            width: parent.width
            text: bar.detail
            // A path or the system's reason: never markup, and broken anywhere rather than run out.
            textFormat: Text.PlainText
            font: Theme.bodySmall
            color: Theme.inverseOnSurface
            opacity: 0.8
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 3
            elide: Text.ElideMiddle
        }
    }
    M3IconButton {
        id: closeButton
        objectName: "snackbarClose"
        x: parent.width - width - 4
        anchors.verticalCenter: parent.verticalCenter
        iconName: "close"
        iconColor: Theme.inverseOnSurface
        toolTip: Shell.strings.close
        onClicked: bar.shown = false
    }
    Timer {
        id: timer
        // Longer with a detail to read, such as where a file was saved.
        interval: bar.detail !== "" ? 10000 : 6000
        onTriggered: bar.shown = false
    }
}
