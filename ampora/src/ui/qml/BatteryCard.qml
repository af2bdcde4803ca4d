import QtQuick
import QtQuick.Layouts
import Vantrel.Ui
import Ampora.Ui

// One battery: maker, health as a big number with its grade, the wear, a bar, and the raw figures.
Rectangle {
    id: card
    required property var battery
    required property var strings

    // The grade's index: excellent, good, worn, replace, unknown.
    readonly property int grade: battery.grade
    readonly property bool hasHealth: battery.healthPercent != null
    readonly property color gradeColor: [Theme.gradeExcellent, Theme.primary, Theme.gradeWorn, Theme.error,
                                         Theme.outline][grade] ?? Theme.outline
    readonly property string gradeLabel: [strings.gradeExcellent, strings.gradeGood, strings.gradeWorn,
                                          strings.gradeReplace, strings.gradeUnknown][grade] ?? strings.gradeUnknown
    readonly property string title: battery.manufacturer ? strings.batteryId + " · " + battery.manufacturer
                                                        : strings.batteryId
    readonly property string healthText: Ampora.healthFigure(battery.healthPercent)

    implicitHeight: content.implicitHeight + 40
    radius: 16
    color: Theme.surfaceContainerLow
    border.width: 1
    border.color: Theme.outlineVariant

    activeFocusOnTab: true
    Accessible.role: Accessible.Grouping
    Accessible.name: title + ", " + (hasHealth ? healthText + " %" : healthText) + ", " + gradeLabel
    Accessible.description: strings.wearLabel + " " + Ampora.wearFigure(battery.wearPercent)

    FocusRing {
        visible: card.activeFocus
        cornerRadius: card.radius
    }

    ColumnLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        spacing: 0

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Text {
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
                Layout.fillWidth: true
            }
            Rectangle {
                objectName: "gradeBadge"
                implicitWidth: badgeText.implicitWidth + 20
                implicitHeight: badgeText.implicitHeight + 8
                radius: 20
                color: Qt.rgba(card.gradeColor.r, card.gradeColor.g, card.gradeColor.b, 0.12)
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

        RowLayout {
            spacing: 0
            Layout.topMargin: 12
            Layout.fillWidth: true
            Text {
                objectName: "healthNumber"
                text: card.healthText
                font.family: Theme.displaySmall.family
                font.pixelSize: Theme.displaySmall.pixelSize
                font.weight: Font.ExtraBold
                lineHeight: 1.0
                color: card.gradeColor
                Layout.alignment: Qt.AlignBottom
            }
            Text {
                objectName: "percentSign"
                visible: card.hasHealth
                text: "%"
                font: Theme.titleLarge
                color: card.gradeColor
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: 4
            }
            Text {
                objectName: "wearText"
                text: card.strings.wearLabel + " " + Ampora.wearFigure(card.battery.wearPercent)
                font: Theme.bodyMedium
                color: Theme.outline
                elide: Text.ElideRight
                Layout.leftMargin: 16
                Layout.bottomMargin: 6
                Layout.alignment: Qt.AlignBottom
                Layout.fillWidth: true
            }
        }

        Rectangle {
            objectName: "healthBar"
            readonly property real fraction: card.hasHealth ? Math.max(0, Math.min(1, card.battery.healthPercent / 100)) : 0
            Layout.fillWidth: true
            Layout.topMargin: 12
            implicitHeight: 8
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

        Text {
            objectName: "healthExplain"
            visible: card.hasHealth
            text: card.strings.healthExplain
            font: Theme.bodySmall
            color: Theme.outline
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.topMargin: 10
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 14
            implicitHeight: Theme.dividerSpace
            color: Theme.outlineVariant
        }

        ColumnLayout {
            objectName: "figures"
            spacing: 6
            Layout.fillWidth: true
            Layout.topMargin: 12
            DetailRow {
                visible: card.battery.designCapacity != null
                label: card.strings.designCapacity
                value: visible ? Ampora.capacityFigure(card.battery.designCapacity, card.battery.capacityUnit) : ""
                Layout.fillWidth: true
            }
            DetailRow {
                visible: card.battery.fullChargeCapacity != null
                label: card.strings.fullChargeCapacity
                value: visible ? Ampora.capacityFigure(card.battery.fullChargeCapacity, card.battery.capacityUnit) : ""
                Layout.fillWidth: true
            }
            DetailRow {
                label: card.strings.cycleCount
                value: Ampora.countFigure(card.battery.cycleCount)
                Layout.fillWidth: true
            }
            DetailRow {
                visible: card.battery.chemistry != null
                label: card.strings.chemistry
                value: card.battery.chemistry ?? ""
                Layout.fillWidth: true
            }
        }
    }
}
