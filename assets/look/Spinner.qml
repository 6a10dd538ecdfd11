// A busy ring: a faint track with a gold arc whose angle follows `phase` (0 to 1 is one turn).
import QtQuick
import QtQuick.Shapes

Item {
    id: root
    property real phase: 0
    property real thickness: width * 0.1
    width: 120
    height: 120

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: "#33ffffff"
            strokeWidth: root.thickness
            fillColor: "transparent"
            PathAngleArc {
                centerX: root.width / 2; centerY: root.height / 2
                radiusX: (root.width - root.thickness) / 2; radiusY: radiusX
                startAngle: 0; sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: Theme.gold
            strokeWidth: root.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2; centerY: root.height / 2
                radiusX: (root.width - root.thickness) / 2; radiusY: radiusX
                startAngle: root.phase * 360 - 90
                sweepAngle: 100
            }
        }
    }
}
