// With a GPU, the shared Arc is a stroked arc: the GPU fills the band's outline without any picture.
import QtQuick
import QtQuick.Shapes

Item {
    id: arc
    property real sweep: 0
    property real radius: Math.min(width, height) / 2
    property real thickness: 1
    property color color: "white"
    // Whole degrees, as the software renderer draws them.
    readonly property int drawn: sweep >= 1 ? Math.min(360, Math.floor(sweep)) : 0

    Shape {
        anchors.fill: parent
        visible: arc.drawn > 0
        // Its edges are smoothed by the window's own samples, as every shape's are on a GPU.
        ShapePath {
            strokeColor: arc.color
            strokeWidth: arc.thickness
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: arc.width / 2
                centerY: arc.height / 2
                radiusX: arc.radius - arc.thickness / 2
                radiusY: radiusX
                startAngle: 0
                // Shapes turn clockwise as seen; the band runs the other way.
                sweepAngle: -arc.drawn
            }
        }
    }
}
