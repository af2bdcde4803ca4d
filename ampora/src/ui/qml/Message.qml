import QtQuick
import Vantrel.Ui

// A centred message: icon, bold title, an optional muted subtitle and a row of actions.
Item {
    id: message
    property string iconName
    property string title
    property string subtitle
    default property alias actions: actionRow.data

    Accessible.role: Accessible.StaticText
    Accessible.name: subtitle ? title + ". " + subtitle : title

    Column {
        x: Math.floor((parent.width - width) / 2)
        y: Math.floor((parent.height - height) / 2)
        width: Math.min(460, message.width - 48)

        M3Icon {
            glyph: message.iconName
            size: 40
            color: Theme.outline
            x: Math.round((parent.width - width) / 2)
        }
        Item { width: 1; height: 12 }
        Text {
            text: message.title
            font.family: Theme.titleMedium.family
            font.pixelSize: Theme.titleMedium.pixelSize
            font.letterSpacing: Theme.titleMedium.letterSpacing
            font.weight: Font.Bold
            color: Theme.onSurface
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            width: parent.width
        }
        Item { width: 1; height: 6; visible: subtitleText.visible }
        Text {
            id: subtitleText
            objectName: "messageSubtitle"
            visible: message.subtitle !== ""
            text: message.subtitle
            // Failure texts can quote a report or a path: never read as markup.
            textFormat: Text.PlainText
            font: Theme.bodyMedium
            color: Theme.outline
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            width: parent.width
        }
        Item { width: 1; height: 20; visible: actionRow.visible }
        Flow {
            id: actionRow
            visible: children.length > 0
            spacing: 8
            x: Math.round((parent.width - width) / 2)
            // As wide as the actions need, so the row stays centred until it has to wrap.
            width: {
                let w = 0
                for (let i = 0; i < children.length; ++i)
                    w += children[i].implicitWidth + (i > 0 ? spacing : 0)
                return Math.min(w, parent.width)
            }
        }
    }
}
