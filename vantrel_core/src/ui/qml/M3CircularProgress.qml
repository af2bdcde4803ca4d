import QtQuick
import QtQuick.Shapes
import Vantrel.Ui

// The indeterminate circular progress indicator: 36 px, a 4 px primary arc, no track. It animates only
// while visible, so a hidden one costs nothing.
Item {
    id: root
    implicitWidth: 36
    implicitHeight: 36
    Accessible.role: Accessible.ProgressBar
    property real sweep: 30

    Shape {
        id: shape
        anchors.fill: parent
        layer.enabled: false
        ShapePath {
            strokeColor: Theme.primary
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.width / 2 - 2
                radiusY: root.height / 2 - 2
                startAngle: -90
                sweepAngle: root.sweep
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1568
            loops: Animation.Infinite
            running: root.visible
        }
    }
    SequentialAnimation on sweep {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { from: 20; to: 270; duration: 666; easing.type: Easing.InOutCubic }
        NumberAnimation { from: 270; to: 20; duration: 666; easing.type: Easing.InOutCubic }
    }
}
