import QtQuick
import QtQuick.Controls.Material
import Vantrel.Ui
import Ampora.Ui

// The list of many saved reports: one row per battery, worst health first, with its filter, search,
// thresholds, summary and export; a row opens that report's card, Escape goes back.
FocusScope {
    id: view
    objectName: "fleetView"
    readonly property fleetTexts texts: Fleet.texts
    // A low window keeps room for the rows: tighter margins, denser rows, a one-line summary.
    readonly property bool compact: height < 600

    Keys.onEscapePressed: event => {
        if (Fleet.opened.shown)
            Fleet.opened.close()
        else
            Fleet.leave()
        event.accepted = true
    }

    Connections {
        target: Fleet
        function onExportDone(ok, message) { Shell.notify(message) }
    }
    Connections {
        target: Fleet.opened
        function onFailed(message) { Shell.notify(message) }
        function onChanged() {
            if (!Fleet.opened.shown)
                Qt.callLater(() => rows.focusRows())
        }
    }

    Item {
        anchors.fill: parent
        visible: !Fleet.opened.shown

        FleetToolbar {
            id: toolbar
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: view.compact ? 12 : 24 }
            compact: view.compact
            trailingRoom: exportButton.width
            onRowsWanted: rows.focusRows()
            onHeadingsWanted: rows.focusHeading(0)
        }

        FleetTable {
            id: rows
            anchors { left: parent.left; right: parent.right; top: toolbar.bottom; bottom: parent.bottom; topMargin: 8 }
            compact: view.compact
            focus: true
            onFieldsWanted: toolbar.focusLastField()
        }

        // After the rows in Tab's order, though it sits at the top.
        M3IconButton {
            id: exportButton
            objectName: "exportButton"
            x: toolbar.x + toolbar.width - width
            y: toolbar.y
            iconName: "download"
            toolTip: view.texts.exportMenu
            enabled: Fleet.count > 0
            onClicked: exportMenu.active = true
            Loader {
                id: exportMenu
                active: false
                onLoaded: item.popupBeside(exportButton)
                sourceComponent: M3Menu {
                    objectName: "exportMenu"
                    onClosed: Qt.callLater(() => exportMenu.active = false)
                    M3MenuItem { text: view.texts.exportCsv; onTriggered: view.exportWanted("csv", false) }
                    M3MenuItem { text: view.texts.exportJson; onTriggered: view.exportWanted("json", false) }
                    M3MenuItem { text: view.texts.exportSummary; onTriggered: view.exportWanted("csv", true) }
                }
            }
        }
    }

    // The home asks where to save: it holds the window's one set of dialogs.
    signal exportWanted(string format, bool summary)

    // One report opened from its row: its cards, as this PC's are shown, and the way back.
    Loader {
        objectName: "openedReport"
        anchors.fill: parent
        active: Fleet.opened.shown
        onLoaded: item.forceActiveFocus()
        sourceComponent: CardColumn {
            focus: true
            batteries: Fleet.opened.report ? Fleet.opened.report.batteries : []
            stories: Fleet.opened.stories
            cardName: "fleetCard"

            M3Button {
                objectName: "backToList"
                variant: "text"
                iconName: "arrow_back"
                text: view.texts.backToList
                onClicked: Fleet.opened.close()
                focus: true
            }
            Text {
                text: Fleet.opened.title
                font: Theme.titleMedium
                color: Theme.onSurface
                width: parent.width
                elide: Text.ElideMiddle
            }
            Text {
                objectName: "openedMade"
                visible: text !== ""
                text: Fleet.opened.made
                font: Theme.bodyMedium
                color: Theme.onSurfaceVariant
                width: parent.width
                elide: Text.ElideRight
            }
        }
    }
}
