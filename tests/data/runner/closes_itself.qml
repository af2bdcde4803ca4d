import QtQuick

// Closes its window soon after the window shows, as a user closing it would.
Item {
    id: home

    Timer {
        interval: 50
        running: home.Window.window !== null && home.Window.window.visible
        onTriggered: home.Window.window.close()
    }
}
