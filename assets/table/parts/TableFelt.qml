// The table itself, 1920 by 1080, in theme `themeNo` (1 to 6): a dim room, a padded rail with a gold
// bead and a lit felt in the shape of a long oval.
import QtQuick
import QtQuick.Shapes
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property int themeNo: 1
    readonly property var theme: themes.at(themeNo)
    width: 1920
    height: 1080

    Themes { id: themes }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(root.theme.room, 1.6) }
            GradientStop { position: 1.0; color: root.theme.room }
        }
    }
    // The rail: shadow, leather, then a gold bead where it meets the felt.
    RoundRect {
        x: 96; y: 130; width: 1728; height: 900
        radius: 450
        color: "#80000000"
    }
    RoundRect {
        id: rail
        x: 90; y: 110; width: 1740; height: 900
        radius: 450
        border.width: 2
        border.color: Qt.lighter(root.theme.rail, 1.5)
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(root.theme.rail, 1.25) }
            GradientStop { position: 0.5; color: root.theme.rail }
            GradientStop { position: 1.0; color: root.theme.railDark }
        }
    }
    RoundRect {
        id: bead
        x: rail.x + 44; y: rail.y + 44
        width: rail.width - 88; height: rail.height - 88
        radius: height / 2
        color: Theme.goldDark
        border.width: 2
        border.color: Theme.goldLight
    }
    Shape {
        id: felt
        x: bead.x + 6; y: bead.y + 6
        width: bead.width - 12; height: bead.height - 12
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: felt.width / 2; centerY: felt.height * 0.42
                focalX: centerX; focalY: centerY
                centerRadius: felt.width * 0.55
                focalRadius: 0
                GradientStop { position: 0.0; color: root.theme.feltLight }
                GradientStop { position: 0.6; color: root.theme.felt }
                GradientStop { position: 1.0; color: root.theme.feltDark }
            }
            // A long oval: two half circles joined by straight edges.
            readonly property real r: felt.height / 2
            startX: r; startY: 0
            PathLine { x: felt.width - felt.height / 2; y: 0 }
            PathArc { x: felt.width - felt.height / 2; y: felt.height; radiusX: felt.height / 2; radiusY: felt.height / 2 }
            PathLine { x: felt.height / 2; y: felt.height }
            PathArc { x: felt.height / 2; y: 0; radiusX: felt.height / 2; radiusY: felt.height / 2 }
        }
    }
    // A fine line inset on the felt, where a printed table has its playing area.
    RoundRect {
        x: felt.x + 120; y: felt.y + 90
        width: felt.width - 240; height: felt.height - 180
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: "#1fffffff"
    }
}
