import QtQuick
import QtQuick.Controls.Material
import Vantrel.Ui
import Ampora.Ui

// The rows of the list of many reports under their headings: the name column stays in place while the
// others scroll. A row is a battery, a cell one of the model's columns.
FocusScope {
    id: fleetTable
    clip: true
    readonly property fleetTexts texts: Fleet.texts
    property bool compact: false
    // Backtab from the first heading: the list gives the focus to what comes before.
    signal fieldsWanted()
    readonly property int rowHeight: compact ? 36 : 44
    readonly property int headingHeight: compact ? 36 : 40
    // Each column's room: its own, or more where its heading needs it in this language.
    readonly property var widths: {
        // Read, so that the widths follow the headings when the language changes, and their font when it is
        // set after the first layout (measured before, "Cap. de diseño" came out short and was cut).
        void fleetTable.texts
        void headingMetrics.font
        const out = []
        for (let c = 0; c < Fleet.columnCount(); ++c) {
            const heading = String(Fleet.headerData(c, Qt.Horizontal))
            out.push(Math.max(Fleet.preferredWidth(c), Math.ceil(headingMetrics.advanceWidth(heading)) + 36)
                     + (c === 0 ? 16 : 0))
        }
        return out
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

    // The headings walk by Tab one by one, the one focused scrolled into sight; before the first come the
    // thresholds, after the last the rows.
    function focusHeading(column) {
        if (column < 0) {
            fleetTable.fieldsWanted()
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
            heading.forceActiveFocus(Qt.TabFocusReason)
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

    function focusRows() {
        table.forceActiveFocus(Qt.TabFocusReason)
    }

    // Which columns hold figures, kept right so that their digits line up.
    readonly property var figures: {
        const out = []
        for (let c = 0; c < Fleet.columnCount(); ++c)
            out.push(Fleet.isFigure(c))
        return out
    }
    // The cell under the pointer, for the one tooltip of the table.
    property Item hoveredCell: null

    // Where the pointer is, in rows and cells: one handler for the whole table, not one per cell, so that a
    // table laid out again (at every batch of a reading) makes only what it shows.
    HoverHandler {
        id: pointer
        onHoveredChanged: if (!hovered) fleetTable.pointAt(-1, -1)
        onPointChanged: fleetTable.pointAt(point.position.x, point.position.y)
    }
    function pointAt(x, y) {
        const row = y < headingHeight ? -1 : Math.floor((y - headingHeight + table.contentY) / rowHeight)
        hoveredRow = row >= 0 && row < Fleet.count && y < headingHeight + table.height ? row : -1
        if (hoveredRow < 0) {
            hoveredCell = null
            return
        }
        if (x < frozen.width) {
            hoveredCell = frozen.itemAtCell(Qt.point(0, hoveredRow))
            return
        }
        let left = frozen.width - table.contentX
        for (let c = 1; c <= lastColumn; ++c) {
            const right = left + table.columnWidth(c)
            if (x < right) {
                hoveredCell = table.itemAtCell(Qt.point(c, hoveredRow))
                return
            }
            left = right
        }
        hoveredCell = null
    }
    LazyToolTip {
        target: fleetTable.hoveredCell
        tipName: target && target.folder ? "folderToolTip" : "cellToolTip"
        anchorX: target ? target.tipX : 0
        text: target ? target.tip : ""
        shown: target !== null && target.wantsTip && pointer.hovered
    }

    // What a cell is marked by: the chosen row, in a quieter tone while the focus is elsewhere, and the row
    // under the pointer.
    function rowColor(row) {
        return row === Fleet.currentIndex ? (table.activeFocus ? Theme.secondaryContainer : Theme.surfaceContainerHighest)
             : hoveredRow === row ? Theme.surfaceContainer : "transparent"
    }

    // A press chooses the row, twice opens its report.
    function tapAt(view, y, twice) {
        const row = Math.floor((y + view.contentY) / rowHeight)
        if (row < 0 || row >= Fleet.count)
            return
        if (twice) {
            Fleet.openRow(row)
            return
        }
        Fleet.currentIndex = row
        table.forceActiveFocus(Qt.MouseFocusReason)
    }

    // The name of a row: its computer, or its report's file cut in the middle with the folder in its tooltip,
    // and the reason of a report without figures once the columns have scrolled it away from beside it.
    Component {
        id: nameDelegate
        Rectangle {
            id: cell
            objectName: "fleetCell"
            required property int row
            required property string display
            required property string folder
            required property string why
            readonly property bool wantsTip: label.truncated || folder !== "" || reasonUnder.truncated
            readonly property string tip: [label.truncated || folder === "" ? display : "", folder,
                                           reasonUnder.visible ? why : ""].filter(t => t !== "").join("\n")
            readonly property real tipX: Math.min(width / 2, label.leftPadding + label.implicitWidth / 2)
            implicitHeight: fleetTable.rowHeight
            color: fleetTable.rowColor(row)
            Accessible.role: Accessible.Cell
            Accessible.name: display

            Text {
                id: label
                width: cell.width
                // Up, to make room for the reason under it.
                height: reasonUnder.visible ? cell.height / 2 + 1 : cell.height
                leftPadding: 16
                rightPadding: 12
                verticalAlignment: reasonUnder.visible ? Text.AlignBottom : Text.AlignVCenter
                text: cell.display
                textFormat: Text.PlainText
                // A file's name keeps its start and its end, as the command cuts a path.
                elide: cell.folder !== "" ? Text.ElideMiddle : Text.ElideRight
                font: Theme.bodyMedium
                color: Theme.onSurface
            }
            Text {
                id: reasonUnder
                objectName: "reasonUnderName"
                visible: cell.why !== "" && table.contentX > 0
                x: label.leftPadding
                y: cell.height / 2 + 1
                width: cell.width - x - label.rightPadding
                text: cell.why
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.bodySmall
                color: Theme.error
            }
        }
    }

    // One cell of the columns that scroll: only what it shows, as there are many.
    Component {
        id: cellDelegate
        Rectangle {
            id: cell
            objectName: "fleetCell"
            required property int row
            required property int column
            required property string display
            // The other roles, read by the cells that use them.
            required property var model
            readonly property bool reason: (column === FleetColumn.Model || column === FleetColumn.Notes)
                                           && model.reason
            readonly property bool health: column === FleetColumn.Health
            // The reason of a report without figures runs on over their empty cells, up to the scan's time.
            readonly property bool spans: reason && column === FleetColumn.Model
            readonly property bool wantsTip: label.truncated
            readonly property string tip: display
            readonly property real tipX: Math.min(width / 2, label.implicitWidth / 2)
            z: spans ? 1 : 0
            implicitHeight: fleetTable.rowHeight
            color: fleetTable.rowColor(row)
            Accessible.role: Accessible.Cell
            Accessible.name: display

            Text {
                id: label
                width: cell.spans ? fleetTable.widths.slice(FleetColumn.Model, FleetColumn.Scanned).reduce((a, b) => a + b, 0)
                                  : cell.width
                height: cell.height
                rightPadding: 12
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: fleetTable.figures[cell.column] ? Text.AlignRight : Text.AlignLeft
                text: cell.display
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.bodyMedium.family
                font.pixelSize: Theme.bodyMedium.pixelSize
                font.weight: cell.health ? Font.Bold : Font.Normal
                color: cell.health ? Ampora.shownGradeColor(cell.model.grade, Theme.blend, Theme.highContrast)
                     : cell.reason ? Theme.error
                     : cell.column === FleetColumn.Notes ? Theme.onSurfaceVariant : Theme.onSurface
            }
        }
    }

    HorizontalHeaderView {
        id: frozenHeader
        objectName: "frozenHeadings"
        syncView: frozen
        width: frozen.width
        height: fleetTable.headingHeight
        interactive: false
        textRole: "display"
        delegate: ColumnHeading {
            headingHeight: fleetTable.headingHeight
            onNextWanted: fleetTable.focusHeading(column + 1)
            onPreviousWanted: fleetTable.focusHeading(column - 1)
        }
    }
    HorizontalHeaderView {
        id: scrollingHeader
        objectName: "fleetHeadings"
        syncView: table
        x: table.x
        width: table.width
        height: fleetTable.headingHeight
        clip: true
        interactive: false
        textRole: "display"
        delegate: ColumnHeading {
            headingHeight: fleetTable.headingHeight
            onNextWanted: fleetTable.focusHeading(column + 1)
            onPreviousWanted: fleetTable.focusHeading(column - 1)
        }
    }
    Rectangle {
        y: fleetTable.headingHeight - 1
        width: parent.width
        height: 1
        color: Theme.outlineVariant
    }

    TableView {
        id: frozen
        objectName: "fleetNames"
        y: fleetTable.headingHeight
        width: fleetTable.widths[0]
        height: table.height
        clip: true
        model: Fleet
        syncView: table
        syncDirection: Qt.Vertical
        interactive: false
        reuseItems: true
        columnWidthProvider: column => column === 0 ? fleetTable.widths[0] : 0
        rowHeightProvider: () => fleetTable.rowHeight
        delegate: nameDelegate
        TapHandler {
            onTapped: eventPoint => fleetTable.tapAt(frozen, eventPoint.position.y, false)
            onDoubleTapped: eventPoint => fleetTable.tapAt(frozen, eventPoint.position.y, true)
        }
        // It follows the rows' own scrolling; a wheel over it moves them too.
        WheelHandler {
            target: null
            onWheel: event => {
                const dy = event.angleDelta.y
                if (event.modifiers & Qt.ShiftModifier)
                    fleetTable.scrollAcross(-dy)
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
        y: fleetTable.headingHeight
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
            Math.max(fleetTable.widths[fleetTable.lastColumn],
                     width - fleetTable.widths.slice(1, fleetTable.lastColumn).reduce((a, b) => a + b, 0))
        // Known, not estimated from the columns in sight: the scroll bar's size is right from the start.
        contentWidth: fleetTable.widths.slice(1, fleetTable.lastColumn).reduce((a, b) => a + b, 0) + notesWidth
        columnWidthProvider: column => column === 0 ? 0 : column === fleetTable.lastColumn ? notesWidth
                                                                                     : fleetTable.widths[column]
        // A wider window leaves less to scroll: back within the ends.
        onWidthChanged: fleetTable.scrollAcross(0)
        // Laid out again once the width is known, after the layout under way (one cannot start inside
        // another): laid out before, the columns would reach past it, and Qt 6.4 keeps that overhang as
        // room to scroll.
        onContentWidthChanged: Qt.callLater(relayOut)
        function relayOut() {
            forceLayout()
            fleetTable.scrollAcross(0)
        }
        rowHeightProvider: () => fleetTable.rowHeight
        contentHeight: Fleet.count * fleetTable.rowHeight
        delegate: cellDelegate
        TapHandler {
            onTapped: eventPoint => fleetTable.tapAt(table, eventPoint.position.y, false)
            onDoubleTapped: eventPoint => fleetTable.tapAt(table, eventPoint.position.y, true)
        }
        ScrollBar.vertical: M3ScrollBar {}
        // Under the rows, never over the last of them.
        ScrollBar.horizontal: M3ScrollBar {
            id: across
            objectName: "fleetAcross"
            parent: fleetTable
            x: table.x
            y: table.y + table.height
            width: table.width
        }
        Accessible.role: Accessible.Table
        Accessible.name: fleetTable.texts.fleetTitle

        onActiveFocusChanged: {
            if (activeFocus && Fleet.currentIndex < 0 && Fleet.count > 0)
                Fleet.currentIndex = 0
        }
        Keys.onBacktabPressed: fleetTable.focusHeading(fleetTable.lastColumn)
        Keys.onPressed: event => {
            const page = Math.max(1, Math.floor(table.height / fleetTable.rowHeight) - 1)
            const at = Fleet.currentIndex
            switch (event.key) {
            case Qt.Key_Down: fleetTable.choose(at + 1); break
            case Qt.Key_Up: fleetTable.choose(at - 1); break
            case Qt.Key_PageDown: fleetTable.choose(at + page); break
            case Qt.Key_PageUp: fleetTable.choose(at - page); break
            case Qt.Key_Home: fleetTable.choose(0); break
            case Qt.Key_End: fleetTable.choose(Fleet.count - 1); break
            case Qt.Key_Left: fleetTable.scrollAcross(-fleetTable.widths[1] / 2); break
            case Qt.Key_Right: fleetTable.scrollAcross(fleetTable.widths[1] / 2); break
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
            onWheel: event => fleetTable.scrollAcross(-(event.angleDelta.y !== 0 ? event.angleDelta.y
                                                                            : event.angleDelta.x))
        }
    }

    // The lines between rows, one per row in sight rather than one per cell.
    Item {
        y: fleetTable.headingHeight
        width: parent.width
        height: table.height
        clip: true
        Repeater {
            model: Math.ceil(table.height / fleetTable.rowHeight) + 1
            Rectangle {
                required property int index
                readonly property int row: Math.floor(table.contentY / fleetTable.rowHeight) + index
                visible: row < Fleet.count
                y: (row + 1) * fleetTable.rowHeight - table.contentY - 1
                width: parent.width
                height: 1
                color: Theme.outlineVariant
                opacity: 0.5
            }
        }
    }

    // The keyboard's place: a ring round the chosen row, across both parts.
    Item {
        y: fleetTable.headingHeight
        width: parent.width
        height: parent.height - y
        clip: true
        visible: table.activeFocus && Fleet.currentIndex >= 0
        Rectangle {
            objectName: "rowFocusRing"
            x: 2
            y: Fleet.currentIndex * fleetTable.rowHeight - table.contentY + 1
            width: parent.width - 4
            height: fleetTable.rowHeight - 2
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
        text: fleetTable.texts.noRows
        font: Theme.bodyMedium
        color: Theme.onSurfaceVariant
    }
}
