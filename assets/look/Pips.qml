// A number card's pips, drawn as one outline: one shape for them all rather than one for each pip,
// as a card is made for every card dealt, picked, thrown and shown.
import QtQuick
import QtQuick.Shapes
import "suits.js" as Suits

Shape {
    id: root
    // "spade", "heart", "diamond" or "club".
    property string suit: "spade"
    // 2 to 10; any other rank shows no pips.
    property int rank: 0
    property real pipSize: 34
    readonly property bool red: suit === "heart" || suit === "diamond"
    property color color: red ? Theme.ruby : Theme.ink
    antialiasing: true

    ShapePath {
        strokeWidth: -1
        strokeColor: "transparent"
        fillColor: root.color
        fillRule: ShapePath.WindingFill
        PathSvg { path: Suits.pips(root.suit, root.rank, root.width, root.height, root.pipSize) }
    }
}
