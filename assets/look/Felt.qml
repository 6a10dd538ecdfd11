// The card-room felt: deep green, lit from above the middle, darker to the edges, with a faint woven
// pattern of suits. It fills its parent.
import QtQuick
import QtQuick.Shapes
import "suits.js" as Suits

Rectangle {
    id: root
    // Where the light falls, as a share of the width and height.
    property real lightX: 0.5
    property real lightY: 0.4
    property bool pattern: true
    anchors.fill: parent
    color: Theme.felt

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: root.width * root.lightX
                centerY: root.height * root.lightY
                focalX: centerX
                focalY: centerY
                centerRadius: Math.max(root.width, root.height) * 0.72
                focalRadius: 0
                GradientStop { position: 0.0; color: Theme.feltLight }
                GradientStop { position: 0.5; color: Theme.felt }
                GradientStop { position: 0.85; color: Theme.feltDark }
                GradientStop { position: 1.0; color: Theme.feltEdge }
            }
            startX: 0; startY: 0
            PathLine { x: root.width; y: 0 }
            PathLine { x: root.width; y: root.height }
            PathLine { x: 0; y: root.height }
            PathLine { x: 0; y: 0 }
        }
    }

    // Suits in a diagonal lattice, barely there: texture, not decoration. One lattice for the largest
    // screen, clipped to the felt. Each row is one outline, made once and shared: a felt stands behind
    // every screen and every loading table, and a shape for each of its two hundred suits took longer
    // to make than the rest of the screen. Rows, not one outline for all: a redraw of part of the
    // screen then traces only the rows it crosses.
    Item {
        anchors.fill: parent
        visible: root.pattern
        opacity: 0.045
        clip: true
        Repeater {
            id: lattice
            readonly property int step: 150
            readonly property int cols: 14
            readonly property int size: 44
            model: 14
            Shape {
                x: -lattice.size / 2
                y: index * lattice.step - lattice.size / 2
                width: lattice.cols * lattice.step + lattice.size
                height: lattice.size
                antialiasing: true
                ShapePath {
                    strokeWidth: -1
                    strokeColor: "transparent"
                    fillColor: "#ffffff"
                    fillRule: ShapePath.WindingFill
                    PathSvg { path: Suits.latticeRow(lattice.step, lattice.cols, index, lattice.size) }
                }
            }
        }
    }
}
