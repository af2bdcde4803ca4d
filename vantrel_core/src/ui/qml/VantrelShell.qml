import QtQuick
import Vantrel.Ui

// The maker's shared window layout: header with logo, name, version, theme switch, language and about
// menus; the product's content; the credit footer. It paints the window's background, so a capture of it
// is the whole window.
Rectangle {
    id: shell
    color: Theme.windowBackground
    default property alias content: body.data
    // The product's own actions in the header, before the maker's.
    property alias productActions: productActionsRow.data
    // Set by the content while it is scrolled, so the header lifts off it.
    property bool scrolledUnder: false

    readonly property var strings: Shell.strings
    readonly property string mode: Shell.themeMode.mode

    // Where focus goes back when a menu or the about box closes, and how it came to the opener, so a
    // keyboard user sees the focus ring again and a mouse user does not.
    property Item returnFocusTo: null
    property int returnFocusReason: Qt.OtherFocusReason

    function openMenu(loader, button) {
        returnFocusTo = button
        returnFocusReason = button.activeFocus ? button.focusReason : Qt.PopupFocusReason
        loader.active = true
        loader.item.popupBeside(button)
    }

    function restoreFocus() {
        if (returnFocusTo && returnFocusTo.visible)
            returnFocusTo.forceActiveFocus(returnFocusReason)
    }

    function openAbout() {
        aboutBox.setSource("AboutBox.qml", {objectName: "aboutBox"})
        aboutBox.active = true
        aboutBox.item.open()
    }

    // Closes the window, as desktop programs do (Windows names no quit key of its own, so it is spelled);
    // from anywhere, the about box and the licences too, which a window's own shortcuts do not reach.
    Shortcut {
        objectName: "quitShortcut"
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: shell.Window.window.close()
    }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 64
        z: 1
        color: shell.scrolledUnder ? Theme.surfaceContainer : Theme.headerBackground
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.bottom }
            height: 1
            color: Theme.outlineVariant
            opacity: shell.scrolledUnder ? 0.6 : 0
        }

        // Placed by hand: the header is on the first frame, and a layout would load another QML module.
        Item {
            id: headerRow
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8

            VantrelLogo {
                id: logo
                size: 26
                y: Math.round((parent.height - height) / 2)
            }
            Text {
                id: appName
                objectName: "appName"
                x: logo.width + 12
                // Gives way before the actions do.
                width: Math.max(0, Math.min(implicitWidth, actions.x - x - 8 - version.implicitWidth))
                y: Math.round((parent.height - height) / 2)
                text: Shell.appName
                font: Theme.titleLarge
                color: Theme.onSurface
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
            }
            Text {
                id: version
                objectName: "appVersion"
                x: Math.round(appName.x + appName.width + 8)
                y: Math.round((parent.height - height) / 2)
                text: "v" + Shell.version
                font: Theme.bodySmall
                color: Theme.outline
            }

            Row {
                id: actions
                x: parent.width - width
                y: Math.round((parent.height - height) / 2)
                Row {
                    id: productActionsRow
                }
                M3IconButton {
                    id: themeButton
                    objectName: "themeButton"
                    iconName: shell.mode === "light" ? "dark_mode" : shell.mode === "dark" ? "brightness_auto" : "light_mode"
                    toolTip: shell.mode === "light" ? shell.strings.switchToDark
                           : shell.mode === "dark" ? shell.strings.switchToSystem : shell.strings.switchToLight
                    onClicked: Shell.themeMode.startToggle()
                }
                M3IconButton {
                    id: languageButton
                    objectName: "languageButton"
                    iconName: "language"
                    toolTip: shell.strings.languageTooltip
                    toolTipSuppressed: languageMenu.item !== null && languageMenu.item.visible
                    onClicked: shell.openMenu(languageMenu, languageButton)
                    // Built each time it opens, and gone once closed: nothing of it costs at start.
                    Loader {
                        id: languageMenu
                        active: false
                        sourceComponent: M3Menu {
                            objectName: "languageMenu"
                            onClosed: {
                                shell.restoreFocus()
                                Qt.callLater(() => languageMenu.active = false)
                            }
                            Repeater {
                                model: Shell.locale.languages
                                M3MenuItem {
                                    required property var modelData
                                    text: modelData.nativeName || modelData.code
                                    checkable: true
                                    checked: modelData.code === Shell.locale.locale
                                    onTriggered: Shell.locale.startSet(modelData.code)
                                }
                            }
                        }
                    }
                }
                M3IconButton {
                    id: aboutButton
                    objectName: "aboutButton"
                    iconName: "more_vert"
                    toolTip: shell.strings.showMenu
                    toolTipSuppressed: aboutMenu.item !== null && aboutMenu.item.visible
                    onClicked: shell.openMenu(aboutMenu, aboutButton)
                    Loader {
                        id: aboutMenu
                        active: false
                        sourceComponent: M3Menu {
                            objectName: "aboutMenu"
                            // The about box, when chosen, takes focus and gives it back here.
                            onClosed: {
                                if (!aboutBox.active)
                                    shell.restoreFocus()
                                Qt.callLater(() => aboutMenu.active = false)
                            }
                            M3MenuItem {
                                text: shell.strings.aboutMenu
                                onTriggered: shell.openAbout()
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top }
    }

    FooterBar {
        id: footer
        objectName: "footer"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }

    // Messages of the shell and the product, such as a page no program could open; made at the first one,
    // so that nothing of it costs at start.
    Loader {
        id: snackbar
        z: 2
        active: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: footer.top
        anchors.bottomMargin: 16
        width: Math.min(shell.width - 32, 600)
        sourceComponent: M3Snackbar {}
    }
    Connections {
        target: Shell
        function onMessage(text, detail) {
            snackbar.active = true
            snackbar.item.show(text, detail)
        }
    }

    // Made when first asked for, and let go when closed. Named by its address, not its type, so its
    // modules (layouts, the licence text's controls) load only then.
    Loader {
        id: aboutBox
        active: false
    }
    Connections {
        target: aboutBox.item
        function onClosed() {
            shell.restoreFocus()
            Qt.callLater(() => aboutBox.active = false)
        }
    }
}
