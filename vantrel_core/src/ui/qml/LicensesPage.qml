import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantrel.Ui

// Every component we ship and its licence: a list, and the text of the one chosen.
T.Popup {
    id: page
    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    // Escape on a licence's text goes back to the list, on the list out of the page.
    closePolicy: selected >= 0 ? T.Popup.NoAutoClose : T.Popup.CloseOnEscape
    property int selected: -1
    onAboutToShow: selected = -1

    function back() {
        const was = selected
        selected = -1
        list.currentIndex = was
        list.forceActiveFocus(Qt.OtherFocusReason)
    }


    background: Rectangle { color: Theme.windowBackground }

    contentItem: ColumnLayout {
        spacing: 0
        // On the list, the page's own Escape closes it.
        Keys.onEscapePressed: event => {
            if (page.selected >= 0)
                page.back()
            else
                event.accepted = false
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 64
            color: Theme.headerBackground
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 16
                spacing: 8
                M3IconButton {
                    objectName: "licensesBack"
                    iconName: page.selected >= 0 ? "arrow_back" : "close"
                    toolTip: Shell.strings.close
                    onClicked: page.selected >= 0 ? page.back() : page.close()
                }
                Text {
                    text: page.selected >= 0 ? Shell.licenses[page.selected].name : Shell.strings.licensesTitle
                    font: Theme.titleLarge
                    color: Theme.onSurface
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                }
            }
        }

        ListView {
            id: list
            objectName: "licenseList"
            visible: page.selected < 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: Shell.licenses
            focus: visible
            keyNavigationEnabled: true
            ScrollBar.vertical: ScrollBar {}
            delegate: T.ItemDelegate {
                id: entry
                required property var modelData
                required property int index
                width: Math.min(680, ListView.view.width)
                x: Math.round((ListView.view.width - width) / 2)
                implicitHeight: 64
                leftPadding: 24
                rightPadding: 24
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.name + ", " + modelData.license
                Keys.onReturnPressed: clicked()
                onClicked: page.selected = index
                contentItem: Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Text { text: entry.modelData.name; font: Theme.bodyLarge; color: Theme.onSurface }
                    Text { text: entry.modelData.license; font: Theme.bodyMedium; color: Theme.onSurfaceVariant }
                }
                background: Rectangle {
                    color: "transparent"
                    StateLayer { control: entry }
                    FocusRing { visible: entry.visualFocus; anchors.margins: 2 }
                }
            }
        }

        ScrollView {
            id: textView
            visible: page.selected >= 0
            focus: visible
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The text wraps at the view's width instead of sizing the view.
            contentWidth: availableWidth
            TextArea {
                objectName: "licenseText"
                focus: true
                readOnly: true
                text: page.selected >= 0 ? Shell.licenseText(page.selected) : ""
                font.family: "monospace"
                font.pixelSize: 12
                color: Theme.onSurface
                wrapMode: TextEdit.Wrap
                leftPadding: 24
                rightPadding: 24
                topPadding: 16
                background: null
            }
        }
    }
}
