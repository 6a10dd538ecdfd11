// A busy ring: twelve beads round a faint track, the brightest at the angle that `phase` gives (0 to 1 is
// one turn) and the others fading behind it. Plain rectangles only, so that the ring can turn on every
// frame without redrawing a path.
import QtQuick

Item {
    id: root
    property real phase: 0
    property real thickness: width * 0.1
    readonly property int beads: 12
    width: 120
    height: 120

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: Math.max(1, root.thickness / 3)
        border.color: "#22ffffff"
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
            Rectangle {
                width: root.thickness
                height: root.thickness
                radius: width / 2
                x: (root.width - width) / 2
                y: 0
                color: Theme.gold
                opacity: Math.max(0.12, 1 - spoke.lag * 1.6)
                scale: 1 - 0.35 * spoke.lag
            }
        }
    }
}
