// A control's icon drawn as a vector in a 100 by 100 box. `glyph` picks the drawing.
import QtQuick
import QtQuick.Shapes
import "glyphs.js" as Glyphs
import Rummy.Look

Item {
    id: root
    property string glyph: "info"
    property color color: Theme.text
    width: 64
    height: 64

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillColor: root.color
            fillRule: ShapePath.OddEvenFill
            scale: Qt.size(root.width / 100, root.height / 100)
            PathSvg { path: Glyphs.outline(root.glyph) }
        }
    }
}
