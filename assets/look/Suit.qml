// One suit pip drawn as a vector in its box (any size, kept square by the caller).
import QtQuick
import QtQuick.Shapes
import "suits.js" as Suits

Item {
    id: root
    // "spade", "heart", "diamond" or "club".
    property string suit: "spade"
    readonly property bool red: suit === "heart" || suit === "diamond"
    property color color: red ? Theme.ruby : Theme.ink

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillColor: root.color
            fillRule: ShapePath.WindingFill
            scale: Qt.size(root.width / 100, root.height / 100)
            PathSvg { path: Suits.outline(root.suit) }
        }
    }
}
