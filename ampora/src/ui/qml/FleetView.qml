import QtQuick
import QtQuick.Controls.Material
import Vantrel.Ui
import Ampora.Ui

// The list of many saved reports: one row per battery, worst health first, with its filter, search,
// thresholds, summary and export; a row opens that report's card, Escape goes back.
FocusScope {
    id: view
    objectName: "fleetView"
    readonly property fleetTexts w: Fleet.strings
    // A low window keeps room for the rows: tighter margins, denser rows, a one-line summary.
    readonly property bool compact: height < 600
    readonly property int rowHeight: compact ? 36 : 44
    readonly property int headingHeight: compact ? 36 : 40
    // Each column's room: its own, or more where its heading needs it in this language.
    readonly property var widths: {
        const out = []
        for (let c = 0; c < Fleet.columnCount(); ++c) {
            const heading = String(Fleet.headerData(c, Qt.Horizontal))
            out.push(Math.max(Fleet.preferredWidth(c), Math.ceil(headingMetrics.advanceWidth(heading)) + 36)
                     + (c === 0 ? 16 : 0))
        }
        // Again when the language changes the headings.
        return view.w.fleetTitle !== "" ? out : out
    }
    readonly property int lastColumn: widths.length - 1
    // The row under the pointer, for the hover of all its cells.
    property int hoveredRow: -1

    onWidthsChanged: {
        frozen.forceLayout()
        table.forceLayout()
    }

    FontMetrics {
        id: headingMetrics
        font: Theme.labelLarge
    }

    Keys.onEscapePressed: event => {
        if (Fleet.rowOpen)
            Fleet.closeRow()
        else
            Fleet.leave()
        event.accepted = true
    }

    Connections {
        target: Fleet
        function onExportDone(ok, message) { Shell.notify(message) }
        function onOpenRowFailed(message) { Shell.notify(message) }
        function onOpenedChanged() {
            if (!Fleet.rowOpen)
                Qt.callLater(() => table.forceActiveFocus())
        }
    }

    // The headings walk by Tab one by one, the one focused scrolled into sight; before the first come the
    // thresholds, after the last the rows.
    function focusHeading(column) {
        if (column < 0) {
            maxCycles.forceActiveFocus(Qt.BacktabFocusReason)
            return
        }
        if (column > lastColumn) {
            table.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        const header = column === 0 ? frozenHeader : scrollingHeader
        if (column > 0) {
            table.positionViewAtColumn(column, TableView.Contain)
            // The header follows the rows at its next polish; its heading is wanted now.
            scrollingHeader.contentX = table.contentX
        }
        header.forceLayout()
        const heading = header.itemAtCell(Qt.point(column, 0))
        if (heading)
            heading.forceActiveFocus(column > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    // Across the columns that scroll, by `dx` pixels, within their ends.
    function scrollAcross(dx) {
        table.contentX = Math.max(0, Math.min(table.contentX + dx, table.contentWidth - table.width))
    }

    function choose(row) {
        if (Fleet.count === 0)
            return
        Fleet.currentIndex = Math.max(0, Math.min(row, Fleet.count - 1))
        table.positionViewAtRow(Fleet.currentIndex, TableView.Contain)
    }

    Item {
        anchors.fill: parent
        visible: !Fleet.rowOpen

        Column {
            id: top
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: view.compact ? 12 : 24 }
            spacing: view.compact ? 6 : 12

            Item {
                width: parent.width
                height: Math.max(back.implicitHeight, exportButton.implicitHeight)
                M3Button {
                    id: back
                    objectName: "backToThisPc"
                    variant: "text"
                    iconName: "arrow_back"
                    text: view.w.backToThisPc
                    onClicked: Fleet.leave()
                }
                Text {
                    text: view.w.fleetTitle
                    font: Theme.titleMedium
                    color: Theme.onSurface
                    x: back.width + 12
                    width: Math.max(0, parent.width - exportButton.width - x - 8)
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
                    text: view.w.cancel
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
                    placeholderText: view.w.search
                    Accessible.name: view.w.search
                    text: Fleet.search
                    onTextEdited: Fleet.search = text
                    Keys.onDownPressed: table.forceActiveFocus(Qt.TabFocusReason)
                }
                FilterChip {
                    objectName: "filterBelow"
                    text: view.w.filterBelow
                    checked: Fleet.filterBelow
                    onToggled: Fleet.filterBelow = checked
                }
                FilterChip {
                    objectName: "filterCycles"
                    text: view.w.filterCycles
                    checked: Fleet.filterCycles
                    onToggled: Fleet.filterCycles = checked
                }
                FilterChip {
                    objectName: "filterUnreadable"
                    text: view.w.filterUnreadable
                    checked: Fleet.filterUnreadable
                    onToggled: Fleet.filterUnreadable = checked
                }
                // The thresholds, kept in the settings: a label, then its field.
                Row {
                    spacing: 8
                    height: 40
                    Text {
                        text: view.w.warnBelow
                        font: Theme.bodyMedium
                        color: Theme.onSurfaceVariant
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    TextField {
                        objectName: "warnBelow"
                        width: 72
                        Accessible.name: view.w.warnBelow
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
                        text: view.w.cycleLimit
                        font: Theme.bodyMedium
                        color: Theme.onSurfaceVariant
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    TextField {
                        id: maxCycles
                        objectName: "maxCycles"
                        width: 88
                        Accessible.name: view.w.cycleLimit
                        text: String(Fleet.maxCycles)
                        onEditingFinished: {
                            Fleet.setMaxCyclesText(text)
                            text = String(Fleet.maxCycles)
                        }
                        Keys.onTabPressed: view.focusHeading(0)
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
                maximumLineCount: view.compact ? 1 : 3
                elide: Text.ElideRight
            }
        }

        // One cell of a row, in either part of the table.
        Component {
            id: cellDelegate
            Rectangle {
                id: cell
                objectName: "fleetCell"
                required property int row
                required property int column
                required property string display
                required property int alignment
                required property int grade
                required property bool reason
                required property string folder
                required property string why
                // The reason of a report without figures runs on over their empty cells, up to the scan's time.
                readonly property bool spans: reason && column === FleetColumn.Model
                z: spans ? 1 : 0
                implicitHeight: view.rowHeight
                // The chosen row stays marked when the focus is elsewhere, in a quieter tone.
                color: row === Fleet.currentIndex ? (table.activeFocus ? Theme.secondaryContainer
                                                                       : Theme.surfaceContainerHighest)
                     : view.hoveredRow === row ? Theme.surfaceContainer : "transparent"
                Accessible.role: Accessible.Cell
                Accessible.name: display

                Text {
                    id: label
                    width: cell.spans ? view.widths.slice(FleetColumn.Model, FleetColumn.Scanned).reduce((a, b) => a + b, 0)
                                      : cell.width
                    // Up, to make room for the reason under it.
                    height: reasonUnder.visible ? cell.height / 2 + 1 : cell.height
                    leftPadding: cell.column === 0 ? 16 : 0
                    rightPadding: 12
                    verticalAlignment: reasonUnder.visible ? Text.AlignBottom : Text.AlignVCenter
                    horizontalAlignment: cell.alignment & Qt.AlignRight ? Text.AlignRight : Text.AlignLeft
                    text: cell.display
                    textFormat: Text.PlainText
                    // A file's name keeps its start and its end, as the command cuts a path.
                    elide: cell.folder !== "" ? Text.ElideMiddle : Text.ElideRight
                    font.family: Theme.bodyMedium.family
                    font.pixelSize: Theme.bodyMedium.pixelSize
                    font.weight: cell.column === FleetColumn.Health ? Font.Bold : Font.Normal
                    color: cell.column === FleetColumn.Health
                           ? Ampora.shownGradeColor(cell.grade, Theme.blend, Theme.highContrast)
                         : cell.reason ? Theme.error
                         : cell.column === FleetColumn.Notes ? Theme.onSurfaceVariant : Theme.onSurface
                }
                // Once the reason beside the name has scrolled away, it stands under the name.
                Text {
                    id: reasonUnder
                    objectName: "reasonUnderName"
                    visible: cell.column === 0 && cell.why !== "" && table.contentX > 0
                    x: label.leftPadding
                    y: cell.height / 2 + 1
                    width: cell.width - x - label.rightPadding
                    text: cell.why
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.bodySmall
                    color: Theme.error
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.outlineVariant
                    opacity: 0.5
                }
                HoverHandler {
                    id: hover
                    onHoveredChanged: {
                        if (hovered)
                            view.hoveredRow = cell.row
                        else if (view.hoveredRow === cell.row)
                            view.hoveredRow = -1
                    }
                }
                TapHandler {
                    onTapped: {
                        Fleet.currentIndex = cell.row
                        table.forceActiveFocus(Qt.MouseFocusReason)
                    }
                    onDoubleTapped: Fleet.openRow(cell.row)
                }
                // All of a cut text, and where a report named by its file lies.
                LazyToolTip {
                    target: cell
                    tipName: cell.folder !== "" ? "folderToolTip" : "cellToolTip"
                    anchorX: Math.min(cell.width / 2, label.leftPadding + label.implicitWidth / 2)
                    text: [label.truncated || cell.folder === "" ? cell.display : "", cell.folder,
                           reasonUnder.visible ? cell.why : ""].filter(t => t !== "").join("\n")
                    shown: hover.hovered && (label.truncated || cell.folder !== "" || reasonUnder.truncated)
                }
            }
        }

        // The rows: the name column stays in place while the others scroll under their headings.
        Item {
            id: tableArea
            anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom; topMargin: 8 }
            clip: true

            HorizontalHeaderView {
                id: frozenHeader
                objectName: "frozenHeadings"
                syncView: frozen
                width: frozen.width
                height: view.headingHeight
                interactive: false
                textRole: "display"
                delegate: ColumnHeading {
                    headingHeight: view.headingHeight
                    onNextWanted: view.focusHeading(column + 1)
                    onPreviousWanted: view.focusHeading(column - 1)
                }
            }
            HorizontalHeaderView {
                id: scrollingHeader
                objectName: "fleetHeadings"
                syncView: table
                x: table.x
                width: table.width
                height: view.headingHeight
                clip: true
                interactive: false
                textRole: "display"
                delegate: ColumnHeading {
                    headingHeight: view.headingHeight
                    onNextWanted: view.focusHeading(column + 1)
                    onPreviousWanted: view.focusHeading(column - 1)
                }
            }
            Rectangle {
                y: view.headingHeight - 1
                width: parent.width
                height: 1
                color: Theme.outlineVariant
            }

            TableView {
                id: frozen
                objectName: "fleetNames"
                y: view.headingHeight
                width: view.widths[0]
                height: table.height
                clip: true
                model: Fleet
                syncView: table
                syncDirection: Qt.Vertical
                interactive: false
                reuseItems: true
                columnWidthProvider: column => column === 0 ? view.widths[0] : 0
                rowHeightProvider: () => view.rowHeight
                delegate: cellDelegate
                // It follows the rows' own scrolling; a wheel over it moves them too.
                WheelHandler {
                    target: null
                    onWheel: event => {
                        const dy = event.angleDelta.y
                        if (event.modifiers & Qt.ShiftModifier)
                            view.scrollAcross(-dy)
                        else
                            table.contentY = Math.max(0, Math.min(table.contentY - dy,
                                                                  table.contentHeight - table.height))
                    }
                }
            }
            // The edge of the name column, drawn once the others have scrolled under it.
            Rectangle {
                x: frozen.width - 1
                width: 1
                height: parent.height
                color: Theme.outlineVariant
                visible: table.contentX > 0
            }

            TableView {
                id: table
                objectName: "fleetList"
                x: frozen.width
                y: view.headingHeight
                width: parent.width - x
                height: parent.height - y - (across.visible ? across.height : 0)
                clip: true
                focus: true
                activeFocusOnTab: true
                model: Fleet
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                keyNavigationEnabled: false
                // A heading or row brought into sight is there at once, for the focus that follows it.
                animate: false
                pointerNavigationEnabled: false
                // The notes, last, take what a wide window has left.
                readonly property real notesWidth:
                    Math.max(view.widths[view.lastColumn],
                             width - view.widths.slice(1, view.lastColumn).reduce((a, b) => a + b, 0))
                // Known, not estimated from the columns in sight: the scroll bar's size is right from the start.
                contentWidth: view.widths.slice(1, view.lastColumn).reduce((a, b) => a + b, 0) + notesWidth
                columnWidthProvider: column => column === 0 ? 0 : column === view.lastColumn ? notesWidth
                                                                                             : view.widths[column]
                // A wider window leaves less to scroll: back within the ends.
                onWidthChanged: view.scrollAcross(0)
                // Laid out again once the width is known: laid out before, the columns would reach past it, and
                // Qt 6.4 keeps that overhang as room to scroll.
                onContentWidthChanged: {
                    forceLayout()
                    view.scrollAcross(0)
                }
                rowHeightProvider: () => view.rowHeight
                contentHeight: Fleet.count * view.rowHeight
                delegate: cellDelegate
                ScrollBar.vertical: M3ScrollBar {}
                // Under the rows, never over the last of them.
                ScrollBar.horizontal: M3ScrollBar {
                    id: across
                    objectName: "fleetAcross"
                    parent: tableArea
                    x: table.x
                    y: table.y + table.height
                    width: table.width
                }
                Accessible.role: Accessible.Table
                Accessible.name: view.w.fleetTitle

                onActiveFocusChanged: {
                    if (activeFocus && Fleet.currentIndex < 0 && Fleet.count > 0)
                        Fleet.currentIndex = 0
                }
                Keys.onBacktabPressed: view.focusHeading(view.lastColumn)
                Keys.onPressed: event => {
                    const page = Math.max(1, Math.floor(table.height / view.rowHeight) - 1)
                    const at = Fleet.currentIndex
                    switch (event.key) {
                    case Qt.Key_Down: view.choose(at + 1); break
                    case Qt.Key_Up: view.choose(at - 1); break
                    case Qt.Key_PageDown: view.choose(at + page); break
                    case Qt.Key_PageUp: view.choose(at - page); break
                    case Qt.Key_Home: view.choose(0); break
                    case Qt.Key_End: view.choose(Fleet.count - 1); break
                    case Qt.Key_Left: view.scrollAcross(-view.widths[1] / 2); break
                    case Qt.Key_Right: view.scrollAcross(view.widths[1] / 2); break
                    case Qt.Key_Return:
                    case Qt.Key_Enter: Fleet.openRow(at); break
                    default: return
                    }
                    event.accepted = true
                }
                // The wheel with Shift held scrolls across, as in most tables.
                WheelHandler {
                    target: null
                    acceptedModifiers: Qt.ShiftModifier
                    onWheel: event => view.scrollAcross(-(event.angleDelta.y !== 0 ? event.angleDelta.y
                                                                                    : event.angleDelta.x))
                }
            }

            // The keyboard's place: a ring round the chosen row, across both parts.
            Item {
                y: view.headingHeight
                width: parent.width
                height: parent.height - y
                clip: true
                visible: table.activeFocus && Fleet.currentIndex >= 0
                Rectangle {
                    objectName: "rowFocusRing"
                    x: 2
                    y: Fleet.currentIndex * view.rowHeight - table.contentY + 1
                    width: parent.width - 4
                    height: view.rowHeight - 2
                    radius: 4
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.focusRing
                }
            }

            Text {
                objectName: "noRows"
                visible: Fleet.count === 0 && !Fleet.reading && Fleet.summaryText !== ""
                anchors.centerIn: parent
                text: view.w.noRows
                font: Theme.bodyMedium
                color: Theme.onSurfaceVariant
            }
        }

        // After the rows in Tab's order, though it sits at the top.
        M3IconButton {
            id: exportButton
            objectName: "exportButton"
            x: top.x + top.width - width
            y: top.y
            iconName: "download"
            toolTip: view.w.exportMenu
            enabled: Fleet.count > 0
            onClicked: exportMenu.active = true
            Loader {
                id: exportMenu
                active: false
                onLoaded: item.popupBeside(exportButton)
                sourceComponent: M3Menu {
                    objectName: "exportMenu"
                    onClosed: Qt.callLater(() => exportMenu.active = false)
                    M3MenuItem { text: view.w.exportCsv; onTriggered: view.exportWanted("csv", false) }
                    M3MenuItem { text: view.w.exportJson; onTriggered: view.exportWanted("json", false) }
                    M3MenuItem { text: view.w.exportSummary; onTriggered: view.exportWanted("csv", true) }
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
        active: Fleet.rowOpen
        onLoaded: item.forceActiveFocus()
        sourceComponent: CardColumn {
            focus: true
            batteries: Fleet.openedReport ? Fleet.openedReport.batteries : []
            stories: Fleet.openedStories
            cardName: "fleetCard"

            M3Button {
                objectName: "backToList"
                variant: "text"
                iconName: "arrow_back"
                text: view.w.backToList
                onClicked: Fleet.closeRow()
                focus: true
            }
            Text {
                text: Fleet.openedTitle
                font: Theme.titleMedium
                color: Theme.onSurface
                width: parent.width
                elide: Text.ElideMiddle
            }
            Text {
                objectName: "openedMade"
                visible: text !== ""
                text: Fleet.openedMade
                font: Theme.bodyMedium
                color: Theme.onSurfaceVariant
                width: parent.width
                elide: Text.ElideRight
            }
        }
    }
}
