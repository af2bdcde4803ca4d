import QtQuick
import Vantrel.Ui
import Ampora.Ui

// The product's home: the results area inside the maker's shell, as one layer that tools can find by
// its name and capture.
Item {
    objectName: "screenshot-root"
    // The first load has ended: the window can show with its result.
    readonly property bool settled: results.phase !== AmpoPhase.Loading

    VantrelShell {
        anchors.fill: parent
        scrolledUnder: results.scrolled

        ResultsArea {
            id: results
            anchors.fill: parent
            focus: true
        }
    }
}
