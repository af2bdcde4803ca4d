import QtQuick
import QtQuick.Controls.Material
import Vantrel.Ui
import Ampora.Ui

// The top of the list of many reports: the way back and its title, the reading's progress, the search,
// the kinds of row and the thresholds, in the order Tab walks them, and the summary.
Column {
    id: toolbar
    readonly property fleetTexts texts: Fleet.texts
    property bool compact: false
    // Room kept at the top right for what the list puts there (its export).
    property real trailingRoom: 0
    // Down from the search, and Tab past the last field: the list moves the focus on.
    signal rowsWanted()
    signal headingsWanted()

    function focusLastField() {
        maxCycles.forceActiveFocus(Qt.BacktabFocusReason)
    }

    spacing: compact ? 6 : 12

    Item {
        width: parent.width
        height: Math.max(back.implicitHeight, 40)
        M3Button {
            id: back
            objectName: "backToThisPc"
            variant: "text"
            iconName: "arrow_back"
            text: toolbar.texts.backToThisPc
            onClicked: Fleet.leave()
        }
        Text {
            text: toolbar.texts.fleetTitle
            font: Theme.titleMedium
            color: Theme.onSurface
            x: back.width + 12
            width: Math.max(0, parent.width - toolbar.trailingRoom - x - 8)
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    // How far the reading is, and a way to stop it.
    Item {
        objectName: "fleetProgress"
        visible: Fleet.reading || Fleet.progressText !== ""
        width: parent.width
        height: visible ? Math.max(progressText.implicitHeight, cancel.implicitHeight) + 8 : 0
        ProgressBar {
            objectName: "fleetProgressBar"
            visible: Fleet.reading
            from: 0
            to: Math.max(1, Fleet.totalCount)
            value: Fleet.readCount
            width: parent.width
            y: 0
            Accessible.name: progressText.text
        }
        Text {
            id: progressText
            text: Fleet.progressText
            font: Theme.bodyMedium
            color: Theme.onSurfaceVariant
            y: 8
            width: parent.width - cancel.width - 8
            elide: Text.ElideRight
        }
        M3Button {
            id: cancel
            objectName: "cancelReading"
            visible: Fleet.reading
            variant: "text"
            text: toolbar.texts.cancel
            x: parent.width - width
            onClicked: Fleet.cancel()
        }
    }

    // In the order Tab walks them: the search, the kinds of row, the thresholds.
    Flow {
        width: parent.width
        spacing: 8
        TextField {
            id: search
            objectName: "fleetSearch"
            width: 240
            placeholderText: toolbar.texts.search
            Accessible.name: toolbar.texts.search
            text: Fleet.search
            onTextEdited: Fleet.search = text
            Keys.onDownPressed: toolbar.rowsWanted()
        }
        FilterChip {
            objectName: "filterBelow"
            text: toolbar.texts.filterBelow
            checked: Fleet.filterBelow
            onToggled: Fleet.filterBelow = checked
        }
        FilterChip {
            objectName: "filterCycles"
            text: toolbar.texts.filterCycles
            checked: Fleet.filterCycles
            onToggled: Fleet.filterCycles = checked
        }
        FilterChip {
            objectName: "filterUnreadable"
            text: toolbar.texts.filterUnreadable
            checked: Fleet.filterUnreadable
            onToggled: Fleet.filterUnreadable = checked
        }
        // The thresholds, kept in the settings: a label, then its field.
        Row {
            spacing: 8
            height: 40
            Text {
                text: toolbar.texts.warnBelow
                font: Theme.bodyMedium
                color: Theme.onSurfaceVariant
                anchors.verticalCenter: parent.verticalCenter
            }
            TextField {
                objectName: "warnBelow"
                width: 72
                Accessible.name: toolbar.texts.warnBelow
                text: String(Fleet.warnBelow)
                // By the command's rule, a point or the language's comma alike: "72.5", "72,5"; a value
                // it refuses gives back the one kept.
                onEditingFinished: {
                    Fleet.setWarnBelowText(text)
                    text = String(Fleet.warnBelow)
                }
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: toolbar.texts.cycleLimit
                font: Theme.bodyMedium
                color: Theme.onSurfaceVariant
                anchors.verticalCenter: parent.verticalCenter
            }
            TextField {
                id: maxCycles
                objectName: "maxCycles"
                width: 88
                Accessible.name: toolbar.texts.cycleLimit
                text: String(Fleet.maxCycles)
                onEditingFinished: {
                    Fleet.setMaxCyclesText(text)
                    text = String(Fleet.maxCycles)
                }
                Keys.onTabPressed: toolbar.headingsWanted()
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Text {
        objectName: "fleetSummary"
        text: Fleet.summaryText
        font: Theme.bodyMedium
        color: Theme.onSurface
        width: parent.width
        wrapMode: Text.Wrap
        maximumLineCount: toolbar.compact ? 1 : 3
        elide: Text.ElideRight
    }
}
