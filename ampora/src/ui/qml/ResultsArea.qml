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

    // What had focus when a reload began (its name, and which card), to be given focus again once the
    // new result shows; the first card when it is gone.
    property var focusBeforeLoad: null

    function reload() {
        const item = area.Window.activeFocusItem
        if (item && area.contains(area.mapFromItem(item, 0, 0))) {
            focusBeforeLoad = { name: item.objectName, index: item.cardIndex !== undefined ? item.cardIndex : -1,
                                reason: item.focusReason !== undefined ? item.focusReason : Qt.OtherFocusReason }
        }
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
        const wanted = focusBeforeLoad
        focusBeforeLoad = null
        const view = loader.item
        if (!wanted || !view)
            return
        const target = findBelow(view, item => item.objectName === wanted.name
                                               && (wanted.index < 0 || item.cardIndex === wanted.index))
                       ?? findBelow(view, item => item.objectName === "batteryCard")
        if (target)
            target.forceActiveFocus(wanted.reason)
    }

    Connections {
        target: Ampora.controller
        function onPhaseChanged() {
            if (area.phase !== AmpoPhase.Loading && area.focusBeforeLoad)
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
