// A control's icon drawn as a vector in a 100 by 100 box. `glyph` picks the drawing.
import QtQuick
import QtQuick.Shapes
import Rummy.Look

Item {
    id: root
    property string glyph: "info"
    property color color: Theme.text
    width: 64
    height: 64

    readonly property var outlines: ({
        home: "M50 10 L92 48 L80 48 L80 90 L60 90 L60 64 L40 64 L40 90 L20 90 L20 48 L8 48 Z",
        leave: "M14 10 L60 10 L60 30 L50 30 L50 20 L24 20 L24 80 L50 80 L50 70 L60 70 L60 90 L14 90 Z "
               + "M40 44 L72 44 L72 30 L94 50 L72 70 L72 56 L40 56 Z",
        info: "M50 4 A46 46 0 1 1 49.9 4 Z M50 14 A36 36 0 1 0 50.1 14 Z "
              + "M44 42 L56 42 L56 78 L44 78 Z M50 22 A7 7 0 1 1 49.9 22 Z",
        gear: "M44 4 L56 4 L58 17 L68 21 L78 13 L87 22 L79 32 L83 42 L96 44 L96 56 L83 58 L79 68 L87 78 "
              + "L78 87 L68 79 L58 83 L56 96 L44 96 L42 83 L32 79 L22 87 L13 78 L21 68 L17 58 L4 56 L4 44 "
              + "L17 42 L21 32 L13 22 L22 13 L32 21 L42 17 Z M50 34 A16 16 0 1 0 50.1 34 Z",
        expand: "M8 8 L40 8 L28 20 L42 34 L34 42 L20 28 L8 40 Z M92 92 L60 92 L72 80 L58 66 L66 58 L80 72 L92 60 Z "
                + "M92 8 L92 40 L80 28 L66 42 L58 34 L72 20 L60 8 Z M8 92 L8 60 L20 72 L34 58 L42 66 L28 80 L40 92 Z",
        shrink: "M42 42 L10 42 L22 30 L6 14 L14 6 L30 22 L42 10 Z M58 58 L90 58 L78 70 L94 86 L86 94 L70 78 L58 90 Z "
                + "M58 42 L58 10 L70 22 L86 6 L94 14 L78 30 L90 42 Z M42 58 L42 90 L30 78 L14 94 L6 86 L22 70 L10 58 Z",
        sound: "M10 36 L30 36 L56 12 L56 88 L30 64 L10 64 Z M66 30 C76 38 76 62 66 70 L60 64 C66 58 66 42 60 36 Z "
               + "M76 18 C94 34 94 66 76 82 L70 76 C84 62 84 38 70 24 Z",
        vibrate: "M34 8 L66 8 C70 8 72 10 72 14 L72 86 C72 90 70 92 66 92 L34 92 C30 92 28 90 28 86 L28 14 "
                 + "C28 10 30 8 34 8 Z M36 18 L36 78 L64 78 L64 18 Z M8 30 L16 30 L16 70 L8 70 Z M84 30 L92 30 L92 70 L84 70 Z",
        chat: "M10 14 L90 14 C94 14 96 16 96 20 L96 64 C96 68 94 70 90 70 L44 70 L22 90 L24 70 L10 70 C6 70 4 68 4 64 "
              + "L4 20 C4 16 6 14 10 14 Z",
        cards: "M30 6 L78 14 L64 94 L16 86 Z M36 16 L26 78 L58 84 L68 22 Z M70 8 L96 14 L84 80 L76 78 L86 20 L70 16 Z",
        board: "M8 10 L92 10 L92 90 L8 90 Z M18 20 L18 34 L82 34 L82 20 Z M18 44 L18 58 L82 58 L82 44 Z M18 68 L18 80 L82 80 L82 68 Z",
        history: "M50 6 A44 44 0 1 1 10 62 L22 58 A32 32 0 1 0 28 26 L40 38 L8 42 L12 10 L20 18 A44 44 0 0 1 50 6 Z "
                 + "M45 28 L55 28 L55 50 L72 60 L67 68 L45 55 Z",
        plus: "M40 8 L60 8 L60 40 L92 40 L92 60 L60 60 L60 92 L40 92 L40 60 L8 60 L8 40 L40 40 Z",
        split: "M8 40 L92 40 L92 60 L8 60 Z M50 6 A12 12 0 1 1 49.9 6 Z M50 70 A12 12 0 1 1 49.9 70 Z",
        cross: "M20 8 L50 38 L80 8 L92 20 L62 50 L92 80 L80 92 L50 62 L20 92 L8 80 L38 50 L8 20 Z",
        check: "M6 52 L20 38 L40 58 L80 14 L94 28 L40 86 Z",
        trophy: "M24 8 L76 8 L76 16 L94 16 L94 30 C94 44 84 52 72 54 C68 62 60 68 56 70 L56 80 L70 80 L70 92 "
                + "L30 92 L30 80 L44 80 L44 70 C40 68 32 62 28 54 C16 52 6 44 6 30 L6 16 L24 16 Z "
                + "M14 24 L14 30 C14 38 20 44 26 45 C24 38 24 30 24 24 Z M86 24 L76 24 C76 30 76 38 74 45 "
                + "C80 44 86 38 86 30 Z",
        rise: "M50 6 L92 50 L66 50 L66 94 L34 94 L34 50 L8 50 Z",
        plug: "M30 6 L40 6 L40 28 L60 28 L60 6 L70 6 L70 28 L80 28 L80 50 C80 64 70 72 56 74 L56 94 L44 94 L44 74 "
              + "C30 72 20 64 20 50 L20 28 L30 28 Z"
    })

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillColor: root.color
            fillRule: ShapePath.OddEvenFill
            scale: Qt.size(root.width / 100, root.height / 100)
            PathSvg { path: root.outlines[root.glyph] || root.outlines.info }
        }
    }
}
