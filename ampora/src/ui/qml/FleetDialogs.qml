import QtQuick
import QtQuick.Dialogs
import Vantrel.Ui
import Ampora.Ui

// The folder, file and save dialogs of the list of many reports: the desktop's own (the portal on Linux),
// else the toolkit's (the native ones on Windows), or a message where neither can be shown.
Item {
    readonly property fleetTexts texts: Fleet.texts
    property string exportFormat: "csv"
    property bool exportSummary: false

    function openFolder() {
        FileChooser.ask(FileChooser.Folder, texts.dialogFolderTitle, "", [])
    }
    function openFiles() {
        FileChooser.ask(FileChooser.Files, texts.dialogFilesTitle, texts.reportFilter, ["*.xml", "*.XML"])
    }
    function saveAs(format, summary) {
        exportFormat = format
        exportSummary = summary
        FileChooser.ask(FileChooser.Save, texts.exportMenu, format.toUpperCase(), ["*." + format],
                        "batteries." + format)
    }

    Connections {
        target: FileChooser
        function onChosen(kind, urls) {
            if (urls.length === 0)
                return
            if (kind === FileChooser.Save)
                Fleet.exportTo(urls[0], exportFormat, exportSummary)
            else
                Fleet.open(urls)
        }
        function onFallback(kind) {
            if (kind === FileChooser.Folder) {
                folderHost.open()
            } else if (kind === FileChooser.Files) {
                filesHost.open()
            } else {
                saveDialog.nameFilters = [exportFormat.toUpperCase() + " (*." + exportFormat + ")"]
                saveDialog.defaultSuffix = exportFormat
                saveHost.open()
            }
        }
    }

    FolderDialog {
        id: folderDialog
        title: texts.dialogFolderTitle
        onAccepted: Fleet.open([selectedFolder])
    }
    ToolkitDialogHost { id: folderHost; dialog: folderDialog }
    FileDialog {
        id: filesDialog
        title: texts.dialogFilesTitle
        fileMode: FileDialog.OpenFiles
        nameFilters: [texts.reportFilter]
        onAccepted: Fleet.open(selectedFiles)
    }
    ToolkitDialogHost { id: filesHost; dialog: filesDialog }
    FileDialog {
        id: saveDialog
        title: texts.exportMenu
        fileMode: FileDialog.SaveFile
        onAccepted: Fleet.exportTo(selectedFile, exportFormat, exportSummary)
    }
    ToolkitDialogHost { id: saveHost; dialog: saveDialog }
}
