import QtQuick
import Vantrel.Ui

// Opens one of Qt's folder or file dialogs, or tells at the window's bottom that it cannot be drawn: Qt 6.4
// would crash on such a file dialog and show nothing for such a folder dialog.
QtObject {
    id: host
    required property QtObject dialog

    function open() {
        const why = ToolkitDialogs.fault(dialog)
        if (why === "") {
            dialog.open()
            if (dialog.visible)
                return
        }
        Shell.notify(Shell.strings.fileDialogFailed, why)
    }
}
