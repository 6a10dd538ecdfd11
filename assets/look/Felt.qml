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

    // Suits in a diagonal lattice, barely there: texture, not decoration. One outline for the largest
    // screen, clipped to the felt, made once and shared: a felt stands behind every screen and every
    // loading table, and a shape for each of its two hundred suits took longer to make than the rest.
    Item {
        anchors.fill: parent
        visible: root.pattern
        opacity: 0.045
        clip: true
        Shape {
            width: 2100
            height: 2100
            antialiasing: true
            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillColor: "#ffffff"
                fillRule: ShapePath.WindingFill
                PathSvg { path: Suits.lattice(150, 14, 14, 44) }
            }
        }
    }
}
