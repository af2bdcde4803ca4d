import QtQuick
import Vantrel.Ui

// The product's home: the results area inside the maker's shell, as one layer that tools can find by
// its name and capture.
Item {
    objectName: "screenshot-root"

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
