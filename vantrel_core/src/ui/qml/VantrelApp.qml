import QtQuick
import QtQuick.Controls.Material
import Vantrel.Ui

// The application frame: the theme in force, the interface language, and the product's home content.
Rectangle {
    id: app
    required property url home
    readonly property Item homeItem: loader.item
    // Whether the theme and the home's first content are in place, for the window to show with them; a
    // home that does not say is.
    readonly property bool settled: Theme.settled && (homeItem === null || homeItem.settled !== false)

    color: Theme.windowBackground
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary
    Material.primary: Theme.primary
    Material.background: Theme.windowBackground
    Material.foreground: Theme.onSurface

    // The toolkit's own texts and number formats follow the interface language.
    Binding {
        target: Qt
        property: "uiLanguage"
        value: Shell.locale.locale
    }

    Loader {
        id: loader
        anchors.fill: parent
        source: app.home
        focus: true
    }
}
