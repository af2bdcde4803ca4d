import QtQuick
import Vantrel.Ui

// The maker's mark: a rounded square with a primary-to-tertiary diagonal gradient and a bold "V".
Item {
    id: logo
    property real size: 26
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Canvas {
        id: canvas
        anchors.fill: parent
        property color from: Theme.primary
        property color to: Theme.tertiary
        onFromChanged: requestPaint()
        onToChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            const s = logo.size
            const r = 0.28 * s
            ctx.reset()
            const g = ctx.createLinearGradient(0, 0, s, s)
            g.addColorStop(0, from)
            g.addColorStop(1, to)
            ctx.fillStyle = g
            ctx.beginPath()
            ctx.roundedRect(0, 0, s, s, r, r)
            ctx.fill()
        }
    }
    Text {
        anchors.centerIn: parent
        text: "V"
        color: Theme.onPrimary
        // The theme's face: the desktop's default one would be loaded for this letter alone.
        font.family: Theme.titleLarge.family
        font.pixelSize: 0.62 * logo.size
        font.weight: Theme.extraBold
        lineHeight: 1.0
    }
}
