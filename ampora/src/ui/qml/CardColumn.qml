import QtQuick
import QtQuick.Controls.Material
import Vantrel.Ui
import Ampora.Ui

// A report's cards in a scrolling column, under what the screen puts above them: this PC's results and a
// report opened from the list of many show their batteries alike.
Flickable {
    id: flick
    // One BatteryCardData each.
    property var batteries: []
    property var strings: Ampora.strings
    // By the cards' order; shorter lists leave the rest without.
    property var stories: []
    property var moments: []
    property string readAgo: ""
    property bool offerDailyReading: false
    property string cardName: "batteryCard"
    // What stands above the cards (a title, buttons, a count).
    default property alias heading: heading.data
    readonly property alias column: column

    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: M3ScrollBar {}
    Keys.onUpPressed: ScrollBar.vertical.decrease()
    Keys.onDownPressed: ScrollBar.vertical.increase()

    // Whatever takes the focus in the column comes into sight, the buttons above the cards as the cards and
    // the controls in them: focus out of sight would leave its tooltip pointing at nothing.
    Connections {
        target: flick.Window.window
        function onActiveFocusItemChanged() {
            const item = flick.Window.activeFocusItem
            for (let up = item; up; up = up.parent) {
                if (up === column) {
                    flick.reveal(item)
                    return
                }
            }
        }
    }

    // Scrolls just enough to show `item` whole, with the column's margin around it where there is room; its
    // top, when it is taller than the view.
    function reveal(item) {
        const top = item.mapToItem(column, 0, 0).y + column.y - 24
        const bottom = top + item.height + 48
        if (top < contentY)
            contentY = Math.max(0, top)
        else if (bottom > contentY + height)
            contentY = Math.min(contentHeight - height, bottom - height, top + 24)
    }

    Column {
        id: column
        objectName: "resultColumn"
        width: Math.min(680, flick.width - 48)
        x: Math.round((flick.width - width) / 2)
        y: 24
        spacing: 12

        Column {
            id: heading
            width: parent.width
            spacing: 12
        }

        Repeater {
            objectName: "cards"
            // By count, not by the list: a new report with as many batteries fills the same cards instead of
            // making them again.
            model: flick.batteries.length
            BatteryCard {
                objectName: flick.cardName
                required property int index
                readonly property int cardIndex: index
                battery: flick.batteries[index]
                strings: flick.strings
                moment: index < flick.moments.length ? flick.moments[index] : null
                readAgo: flick.readAgo
                story: index < flick.stories.length ? flick.stories[index] : null
                offerDailyReading: flick.offerDailyReading
                width: column.width
            }
        }
    }

    EdgeFade {
        objectName: "moreBelow"
        parent: flick
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 32
        backdrop: Theme.windowBackground
        visible: flick.contentHeight > flick.height + 1 && !flick.atYEnd
    }
}
