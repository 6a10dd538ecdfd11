// The winner's mark on a results row: a gold pill with a star and "WON", so that the winner's row reads
// as such without its colour. Its origin lies 40 in from its left end and 45 down, where the table
// places it on the row.
import QtQuick
import QtQuick.Shapes
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 0
    property real originX: 40
    property real originY: 45
    property bool hitSelf: false
    width: 170
    height: 60

    RoundRect {
        x: 0; y: 4; width: parent.width; height: parent.height
        radius: height / 2
        color: "#66000000"
    }
    RoundRect {
        anchors.fill: parent
        radius: height / 2
        border.width: 3
        border.color: Theme.goldLight
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldLight }
            GradientStop { position: 0.5; color: Theme.gold }
            GradientStop { position: 1.0; color: Theme.goldDark }
        }
    }
    // A five-pointed star.
    Shape {
        x: 12; y: 8; width: 42; height: 42
        scale: 1.5
        transformOrigin: Item.TopLeft
        antialiasing: true
        ShapePath {
            strokeWidth: 1
            strokeColor: Theme.goldDeep
            fillColor: Theme.textOnGold
            PathSvg { path: "M14 0 L17.3 9.5 L27.3 9.7 L19.4 15.8 L22.2 25.5 L14 19.8 L5.8 25.5 L8.6 15.8 L0.7 9.7 L10.7 9.5 Z" }
        }
    }
    PlainText {
        x: 60; width: 100; height: parent.height
        text: "WON"
        font.pixelSize: 32
        font.bold: true
        font.letterSpacing: 2
        color: Theme.textOnGold
    }
}
