import QtQuick
import QtQuick.Controls.Material
import Vantrel.Ui
import Ampora.Ui

// The list of many saved reports: one row per battery, worst health first, with its filter, search,
// thresholds, summary and export; a row opens that report's card, Escape goes back.
FocusScope {
    id: view
    objectName: "fleetView"
    readonly property var w: Fleet.strings
    // Column widths, shared by the heading and the rows.
    readonly property var widths: [180, 150, 160, 104, 104, 92, 120, 156, 150, 280]
    readonly property real rowWidth: widths.reduce((a, b) => a + b, 0) + 32
    // A low window keeps room for the rows: tighter margins, denser rows, a one-line summary.
    readonly property bool compact: height < 600
    readonly property int rowHeight: compact ? 36 : 44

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
                Qt.callLater(() => list.forceActiveFocus())
        }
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
                    width: Math.max(0, exportButton.x - x - 8)
                    elide: Text.ElideRight
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                M3IconButton {
                    id: exportButton
                    objectName: "exportButton"
                    x: parent.width - width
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

            Flow {
                width: parent.width
                spacing: 8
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
                TextField {
                    objectName: "fleetSearch"
                    width: 240
                    placeholderText: view.w.search
                    Accessible.name: view.w.search
                    text: Fleet.search
                    onTextEdited: Fleet.search = text
                    Keys.onDownPressed: list.forceActiveFocus()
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
                        // A point or the language's comma alike: "72.5", "72,5".
                        validator: RegularExpressionValidator { regularExpression: /^(100|[1-9][0-9]?)([.,][0-9])?$/ }
                        onEditingFinished: {
                            const value = Number(text.replace(",", "."))
                            if (value > 0 && value <= 100)
                                Fleet.warnBelow = value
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
                        objectName: "maxCycles"
                        width: 88
                        Accessible.name: view.w.cycleLimit
                        text: String(Fleet.maxCycles)
                        validator: IntValidator { bottom: 1; top: 100000 }
                        onEditingFinished: {
                            Fleet.maxCycles = Number(text)
                            text = String(Fleet.maxCycles)
                        }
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

        ListView {
            id: list
            objectName: "fleetList"
            anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom; topMargin: 8 }
            clip: true
            focus: true
            model: Fleet
            contentWidth: Math.max(width, view.rowWidth)
            flickableDirection: Flickable.AutoFlickDirection
            boundsBehavior: Flickable.StopAtBounds
            headerPositioning: ListView.OverlayHeader
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            ScrollBar.vertical: M3ScrollBar {}
            Keys.onReturnPressed: Fleet.openRow(currentIndex)
            Keys.onEnterPressed: Fleet.openRow(currentIndex)
            // The chosen row is the model's, so that it stays the same battery through sorts and filters.
            onCurrentIndexChanged: Fleet.currentIndex = currentIndex
            Connections {
                target: Fleet
                function onCurrentIndexChanged() {
                    if (list.currentIndex !== Fleet.currentIndex && Fleet.currentIndex >= 0)
                        list.currentIndex = Fleet.currentIndex
                }
            }
            Accessible.role: Accessible.Table
            Accessible.name: view.w.fleetTitle

            header: Rectangle {
                z: 2
                width: list.contentWidth
                height: view.compact ? 36 : 40
                color: Theme.windowBackground
                Row {
                    x: 16
                    height: parent.height
                    Repeater {
                        model: [
                            { column: FleetColumn.Computer, label: view.w.columnComputer },
                            { column: FleetColumn.Model, label: view.w.columnModel },
                            { column: FleetColumn.Battery, label: view.w.columnBattery },
                            { column: FleetColumn.Health, label: view.w.columnHealth },
                            { column: FleetColumn.Wear, label: view.w.columnWear },
                            { column: FleetColumn.Cycles, label: view.w.columnCycles },
                            { column: FleetColumn.Design, label: view.w.columnDesign },
                            { column: FleetColumn.FullCharge, label: view.w.columnFullCharge },
                            { column: FleetColumn.Scanned, label: view.w.columnScanned },
                            { column: FleetColumn.Notes, label: view.w.columnNotes },
                        ]
                        ColumnHeading { widths: view.widths }
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.outlineVariant
                }
            }

            delegate: Rectangle {
                id: rowItem
                objectName: "fleetRow"
                required property int index
                required property string computer
                required property string model
                required property string battery
                required property string health
                required property int grade
                required property string wear
                required property string cycles
                required property string design
                required property string fullCharge
                required property string scanned
                required property var notes
                required property string error
                required property string folder
                readonly property color gradeColor: Ampora.shownGradeColor(grade, Theme.blend, Theme.highContrast)
                width: list.contentWidth
                height: view.rowHeight
                color: ListView.isCurrentItem && list.activeFocus ? Theme.secondaryContainer
                     : rowMouse.containsMouse ? Theme.surfaceContainer : "transparent"
                Accessible.role: Accessible.Row
                Accessible.name: [computer, model, health, notes.join(", ")].filter(t => t).join(", ")

                Row {
                    x: 16
                    height: parent.height
                    Repeater {
                        model: [rowItem.computer, rowItem.model, rowItem.battery, rowItem.health, rowItem.wear,
                                rowItem.cycles, rowItem.design, rowItem.fullCharge, rowItem.scanned,
                                rowItem.notes.join(" · ")]
                        Text {
                            required property int index
                            required property var modelData
                            // An unreadable report's reason takes the room of the figures it has none of.
                            readonly property bool reason: rowItem.error !== "" && index === 1
                            visible: rowItem.error === "" || index === 0 || reason
                            width: reason ? view.widths.slice(1).reduce((a, b) => a + b, 0) : view.widths[index]
                            height: rowItem.height
                            rightPadding: 12
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: index >= 3 && index <= 7 ? Text.AlignRight : Text.AlignLeft
                            text: reason ? rowItem.error : modelData
                            textFormat: Text.PlainText
                            // A file's name keeps its start and its end, as the command cuts a path.
                            elide: index === 0 && rowItem.folder !== "" ? Text.ElideMiddle : Text.ElideRight
                            font.family: Theme.bodyMedium.family
                            font.pixelSize: Theme.bodyMedium.pixelSize
                            font.weight: index === 3 ? Font.Bold : Font.Normal
                            color: index === 3 ? rowItem.gradeColor
                                 : reason ? Theme.error
                                 : index === 9 ? Theme.onSurfaceVariant : Theme.onSurface
                        }
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.outlineVariant
                    opacity: 0.5
                }
                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        list.currentIndex = rowItem.index
                        list.forceActiveFocus()
                    }
                    onDoubleClicked: Fleet.openRow(rowItem.index)
                }
                // Where a report named by its file lies, over its name; made when first wanted.
                Loader {
                    active: rowItem.folder !== "" && rowMouse.containsMouse && rowMouse.mouseX < 16 + view.widths[0]
                    sourceComponent: Component {
                        M3ToolTip {
                            parent: rowItem
                            objectName: "folderToolTip"
                            // Under the name it belongs to, not the middle of the row.
                            anchorX: 16 + view.widths[0] / 2
                            text: rowItem.folder
                            visible: true
                        }
                    }
                }
            }

            Text {
                objectName: "noRows"
                visible: list.count === 0 && !Fleet.reading && Fleet.summaryText !== ""
                anchors.centerIn: parent
                text: view.w.noRows
                font: Theme.bodyMedium
                color: Theme.onSurfaceVariant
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
        sourceComponent: Flickable {
            id: flick
            contentHeight: cardColumn.implicitHeight + 48
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            focus: true
            ScrollBar.vertical: M3ScrollBar {}
            Column {
                id: cardColumn
                width: Math.min(680, flick.width - 48)
                x: Math.round((flick.width - width) / 2)
                y: 24
                spacing: 12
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
                Repeater {
                    model: Fleet.openedReport ? Fleet.openedReport.batteries.length : 0
                    BatteryCard {
                        objectName: "fleetCard"
                        required property int index
                        battery: Fleet.openedReport.batteries[index]
                        strings: Ampora.strings
                        story: index < Fleet.openedStories.length ? Fleet.openedStories[index] : null
                        width: cardColumn.width
                    }
                }
            }
        }
    }
}
