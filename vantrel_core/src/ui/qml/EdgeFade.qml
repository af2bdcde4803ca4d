import QtQuick

// Where a list goes on past its edge: its background fading in over the last of what shows.
Rectangle {
    property color backdrop
    // The top edge; else the bottom.
    property bool atTop: false
    readonly property color clear: Qt.rgba(backdrop.r, backdrop.g, backdrop.b, 0)
    height: 24
    gradient: Gradient {
        GradientStop { position: 0; color: atTop ? backdrop : clear }
        GradientStop { position: 1; color: atTop ? clear : backdrop }
    }
}
