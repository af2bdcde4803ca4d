import QtQuick
import Vantrel.Ui
import Ampora.Ui

// One battery: maker, health as a big number with its grade, the wear, a bar, and the raw figures.
Rectangle {
    id: card
    // What the card shows, every figure already written (ReportView's BatteryCardData).
    required property var battery
    required property var strings
    // What the battery was doing when it was read (BatteryMomentData), and how long ago that was; the card
    // leaves the line out when nothing of it is known.
    property var moment: null
    property string readAgo: ""
    // Its history, outlook, notes and age (BatteryStoryData); null leaves them out.
    property var story: null
    property bool offerDailyReading: false
    readonly property string momentText: moment && moment.line ? moment.line + (readAgo ? " · " + readAgo : "") : ""

    readonly property int grade: battery.grade
    readonly property bool hasHealth: battery.hasHealth
    // Ampora's grade colours, following the theme's blend between light and dark as its own colours do, and
    // its contrast.
    readonly property color gradeColor: Ampora.shownGradeColor(grade, Theme.blend, Theme.highContrast)
    readonly property string gradeLabel: {
        switch (grade) {
        case Grade.Excellent: return strings.gradeExcellent
        case Grade.Good: return strings.gradeGood
        case Grade.Worn: return strings.gradeWorn
        case Grade.Replace: return strings.gradeReplace
        default: return strings.gradeUnknown
        }
    }
    // The maker's name comes from the report: led by the mark of its own direction, so that a name written
    // right to left keeps its order after the words before it.
    readonly property string title: battery.manufacturer
                                    ? strings.batteryId + " · " + battery.manufacturerMarked
                                    : strings.batteryId
    readonly property string healthText: battery.healthText

    implicitHeight: content.implicitHeight + 40
    radius: 16
    color: Theme.surfaceContainerLow
    border.width: 1
    border.color: Theme.outlineVariant

    activeFocusOnTab: true
    Accessible.role: Accessible.Grouping
    Accessible.name: title + ", " + (hasHealth ? strings.healthFigure(battery.healthPercent) : healthText) + ", "
                     + gradeLabel
    Accessible.description: (battery.subtitle ? battery.subtitle + ", " : "")
                            + (momentText ? momentText + ", " : "") + strings.wearLabel + " " + strings.wearFigure(battery.wearPercent)

    FocusRing {
        visible: card.activeFocus
        cornerRadius: card.radius
    }

    // Plain positioners: the cards are on the first frame, and layouts would load another QML module.
    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }

        Item {
            width: parent.width
            height: Math.max(cardTitle.implicitHeight, badge.height)
            Text {
                id: cardTitle
                objectName: "cardTitle"
                text: card.title
                // The maker's name comes from the report: never read as markup.
                textFormat: Text.PlainText
                font.family: Theme.titleSmall.family
                font.pixelSize: Theme.titleSmall.pixelSize
                font.letterSpacing: Theme.titleSmall.letterSpacing
                font.weight: Font.Bold
                color: Theme.outline
                elide: Text.ElideRight
                width: Math.max(0, parent.width - 12 - badge.width)
                y: Math.round((parent.height - height) / 2)
            }
            Rectangle {
                id: badge
                objectName: "gradeBadge"
                // Whole pixels, as a layout would size it.
                width: Math.ceil(badgeText.implicitWidth + 20)
                height: Math.ceil(badgeText.implicitHeight + 8)
                x: parent.width - width
                y: Math.round((parent.height - height) / 2)
                radius: 20
                color: Qt.rgba(card.gradeColor.r, card.gradeColor.g, card.gradeColor.b, Ampora.badgeTint)
                Text {
                    id: badgeText
                    objectName: "gradeLabel"
                    anchors.centerIn: parent
                    text: card.gradeLabel
                    font.family: Theme.labelSmall.family
                    font.pixelSize: Theme.labelSmall.pixelSize
                    font.letterSpacing: Theme.labelSmall.letterSpacing
                    font.weight: Font.Bold
                    color: card.gradeColor
                }
            }
        }
        // What tells this battery from another alike: its model, and its slot where there are several. A long
        // model is cut, the slot never; the whole line is in a tooltip. Aligned as the interface reads, not
        // as the model's own script runs.
        Item {
            id: subtitleLine
            objectName: "cardSubtitle"
            readonly property string text: card.battery.subtitle
            visible: text !== ""
            width: parent.width
            height: visible ? modelText.implicitHeight + 2 : 0
            Text {
                id: modelText
                objectName: "cardModel"
                y: 2
                text: card.battery.model
                // From the report or the kernel: never read as markup.
                textFormat: Text.PlainText
                font: Theme.bodySmall
                color: Theme.outline
                elide: Text.ElideRight
                horizontalAlignment: Qt.application.layoutDirection === Qt.RightToLeft ? Text.AlignRight
                                                                                        : Text.AlignLeft
                width: Math.min(implicitWidth, parent.width - slotText.width)
            }
            Text {
                id: slotText
                objectName: "cardSlot"
                visible: card.battery.slot !== ""
                x: modelText.text !== "" ? modelText.width : 0
                y: 2
                text: card.battery.slot === "" ? "" : (modelText.text !== "" ? " · " : "") + card.battery.slot
                textFormat: Text.PlainText
                font: Theme.bodySmall
                color: Theme.outline
                width: visible ? implicitWidth : 0
            }
            HoverHandler { id: subtitleHover }
            LazyToolTip {
                target: subtitleLine
                tipName: "subtitleToolTip"
                text: subtitleLine.text
                shown: subtitleHover.hovered && modelText.truncated
            }
        }

        // Right now: the charge level and what the battery is doing, first, as every battery tool shows them.
        Row {
            objectName: "momentLine"
            visible: card.momentText !== ""
            width: parent.width
            topPadding: 8
            spacing: 6
            M3Icon {
                id: momentIcon
                // None until the line is known: the row is hidden, and an icon drawn for it would be thrown away.
                glyph: card.moment ? card.moment.iconName : ""
                size: 18
                color: Theme.onSurfaceVariant
                anchors.verticalCenter: momentTextItem.verticalCenter
            }
            Text {
                id: momentTextItem
                objectName: "momentText"
                text: card.momentText
                textFormat: Text.PlainText
                font: Theme.bodyMedium
                color: Theme.onSurfaceVariant
                elide: Text.ElideRight
                width: parent.width - momentIcon.width - parent.spacing
            }
        }

        Item { width: 1; height: 12 }
        Item {
            width: parent.width
            height: Math.max(healthNumber.implicitHeight, percentSign.visible ? percentSign.implicitHeight + 4 : 0,
                             wearText.implicitHeight + 6)
            // The percent sign where the language writes it: after the number, or before it in Turkish.
            readonly property bool signLeads: card.strings.percentBefore !== ""
            Text {
                id: healthNumber
                objectName: "healthNumber"
                text: card.healthText
                x: parent.signLeads && percentSign.visible ? percentSign.width : 0
                font.family: Theme.displaySmall.family
                font.pixelSize: Theme.displaySmall.pixelSize
                font.weight: Theme.extraBold
                lineHeight: 1.0
                color: card.gradeColor
                width: Math.ceil(implicitWidth)
                y: parent.height - height
            }
            Text {
                id: percentSign
                objectName: "percentSign"
                visible: card.hasHealth
                text: parent.signLeads ? card.strings.percentBefore : card.strings.percentAfter
                font: Theme.titleLarge
                color: card.gradeColor
                x: parent.signLeads ? 0 : healthNumber.width
                width: Math.ceil(implicitWidth)
                y: parent.height - 4 - height
            }
            Text {
                id: wearText
                objectName: "wearText"
                text: card.strings.wearLabel + " " + card.strings.wearFigure(card.battery.wearPercent)
                font: Theme.bodyMedium
                color: Theme.outline
                elide: Text.ElideRight
                x: healthNumber.width + (percentSign.visible ? percentSign.width : 0) + 16
                width: Math.max(0, parent.width - x)
                y: parent.height - 6 - height
            }
        }

        Item { width: 1; height: 12 }
        Rectangle {
            objectName: "healthBar"
            readonly property real fraction: card.battery.healthFraction
            width: parent.width
            height: 8
            radius: 6
            color: Theme.surfaceContainerHighest
            Accessible.role: Accessible.ProgressBar
            Accessible.name: card.gradeLabel
            Rectangle {
                objectName: "healthBarFill"
                width: parent.width * parent.fraction
                height: parent.height
                radius: 6
                color: card.gradeColor
                visible: width > 0
            }
        }

        Item { width: 1; height: 10; visible: card.hasHealth }
        Text {
            objectName: "healthExplain"
            visible: card.hasHealth
            text: card.strings.healthExplain
            font: Theme.bodySmall
            color: Theme.outline
            wrapMode: Text.Wrap
            width: parent.width
        }

        Item { width: 1; height: 14 }
        Rectangle {
            width: parent.width
            height: Theme.dividerSpace
            color: Theme.outlineVariant
        }

        Item { width: 1; height: 12 }
        Column {
            objectName: "figures"
            spacing: 6
            width: parent.width
            DetailRow {
                visible: value !== ""
                label: card.strings.designCapacity
                value: card.battery.designCapacityText
                width: parent.width
            }
            DetailRow {
                visible: value !== ""
                label: card.strings.fullChargeCapacity
                value: card.battery.fullChargeCapacityText
                width: parent.width
            }
            DetailRow {
                label: card.strings.cycleCount
                value: card.battery.cycleCountText
                width: parent.width
            }
            DetailRow {
                visible: value !== ""
                label: card.strings.chemistry
                value: card.battery.chemistry
                width: parent.width
            }
        }

        Item { width: 1; height: 14; visible: storyView.active }
        // Made once the battery has a story: the histories are read after the cards first show, and a first
        // frame need not make what it does not draw.
        Loader {
            id: storyView
            active: card.story !== null
            width: parent.width
            sourceComponent: BatteryStory {
                objectName: "batteryStory"
                storyData: card.story
                offerDailyReading: card.offerDailyReading
            }
        }
    }
}
