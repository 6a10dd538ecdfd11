// A court card's portrait in a 100 by 220 box: a bust whose headwear tells the rank (a crown of five
// points for the king, a tiara and long hair for the queen, a plumed cap for the jack), drawn in the
// upper 110 and again turned half round below, as court cards are. Each path holds both halves, so a
// court card costs one shape of a dozen paths, not two.
import QtQuick
import QtQuick.Shapes
import Rummy.Look

Shape {
    id: root
    property int rank: 13          // 11 jack, 12 queen, 13 king
    property color robe: Theme.ruby
    property color trim: Theme.gold
    width: 100
    height: 220
    antialiasing: true

    readonly property color skin: "#f2cfae"
    readonly property color hair: "#6b3f1d"
    readonly property real jewelRadius: 3.5

    // A round jewel centred on (x, y), as a path.
    function jewel(x, y) {
        const r = jewelRadius
        return "M" + (x - r) + " " + y + " A" + r + " " + r + " 0 1 1 " + (x + r) + " " + y +
               " A" + r + " " + r + " 0 1 1 " + (x - r) + " " + y + " Z "
    }

    component Fill: ShapePath {
        id: fill
        property string path
        strokeWidth: 2
        strokeColor: Theme.ink
        fillRule: ShapePath.WindingFill
        PathSvg { path: Suits.paired(fill.path, 110) }
    }

    // Long hair behind the queen's face.
    Fill {
        fillColor: root.rank === 12 ? root.hair : "transparent"
        strokeColor: root.rank === 12 ? Theme.ink : "transparent"
        path: "M28 40 C22 62 24 84 30 96 L70 96 C76 84 78 62 72 40 Z"
    }
    // Robe and shoulders.
    Fill {
        fillColor: root.robe
        path: "M6 110 C8 90 22 80 38 76 L62 76 C78 80 92 90 94 110 Z"
    }
    // Trim down the front and along the collar.
    Fill {
        fillColor: root.trim
        path: "M36 76 L50 96 L64 76 L60 76 L50 88 L40 76 Z M46 92 L54 92 L54 110 L46 110 Z"
    }
    // Neck and face.
    Fill {
        fillColor: root.skin
        path: "M43 68 L57 68 L58 78 L42 78 Z"
    }
    Fill {
        fillColor: root.skin
        path: "M50 30 C64 30 70 40 70 52 C70 64 62 72 50 72 C38 72 30 64 30 52 C30 40 36 30 50 30 Z"
    }
    // The king's beard, or the jack's short hair under his cap.
    Fill {
        fillColor: root.rank === 13 ? "#e9e2d4" : root.rank === 11 ? root.hair : "transparent"
        strokeColor: root.rank === 12 ? "transparent" : Theme.ink
        path: root.rank === 13
              ? "M32 56 C36 66 42 76 50 80 C58 76 64 66 68 56 C62 62 56 64 50 64 C44 64 38 62 32 56 Z"
              : "M30 48 C30 38 38 32 50 32 C62 32 70 38 70 48 L66 44 C58 40 42 40 34 44 Z"
    }
    // Headwear.
    Fill {
        fillColor: root.trim
        path: root.rank === 13
              ? "M28 34 L26 8 L36 20 L43 4 L50 18 L57 4 L64 20 L74 8 L72 34 Z"
              : root.rank === 12
                ? "M32 36 C34 26 40 20 50 12 C60 20 66 26 68 36 C60 32 40 32 32 36 Z"
                : "M26 40 C26 26 38 18 52 18 C64 18 74 26 76 38 L88 42 L26 42 Z"
    }
    // The jack's plume.
    Fill {
        fillColor: root.rank === 11 ? root.robe : "transparent"
        strokeColor: root.rank === 11 ? Theme.ink : "transparent"
        path: "M60 20 C66 6 80 0 94 2 C86 8 78 14 70 24 Z"
    }
    // Eyes and mouth.
    Fill {
        fillColor: Theme.ink
        strokeWidth: 0
        path: "M41 49 A3 3 0 1 1 41.01 49 Z M59 49 A3 3 0 1 1 59.01 49 Z"
    }
    Fill {
        fillColor: "transparent"
        path: "M44 61 C47 64 53 64 56 61"
    }
    // Jewels on the king's crown and the queen's tiara. They are paths, not rounded rectangles: a
    // rectangle this small, drawn a pixel or two wide on a small screen, crashes the software
    // renderer.
    Fill {
        strokeWidth: 1
        fillColor: root.rank === 11 ? "transparent" : "#2f6fb5"
        strokeColor: root.rank === 11 ? "transparent" : Theme.ink
        path: root.rank === 13 ? root.jewel(39.5, 28.5) + root.jewel(61.5, 28.5) : root.jewel(50, 27.5)
    }
    Fill {
        strokeWidth: 1
        fillColor: root.rank === 13 ? Theme.ruby : "transparent"
        strokeColor: root.rank === 13 ? Theme.ink : "transparent"
        path: root.jewel(50.5, 28.5)
    }
}
