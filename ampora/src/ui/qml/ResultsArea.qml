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
    readonly property bool scrolled: loader.item !== null && loader.item.contentY !== undefined
                                     && loader.item.contentY > 0

    Component.onCompleted: {
        if (Ampora.controller.phase === AmpoPhase.Loading)
            Qt.callLater(() => Ampora.controller.startLoad())
    }

    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: area.phase !== AmpoPhase.Loading
        onActivated: Ampora.controller.startLoad()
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
            onClicked: Ampora.controller.startLoad()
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
            Column {
                anchors.centerIn: parent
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
        Flickable {
            id: flick
            objectName: "resultList"
            contentHeight: column.implicitHeight + 48
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}
            Keys.onUpPressed: ScrollBar.vertical.decrease()
            Keys.onDownPressed: ScrollBar.vertical.increase()

            // Scrolls just enough to show `item` whole, with the list's margin around it.
            function reveal(item) {
                const top = item.mapToItem(column, 0, 0).y + column.y - 24
                const bottom = top + item.height + 48
                if (top < contentY)
                    contentY = Math.max(0, top)
                else if (bottom > contentY + height)
                    contentY = Math.min(contentHeight - height, bottom - height)
            }

            Column {
                id: column
                objectName: "resultColumn"
                width: Math.min(680, flick.width - 48)
                x: Math.round((flick.width - width) / 2)
                y: 24
                spacing: 12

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
                        toolTip: area.strings.refresh
                        x: openReport.x - 8 - width
                        y: Math.round((parent.height - height) / 2)
                        onClicked: Ampora.controller.startLoad()
                    }
                    Loader {
                        id: openReport
                        sourceComponent: openReportButton
                        x: parent.width - width
                        y: Math.round((parent.height - height) / 2)
                    }
                }

                Repeater {
                    objectName: "cards"
                    model: area.report.batteries
                    BatteryCard {
                        objectName: "batteryCard"
                        required property var modelData
                        battery: modelData
                        strings: area.strings
                        width: column.width
                        onActiveFocusChanged: if (activeFocus) flick.reveal(this)
                    }
                }
            }
        }
    }
}
