// A vector shape: a filled green triangle drawn as a path.
import QtQuick
import QtQuick.Shapes

Item {
    property string text
    property int stateNo: 0
    width: 200
    height: 200
    Shape {
        anchors.fill: parent
        // The fill closes by itself: with OpenGL, a triangle whose last line went back to its start
        // was left undrawn.
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillColor: "#00c000"
            startX: 0; startY: 0
            PathLine { x: 200; y: 0 }
            PathLine { x: 0; y: 200 }
        }
    }
}
