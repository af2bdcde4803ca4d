import QtQuick
import QtQuick.Dialogs
import Ampora.Ui

// The platform's folder, file and save dialogs for the list of many reports.
Item {
    readonly property var words: Fleet.strings[0]
    property string exportFormat: "csv"
    property bool exportSummary: false

    function openFolder() { folderDialog.open() }
    function openFiles() { filesDialog.open() }
    function saveAs(format, summary) {
        exportFormat = format
        exportSummary = summary
        saveDialog.nameFilters = [format === "json" ? "JSON (*.json)" : "CSV (*.csv)"]
        saveDialog.defaultSuffix = format
        saveDialog.open()
    }

    FolderDialog {
        id: folderDialog
        title: words.dialogFolderTitle
        onAccepted: Fleet.open([selectedFolder])
    }
    FileDialog {
        id: filesDialog
        title: words.dialogFilesTitle
        fileMode: FileDialog.OpenFiles
        nameFilters: [words.reportFilter]
        onAccepted: Fleet.open(selectedFiles)
    }
    FileDialog {
        id: saveDialog
        title: words.exportMenu
        fileMode: FileDialog.SaveFile
        onAccepted: Fleet.exportTo(selectedFile, exportFormat, exportSummary)
    }
}
