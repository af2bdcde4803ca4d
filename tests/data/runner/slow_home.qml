import QtQuick

// A home whose first content is not ready until the test says so.
Item {
    property bool settled: false
}
