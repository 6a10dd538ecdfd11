// A busy ring: twelve beads round a faint track, the brightest at the angle that `phase` gives (0 to 1 is
// one turn) and the others fading behind it. Each round is a fixed path: a turn changes only the beads'
// opacity and scale, so nothing is redrawn as a new shape. They are paths, not rounded rectangles: a
// rounded rectangle a pixel or two wide, as a small window draws these, crashes the software renderer.
import QtQuick
import QtQuick.Shapes

Item {
    id: root
    property real phase: 0
    property real thickness: width * 0.1
    readonly property int beads: 12
    width: 120
    height: 120

    // A round filling its box, its edge drawn inside the box.
    component Round: Shape {
        id: round
        property color fill: "transparent"
        property color edge: "transparent"
        property real edgeWidth: 0
        readonly property real r: Math.max(0, Math.min(width, height) / 2 - edgeWidth / 2)
        readonly property real cx: width / 2
        readonly property real cy: height / 2
        ShapePath {
            fillColor: round.fill
            strokeColor: round.edge
            strokeWidth: round.edgeWidth
            PathSvg {
                path: "M" + (round.cx - round.r) + " " + round.cy + " A" + round.r + " " + round.r + " 0 1 1 " +
                      (round.cx + round.r) + " " + round.cy + " A" + round.r + " " + round.r + " 0 1 1 " +
                      (round.cx - round.r) + " " + round.cy + " Z"
            }
        }
    }

    Round {
        anchors.fill: parent
        edgeWidth: Math.max(1, root.thickness / 3)
        edge: "#22ffffff"
    }
    Repeater {
        model: root.beads
        Item {
            id: spoke
            required property int index
            anchors.fill: parent
            rotation: index * 360 / root.beads
            // How far this bead trails the head, 0 (the head) to 1 (a full turn behind).
            readonly property real lag: ((root.phase * root.beads - index) % root.beads + root.beads) % root.beads / root.beads
            Round {
                width: root.thickness
                height: root.thickness
                x: (root.width - width) / 2
                y: 0
                fill: Theme.gold
                opacity: Math.max(0.12, 1 - spoke.lag * 1.6)
                scale: 1 - 0.35 * spoke.lag
            }
        }
    }
}
