// The card-room felt: deep green, lit from above the middle, darker to the edges, with a faint woven
// pattern of suits. It fills its parent.
import QtQuick
import QtQuick.Shapes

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

    // Suits in a diagonal lattice, barely there: texture, not decoration.
    Item {
        anchors.fill: parent
        visible: root.pattern
        opacity: 0.045
        clip: true
        // One lattice for the largest screen, clipped to the felt: its suits are made once and never
        // remade when the felt changes size.
        Repeater {
            readonly property int step: 150
            readonly property int cols: 14
            readonly property int rows: 14
            id: lattice
            model: cols * rows
            Suit {
                readonly property int col: index % lattice.cols
                readonly property int row: Math.floor(index / lattice.cols)
                suit: ["spade", "heart", "club", "diamond"][(col + row * 2) % 4]
                color: "#ffffff"
                width: 44
                height: 44
                x: col * lattice.step + (row % 2) * lattice.step / 2 - 22
                y: row * lattice.step - 22
            }
        }
    }
}
