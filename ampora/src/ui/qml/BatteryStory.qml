import QtQuick
import Vantrel.Ui
import Ampora.Ui

// The battery's story under its figures: its health over time with the outlook, the wear rate, why there
// is no outlook yet, the notes that qualify its numbers, and its age.
Column {
    id: story
    // BatteryStoryData; Story.Unknown while the history is read.
    required property var storyData
    property bool offerDailyReading: false
    readonly property var chartData: storyData ? storyData.chart : null
    readonly property int points: chartData ? chartData.count : 0
    spacing: 8

    // Notes and age come with the battery, before its history is read.
    Column {
        objectName: "storyNotes"
        visible: story.storyData && story.storyData.notes.length > 0
        width: parent.width
        spacing: 4
        Repeater {
            model: story.storyData ? story.storyData.notes : []
            Row {
                required property string modelData
                width: parent.width
                spacing: 6
                M3Icon {
                    glyph: "info"
                    size: 16
                    color: Theme.onSurfaceVariant
                }
                Text {
                    objectName: "storyNote"
                    text: parent.modelData
                    textFormat: Text.PlainText
                    font: Theme.bodySmall
                    color: Theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                    width: parent.width - 22
                }
            }
        }
    }
    Text {
        objectName: "storyAge"
        visible: text !== ""
        text: story.storyData ? story.storyData.age : ""
        font: Theme.bodySmall
        color: Theme.onSurfaceVariant
        width: parent.width
        wrapMode: Text.Wrap
    }

    Item {
        width: 1
        height: 4
        visible: story.storyData && story.storyData.state !== Story.Unknown
    }
    Text {
        objectName: "storyHeading"
        visible: story.storyData && story.storyData.state !== Story.Unknown
        text: story.storyData ? story.storyData.heading : ""
        font.family: Theme.titleSmall.family
        font.pixelSize: Theme.titleSmall.pixelSize
        font.letterSpacing: Theme.titleSmall.letterSpacing
        font.weight: Theme.semiBold
        color: Theme.onSurface
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // Made only with something to draw, so that the first frame of the cards costs no chart.
    Loader {
        objectName: "historyChartLoader"
        // A lone reading is no line.
        active: story.points > 1
        visible: active
        width: parent.width
        sourceComponent: Component {
            Item {
                id: chartBox
                objectName: "historyChartBox"
                width: story.width
                height: 200
                activeFocusOnTab: true
                Accessible.role: Accessible.Chart
                Accessible.name: story.storyData ? story.storyData.heading : ""
                Accessible.description: story.storyData ? story.storyData.summary : ""

                // The keyboard's reading, kept for when focus comes back; the pointer's wins while it is over
                // the chart, and with neither there is no mark.
                property int keyIndex: -1
                readonly property int shownIndex: hover.hovered ? chart.indexAt(hover.point.position.x)
                                                  : activeFocus ? keyIndex : -1

                Keys.onLeftPressed: keyIndex = Math.max(0, (keyIndex < 0 ? story.points : keyIndex) - 1)
                Keys.onRightPressed: keyIndex = Math.min(story.points - 1, keyIndex + 1)
                Keys.onPressed: event => {
                    const page = Math.max(1, Math.round(story.points / 10))
                    if (event.key === Qt.Key_Home) {
                        keyIndex = 0
                    } else if (event.key === Qt.Key_End) {
                        keyIndex = story.points - 1
                    } else if (event.key === Qt.Key_PageUp) {
                        keyIndex = Math.max(0, keyIndex - page)
                    } else if (event.key === Qt.Key_PageDown) {
                        keyIndex = Math.min(story.points - 1, keyIndex + page)
                    } else {
                        return
                    }
                    event.accepted = true
                }
                onActiveFocusChanged: if (activeFocus && keyIndex < 0) keyIndex = story.points - 1
                Keys.onEscapePressed: event => { event.accepted = keyIndex >= 0; keyIndex = -1 }

                FocusRing {
                    visible: chartBox.activeFocus
                    cornerRadius: 8
                }

                HistoryChart {
                    id: chart
                    objectName: "historyChart"
                    anchors.fill: parent
                    currentIndex: chartBox.shownIndex
                    plotLeft: 40
                    plotRight: 8
                    plotTop: 24
                    plotBottom: 38
                    labelFont: Theme.labelSmall
                    lineColor: Theme.primary
                    fitColor: Theme.tertiary
                    gridColor: Theme.outlineVariant
                    levelColor: Theme.outline
                    markColor: Theme.surfaceContainerLow
                }
                // What the axes measure, for those who see them as for those who hear the summary.
                Text {
                    objectName: "healthAxisTitle"
                    text: Ampora.strings.chartHealthAxis
                    font: Theme.labelSmall
                    color: Theme.onSurfaceVariant
                    width: parent.width
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "timeAxisTitle"
                    text: Ampora.strings.chartTimeAxis
                    font: Theme.labelSmall
                    color: Theme.onSurfaceVariant
                    x: chart.plotLeft + (chart.width - chart.plotLeft - chart.plotRight - width) / 2
                    y: chart.height - height
                }
                Repeater {
                    model: chart.healthTicks
                    Text {
                        required property var modelData
                        text: modelData.label
                        font: Theme.labelSmall
                        color: Theme.onSurfaceVariant
                        x: chart.plotLeft - 6 - width
                        // Named, so that the place follows the chart's size.
                        y: chart.height >= 0 ? Math.round(chart.yOf(modelData.at) - height / 2) : 0
                    }
                }
                Repeater {
                    model: chart.timeTicks
                    Text {
                        required property var modelData
                        text: modelData.label
                        font: Theme.labelSmall
                        color: Theme.onSurfaceVariant
                        // The chart's width named, so that the place follows it.
                        readonly property real at: chart.width >= 0 ? chart.xOf(modelData.at) : 0
                        x: Math.round(Math.min(Math.max(at - width / 2, chart.plotLeft), chart.width - width))
                        y: chart.height - chart.plotBottom + 4
                    }
                }
                Binding {
                    target: chart
                    property: "chart"
                    value: story.chartData
                    when: story.chartData !== null
                }
                HoverHandler {
                    id: hover
                }
                // The reading the tooltip tells of, under (or above) its point.
                Item {
                    id: mark
                    readonly property point at: chartBox.shownIndex >= 0 && chart.width >= 0 && chart.height >= 0
                                                ? chart.positionOf(chartBox.shownIndex) : Qt.point(0, 0)
                    x: at.x - 5
                    y: at.y - 5
                    width: 10
                    height: 10
                    M3ToolTip {
                        objectName: "pointToolTip"
                        // Over its point, but never past the chart's edges: the first and the last reading's
                        // tips stood half outside the card.
                        anchorX: Math.max(width / 2 - mark.x, Math.min(mark.width / 2, chart.width - mark.x - width / 2))
                        text: chartBox.shownIndex >= 0 && story.chartData ? story.chartData.pointText(chartBox.shownIndex) : ""
                        visible: chartBox.shownIndex >= 0 && (hover.hovered || chartBox.activeFocus)
                        delay: 0
                    }
                }
            }
        }
    }

    Text {
        objectName: "storyRate"
        visible: text !== ""
        text: story.storyData ? story.storyData.rate : ""
        font: Theme.bodyMedium
        color: Theme.onSurface
        width: parent.width
        wrapMode: Text.Wrap
    }
    Repeater {
        model: story.storyData ? story.storyData.outlook : []
        Text {
            objectName: "storyOutlook"
            required property string modelData
            text: modelData
            font: Theme.bodyMedium
            color: Theme.onSurface
            width: story.width
            wrapMode: Text.Wrap
        }
    }
    Text {
        objectName: "storyReason"
        visible: text !== ""
        text: story.storyData ? story.storyData.reason : ""
        font: Theme.bodyMedium
        color: Theme.onSurface
        width: parent.width
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "storyHint"
        visible: text !== ""
        text: story.storyData ? story.storyData.hint : ""
        font: Theme.bodySmall
        color: Theme.onSurfaceVariant
        width: parent.width
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "storyLeftOut"
        visible: text !== ""
        text: story.storyData ? story.storyData.leftOut : ""
        font: Theme.bodySmall
        color: Theme.onSurfaceVariant
        width: parent.width
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "storySeveral"
        visible: text !== ""
        text: story.storyData ? story.storyData.several : ""
        font: Theme.bodySmall
        color: Theme.onSurfaceVariant
        width: parent.width
        wrapMode: Text.Wrap
    }
    Loader {
        active: story.offerDailyReading && story.storyData
                && (story.storyData.state === Story.NoHistory || story.storyData.state === Story.TooFew
                    || story.storyData.state === Story.TooShort)
        visible: active
        sourceComponent: Component {
            M3Button {
                objectName: "keepDailyReading"
                variant: "outlined"
                iconName: "schedule"
                text: Ampora.strings.keepDailyReading
                onClicked: Ampora.enableDailyReading()
            }
        }
    }
}
