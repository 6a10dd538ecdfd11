// The printed joker's picture, 100 by 170: a jester with a three-pointed belled cap and a ruff.
import QtQuick
import QtQuick.Shapes
import Rummy.Look
import Rummy.Display

Item {
    width: 100
    height: 170

    component Fill: ShapePath {
        property alias path: svg.path
        strokeWidth: 2
        strokeColor: Theme.ink
        PathSvg { id: svg }
    }

    Shape {
        anchors.fill: parent
        antialiasing: true
        // Body in two halves of colour.
        Fill { fillColor: Theme.ruby; path: "M50 110 L50 170 L10 170 C10 140 24 118 50 110 Z" }
        Fill { fillColor: "#23427a"; path: "M50 110 L50 170 L90 170 C90 140 76 118 50 110 Z" }
        // Ruff.
        Fill {
            fillColor: Theme.gold
            path: "M18 106 L28 96 L34 110 L42 98 L50 112 L58 98 L66 110 L72 96 L82 106 L70 120 L30 120 Z"
        }
        // Face.
        Fill {
            fillColor: "#f2cfae"
            path: "M50 56 C66 56 72 68 72 80 C72 94 62 102 50 102 C38 102 28 94 28 80 C28 68 34 56 50 56 Z"
        }
        // Cap: three points, each with a bell.
        Fill { fillColor: Theme.ruby; path: "M28 66 C20 50 10 40 2 38 C14 34 30 40 40 56 Z" }
        Fill { fillColor: Theme.gold; path: "M38 58 C40 36 46 18 50 8 C54 18 60 36 62 58 Z" }
        Fill { fillColor: "#23427a"; path: "M72 66 C80 50 90 40 98 38 C86 34 70 40 60 56 Z" }
        Fill { fillColor: Theme.ruby; path: "M26 68 C34 58 66 58 74 68 L72 72 C64 64 36 64 28 72 Z" }
        // Eyes, cheeks and a wide smile.
        Fill {
            fillColor: Theme.ink
            strokeWidth: 0
            path: "M41 78 A3 3 0 1 1 41.01 78 Z M59 78 A3 3 0 1 1 59.01 78 Z"
        }
        Fill { fillColor: "transparent"; path: "M38 88 C44 96 56 96 62 88" }
        // A diamond on the chest.
        Fill { fillColor: Theme.gold; path: "M50 128 L58 142 L50 156 L42 142 Z" }
    }
    Repeater {
        model: [[2, 38], [50, 8], [98, 38]]
        RoundRect {
            width: 12; height: 12; radius: 6
            x: modelData[0] - 6; y: modelData[1] - 6
            color: Theme.goldLight
            border.color: Theme.goldDeep
            border.width: 2
        }
    }
}
