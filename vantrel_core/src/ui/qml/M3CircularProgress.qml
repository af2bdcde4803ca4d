import QtQuick
import Vantrel.Ui

// The indeterminate circular progress indicator: 36 px, a 4 px primary arc, no track. It animates only
// while visible, so a hidden one costs nothing. Drawn on a canvas: a shape would load another QML module
// at start for this one arc.
Item {
    id: root
    implicitWidth: 36
    implicitHeight: 36
    Accessible.role: Accessible.ProgressBar
    property real sweep: 30

    Canvas {
        id: canvas
        anchors.fill: parent
        property color stroke: Theme.primary
        onStrokeChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            const start = -Math.PI / 2
            ctx.reset()
            ctx.strokeStyle = stroke
            ctx.lineWidth = 4
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, Math.min(width, height) / 2 - 2, start,
                    start + root.sweep * Math.PI / 180, false)
            ctx.stroke()
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1568
            loops: Animation.Infinite
            running: root.visible
        }
    }
    onSweepChanged: canvas.requestPaint()
    SequentialAnimation on sweep {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { from: 20; to: 270; duration: 666; easing.type: Easing.InOutCubic }
        NumberAnimation { from: 270; to: 20; duration: 666; easing.type: Easing.InOutCubic }
    }
}
