import QtQuick
import Vantrel.Ui
import Ampora.Ui

// The product's home: the results area inside the maker's shell, as one layer that tools can find by
// its name and capture; and a second place, the list of many saved reports, over it while it is open.
Item {
    id: home
    objectName: "screenshot-root"
    // The first load has ended: the window can show with its result.
    readonly property bool settled: results.phase !== AmpoPhase.Loading
    readonly property fleetTexts fleetTexts: Fleet.texts

    function openFolderDialog() {
        dialogs.active = true
        dialogs.item.openFolder()
    }

    Shortcut {
        sequence: "Ctrl+O"
        onActivated: home.openFolderDialog()
    }

    VantrelShell {
        id: shell
        anchors.fill: parent
        scrolledUnder: Fleet.active ? false : results.scrolled

        productActions: M3IconButton {
            id: openButton
            objectName: "openReportsButton"
            iconName: "folder_open"
            toolTip: home.fleetTexts.openReports
            onClicked: openMenu.active = true
            Loader {
                id: openMenu
                active: false
                onLoaded: item.popupBeside(openButton)
                sourceComponent: M3Menu {
                    objectName: "openMenu"
                    onClosed: Qt.callLater(() => openMenu.active = false)
                    M3MenuItem {
                        objectName: "openFolderItem"
                        text: home.fleetTexts.openFolder
                        onTriggered: home.openFolderDialog()
                    }
                    M3MenuItem {
                        objectName: "openFilesItem"
                        text: home.fleetTexts.openFiles
                        onTriggered: {
                            dialogs.active = true
                            dialogs.item.openFiles()
                        }
                    }
                }
            }
        }

        Item {
            anchors.fill: parent
            ResultsArea {
                id: results
                anchors.fill: parent
                // This PC stays as it was while the reports are looked at: no reload on the way back.
                visible: !Fleet.active
                focus: !Fleet.active
            }
            Loader {
                id: fleetView
                anchors.fill: parent
                active: Fleet.active
                focus: Fleet.active
                sourceComponent: FleetView {
                    focus: true
                    onExportWanted: (format, summary) => {
                        dialogs.active = true
                        dialogs.item.saveAs(format, summary)
                    }
                }
            }
        }
    }

    // The window's one set of dialogs, made when first wanted.
    Loader {
        id: dialogs
        active: false
        source: "FleetDialogs.qml"
    }

    // Files and folders dropped anywhere on the window are read as the folder dialog's would be.
    DropArea {
        id: drop
        objectName: "reportDrop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: dropHint.active = true
        onDropped: event => {
            if (event.hasUrls) {
                Fleet.open(event.urls)
                event.acceptProposedAction()
            }
        }
    }
    // Made at the first drag over the window, then kept: its text would cost the first frame a font.
    Loader {
        id: dropHint
        anchors.fill: parent
        anchors.margins: 8
        active: false
        sourceComponent: Rectangle {
            objectName: "dropHint"
            visible: drop.containsDrag
            radius: 16
            color: Qt.rgba(Theme.primaryContainer.r, Theme.primaryContainer.g, Theme.primaryContainer.b, 0.92)
            border.width: 2
            border.color: Theme.primary
            Text {
                anchors.centerIn: parent
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: home.fleetTexts.dropHint
                font: Theme.titleMedium
                color: Theme.onPrimaryContainer
            }
        }
    }
}
