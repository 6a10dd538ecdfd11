// A filled outline of straight segments that C++ sets (a draining turn ring, for one).
import QtQuick
import QtQuick.Shapes

Shape {
    property alias points: outline.path
    property alias color: fill.fillColor
    property string text
    property int stateNo: 0

    ShapePath {
        id: fill
        strokeWidth: -1
        strokeColor: "transparent"
        fillColor: "white"
        PathPolyline { id: outline }
    }
}
