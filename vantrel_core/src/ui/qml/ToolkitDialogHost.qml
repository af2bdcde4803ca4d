import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Vantrel.Ui

// Opens one of Qt's folder or file dialogs. Where Qt draws it itself (the platform has none of its own),
// the drawing takes the theme's colours, type and shapes in place of its own grey and Material 2's pink
// upper-case buttons; a dialog that cannot be drawn is told at the window's bottom instead, as Qt 6.4 would
// crash on it or show nothing.
QtObject {
    id: host
    required property QtObject dialog
    // The popup Qt draws the dialog in, from its first showing on (Qt keeps it for the next).
    property QtObject popup: null

    function open() {
        const why = ToolkitDialogs.fault(dialog)
        if (why === "") {
            dialog.open()
            if (dialog.visible) {
                if (popup === null) {
                    popup = ToolkitDialogs.popupOf(dialog)
                    for (let i = 0; buttons && i < buttons.contentChildren.length; ++i)
                        rounded(buttons.contentChildren[i])
                }
                return
            }
        }
        Shell.notify(Shell.strings.fileDialogFailed, why)
    }

    // The parts of Qt's drawing that carry its look, found by what they are. Material's colours go on the
    // item that holds the header, list and buttons: set on the popup, they would not reach them all.
    readonly property Item frame: popup && popup.contentItem ? popup.contentItem.parent : null
    readonly property Item title: popup ? find(popup.header, item => item.text === popup.title) : null
    readonly property Item path: popup ? find(popup.header, item => item.upButton !== undefined) : null
    readonly property Item buttons: popup ? find(popup.footer, item => item.standardButtons !== undefined)
                                          : null

    function find(item, wanted) {
        if (!item)
            return null
        if (wanted(item))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], wanted)
            if (found)
                return found
        }
        return null
    }

    // Material 2's buttons are square-cornered, their ripple too.
    function rounded(button) {
        if (!button.background)
            return
        button.background.radius = Theme.buttonRadius
        const ripple = find(button.background, item => item.clipRadius !== undefined)
        if (ripple)
            ripple.clipRadius = Theme.buttonRadius
    }

    readonly property Component scrim: Rectangle { color: Qt.rgba(0, 0, 0, 0.32) }

    readonly property list<QtObject> looks: [
        // Modal over the theme's scrim, as the window's own dialogs are; Qt leaves it modeless.
        Binding { when: host.popup; target: host.popup; property: "T.Overlay.modal"; value: host.scrim },
        Binding { when: host.popup; target: host.popup; property: "modal"; value: true },
        // Colours: Material's for the controls inside, the palette for Qt's own parts (list, panes, path).
        Binding { when: host.frame; target: host.frame; property: "Material.theme"
                  value: Theme.dark ? Material.Dark : Material.Light },
        Binding { when: host.frame; target: host.frame; property: "Material.accent"; value: Theme.primary },
        Binding { when: host.frame; target: host.frame; property: "Material.primary"; value: Theme.primary },
        Binding { when: host.frame; target: host.frame; property: "Material.foreground"; value: Theme.onSurface },
        Binding { when: host.frame; target: host.frame; property: "Material.background"
                  value: Theme.surfaceContainerHigh },
        Binding { when: host.popup; target: host.popup; property: "palette.window"
                  value: Theme.surfaceContainerHigh },
        Binding { when: host.popup; target: host.popup; property: "palette.light"
                  value: Theme.surfaceContainerHigh },
        Binding { when: host.popup; target: host.popup; property: "palette.midlight"
                  value: Theme.surfaceContainerHighest },
        Binding { when: host.popup; target: host.popup; property: "palette.highlight"
                  value: Theme.primary },
        Binding { when: host.popup; target: host.popup; property: "palette.highlightedText"
                  value: Theme.onSurface },
        Binding { when: host.popup; target: host.popup; property: "palette.text"
                  value: Theme.onSurface },
        Binding { when: host.popup; target: host.popup; property: "palette.windowText"
                  value: Theme.onSurface },
        Binding { when: host.popup; target: host.popup; property: "palette.button"
                  value: Theme.outline },
        // Shapes: the theme's dialog, with no square pane or border showing at its rounded corners.
        Binding { when: host.popup; target: host.popup ? host.popup.background : null; property: "radius"
                  value: 28 },
        Binding { when: host.popup; target: host.popup ? host.popup.background : null; property: "color"
                  value: Theme.surfaceContainerHigh },
        Binding { when: host.popup; target: host.popup && host.popup.background ? host.popup.background.border : null
                  property: "width"; value: 0 },
        Binding { when: host.popup; target: host.popup && host.popup.header ? host.popup.header.background ?? null
                                                                            : null
                  property: "visible"; value: false },
        Binding { when: host.popup && host.popup.footer && host.popup.footer.color !== undefined
                  target: host.popup ? host.popup.footer : null; property: "color"; value: "transparent" },
        Binding { when: host.buttons; target: host.buttons ? host.buttons.background : null; property: "visible"
                  value: false },
        // The theme's 24 from the dialog's edges where the buttons are its footer themselves.
        Binding { when: host.buttons && host.buttons === host.popup.footer; target: host.buttons
                  property: "rightPadding"; value: 24 },
        Binding { when: host.buttons && host.buttons === host.popup.footer; target: host.buttons
                  property: "bottomPadding"; value: 18 },
        Binding { when: host.path; target: host.path ? host.path.background ?? null : null; property: "radius"
                  value: Theme.inputRadius },
        Binding { when: host.path; target: host.path ? host.path.background ?? null : null; property: "color"
                  value: "transparent" },
        // Material's own drawing of the dialog casts a shadow: the theme's dialog level, not Material 2's.
        Binding { when: host.popup; target: host.popup; property: "Material.elevation"; value: 6 },
        // Type: the theme's scale, its buttons in mixed case.
        Binding { when: host.popup; target: host.popup; property: "font"; value: Theme.bodyMedium },
        Binding { when: host.title; target: host.title; property: "font"; value: Theme.headlineSmall },
        Binding { when: host.title; target: host.title; property: "color"; value: Theme.onSurface },
        Binding { when: host.title; target: host.title; property: "horizontalAlignment"; value: Text.AlignLeft },
        Binding { when: host.buttons; target: host.buttons; property: "font"; value: Theme.labelLarge }
    ]
}
