import QtQuick
import QtQuick.Controls.Material
import Vantrel.Ui
import Ampora.Ui

// The results screen: progress, failure, no battery, or one card per battery. It starts the first load.
Item {
    id: area
    readonly property var strings: Ampora.strings
    readonly property int phase: Ampora.controller.phase
    readonly property var report: Ampora.report
    // Read once per change for all the cards: each read of a list property makes a new array.
    readonly property var momentary: Ampora.momentary
    readonly property var stories: Ampora.stories
    readonly property bool offerDailyReading: Ampora.dailyReadingOffered
    readonly property bool scrolled: loader.item !== null && loader.item.contentY !== undefined
                                     && loader.item.contentY > 0

    Component.onCompleted: {
        if (Ampora.controller.phase === AmpoPhase.Loading)
            Qt.callLater(() => Ampora.controller.startLoad())
    }

    // What had focus when a reload began (its name, and the card it was in), to be given focus again once
    // the new result shows; the first card when it is gone. And how far the cards were scrolled.
    property var focusBeforeLoad: null
    property real scrollBeforeLoad: -1

    // The card `item` stands in, or null: a chart's focus belongs to its battery, not to the first chart.
    function cardOf(item) {
        for (let up = item; up; up = up.parent) {
            if (up.cardIndex !== undefined)
                return up
        }
        return null
    }

    function reload() {
        const item = area.Window.activeFocusItem
        if (item && area.contains(area.mapFromItem(item, 0, 0))) {
            const card = cardOf(item)
            focusBeforeLoad = { name: item.objectName, card: card ? card.cardIndex : -1,
                                reason: item.focusReason !== undefined ? item.focusReason : Qt.OtherFocusReason }
        }
        scrollBeforeLoad = loader.item && loader.item.contentY !== undefined ? loader.item.contentY : -1
        Ampora.controller.startLoad()
    }

    // The first item below `item` that `wanted` accepts, depth first.
    function findBelow(item, wanted) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (wanted(child))
                return child
            const found = findBelow(child, wanted)
            if (found)
                return found
        }
        return null
    }

    function restoreFocus() {
        const view = loader.item
        const scroll = scrollBeforeLoad
        // The cards lay themselves out over a frame or two: the place waits for the room to be there.
        if (view && scroll >= 0 && view.contentY !== undefined && view.contentHeight - view.height < scroll
                && settleTimer.attempts < 30) {
            ++settleTimer.attempts
            settleTimer.start()
            return
        }
        settleTimer.attempts = 0
        const wanted = focusBeforeLoad
        focusBeforeLoad = null
        scrollBeforeLoad = -1
        if (!view)
            return
        // The place first, then the focus, which scrolls only if it has to.
        if (scroll >= 0 && view.contentY !== undefined)
            view.contentY = Math.max(0, Math.min(scroll, view.contentHeight - view.height))
        if (!wanted)
            return
        const card = wanted.card >= 0 ? findBelow(view, item => item.cardIndex === wanted.card) : null
        const scope = card ?? view
        const target = (card && card.objectName === wanted.name ? card : null)
                       ?? (wanted.name !== "" ? findBelow(scope, item => item.objectName === wanted.name) : null)
                       ?? findBelow(view, item => item.objectName === "batteryCard")
        if (!target)
            return
        target.forceActiveFocus(wanted.reason)
        // The focus may have scrolled to show its item while the cards still settled: the place again, where
        // the item stays in sight at it.
        if (scroll >= 0 && view.contentY !== undefined) {
            Qt.callLater(() => {
                const at = Math.max(0, Math.min(scroll, view.contentHeight - view.height))
                const top = target.mapToItem(view.contentItem, 0, 0).y
                if (top >= at && top + Math.min(target.height, view.height) <= at + view.height)
                    view.contentY = at
            })
        }
    }

    // A frame at a time, for at most half a second: how long the cards may take to lay themselves out.
    Timer {
        id: settleTimer
        property int attempts: 0
        interval: 16
        onTriggered: area.restoreFocus()
    }

    Connections {
        target: Ampora.controller
        function onPhaseChanged() {
            if (area.phase !== AmpoPhase.Loading && (area.focusBeforeLoad || area.scrollBeforeLoad >= 0))
                Qt.callLater(area.restoreFocus)
        }
        // No program opened the full report: say so, and where it was saved, instead of doing nothing.
        function onOpenFullReportFailed(savedAt, reason) {
            Shell.notify(area.strings.reportNotOpened, savedAt ? area.strings.reportSavedAt(savedAt) : reason)
        }
    }

    Connections {
        target: Ampora
        // Whether the daily reading could be turned on, in a word at the window's bottom.
        function onDailyReadingDone(ok, message) {
            Shell.notify(message)
        }
    }

    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: area.phase !== AmpoPhase.Loading
        onActivated: area.reload()
    }

    Loader {
        id: loader
        anchors.fill: parent
        focus: true
        sourceComponent: area.phase === AmpoPhase.Failed ? failedView
                       : area.phase === AmpoPhase.Loading ? loadingView
                       : area.report.hasBatteries ? resultList : noBatteryView
    }

    Component {
        id: retryButton
        M3Button {
            objectName: "retryButton"
            variant: "filled"
            iconName: "refresh"
            text: area.strings.retry
            onClicked: area.reload()
        }
    }

    Component {
        id: openReportButton
        M3Button {
            objectName: "openReportButton"
            variant: "outlined"
            iconName: "description"
            text: area.strings.openReport
            toolTip: area.strings.openReportHint
            onClicked: Ampora.controller.startOpenFullReport()
        }
    }

    Component {
        id: failedView
        Message {
            objectName: "failedView"
            iconName: "error_outline"
            title: area.strings.failedTitle
            subtitle: Ampora.controller.error
            Loader { sourceComponent: retryButton; focus: true }
        }
    }

    Component {
        id: loadingView
        Item {
            objectName: "loadingView"
            Accessible.role: Accessible.StaticText
            Accessible.name: area.strings.loading
            // Made once the window shows: a first load that ends before then puts its result in the window's
            // first frame, and the indicator would only have cost that frame.
            Loader {
                anchors.centerIn: parent
                active: area.Window.window === null || area.Window.window.visible
                sourceComponent: Column {
                    spacing: 16
                    M3CircularProgress {
                        objectName: "loadingIndicator"
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    Text {
                        objectName: "loadingText"
                        text: area.strings.loading
                        font: Theme.bodyMedium
                        color: Theme.onSurface
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                }
            }
        }
    }

    Component {
        id: noBatteryView
        Message {
            objectName: "noBatteryView"
            iconName: "battery_alert"
            title: area.strings.noBatteryTitle
            subtitle: area.strings.noBatterySubtitle
            Loader { sourceComponent: openReportButton; focus: true }
            Loader { sourceComponent: retryButton }
        }
    }

    Component {
        id: resultList
        CardColumn {
            id: flick
            objectName: "resultList"
            batteries: area.report.batteries
            strings: area.strings
            moments: area.momentary
            readAgo: Ampora.readAgo
            stories: area.stories
            offerDailyReading: area.offerDailyReading

            Item {
                width: parent.width
                height: Math.max(reportTitle.implicitHeight, refreshButton.implicitHeight,
                                 openReport.implicitHeight)
                Text {
                    id: reportTitle
                    objectName: "reportTitle"
                    text: area.report.productName ? area.report.productName : area.strings.batteryId
                    // The name comes from the report: never read as markup.
                    textFormat: Text.PlainText
                    font.family: Theme.titleMedium.family
                    font.pixelSize: Theme.titleMedium.pixelSize
                    font.letterSpacing: Theme.titleMedium.letterSpacing
                    font.weight: Font.Bold
                    color: Theme.onSurface
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    width: Math.max(0, refreshButton.x - 8)
                    y: Math.round((parent.height - height) / 2)
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                M3IconButton {
                    id: refreshButton
                    objectName: "refreshButton"
                    iconName: "refresh"
                    // Names its shortcut, as desktop programs do.
                    toolTip: area.strings.refresh + " (F5)"
                    x: openReport.x - 8 - width
                    y: Math.round((parent.height - height) / 2)
                    onClicked: area.reload()
                }
                Loader {
                    id: openReport
                    sourceComponent: openReportButton
                    x: parent.width - width
                    y: Math.round((parent.height - height) / 2)
                }
            }

            // With several batteries: how many, and how many need attention (worn or to replace).
            Text {
                objectName: "batteryCount"
                readonly property int total: area.report.batteries.length
                readonly property int attention: area.report.batteries.filter(
                                                     b => b.grade === Grade.Worn || b.grade === Grade.Replace).length
                visible: total > 1
                width: parent.width
                text: {
                    // Named so that the line follows a change of language, as the properties do.
                    const language = area.strings.wearLabel
                    return language ? area.strings.batteryCount(total, attention) : ""
                }
                font: Theme.bodyMedium
                color: Theme.onSurfaceVariant
                elide: Text.ElideRight
            }
        }
    }
}
