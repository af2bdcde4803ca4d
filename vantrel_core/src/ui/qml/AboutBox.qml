import QtQuick
import QtQuick.Layouts
import Vantrel.Ui

// The about box: name, version, the legal line, the site link and the free-to-use line; it can show the
// licences of everything we ship.
M3Dialog {
    id: dialog
    property string legalLine: ""
    width: Math.min(420, parent ? parent.width - 32 : 420)
    onAboutToShow: legalLine = Shell.legalLine()


    contentItem: ColumnLayout {
        spacing: 0
        Text {
            objectName: "aboutName"
            text: Shell.appName
            font: Theme.headlineSmall
            color: Theme.onSurface
            Layout.fillWidth: true
            elide: Text.ElideRight
            Layout.topMargin: 8
        }
        Text {
            objectName: "aboutVersion"
            text: Shell.version
            font: Theme.bodyMedium
            color: Theme.onSurfaceVariant
            Layout.fillWidth: true
        }
        Text {
            objectName: "legalLine"
            text: dialog.legalLine
            font: Theme.bodySmall
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.topMargin: 18
        }
        Text {
            id: link
            objectName: "siteLink"
            text: Shell.website
            font.family: Theme.bodyMedium.family
            font.pixelSize: Theme.bodyMedium.pixelSize
            font.underline: true
            color: Theme.primary
            Layout.topMargin: 16
            activeFocusOnTab: true
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.onPressAction: Shell.openUrl(Shell.aboutUrl)
            Keys.onReturnPressed: Shell.openUrl(Shell.aboutUrl)
            Keys.onSpacePressed: Shell.openUrl(Shell.aboutUrl)
            FocusRing {
                visible: link.activeFocus
                cornerRadius: 2
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Shell.openUrl(Shell.aboutUrl)
            }
        }
        Text {
            objectName: "freeToUse"
            text: Shell.strings.freeToUse
            font: Theme.bodyMedium
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.topMargin: 8
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24
        implicitWidth: buttons.implicitWidth + 48
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            spacing: 8
            M3Button {
                objectName: "viewLicensesButton"
                variant: "text"
                text: Shell.strings.viewLicenses
                onClicked: licenses.open()
            }
            M3Button {
                objectName: "closeButton"
                variant: "text"
                text: Shell.strings.close
                focus: true
                onClicked: dialog.close()
            }
        }
    }

    LicensesPage {
        id: licenses
        objectName: "licensesPage"
    }
}
