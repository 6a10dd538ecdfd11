// The wild joker's badge on a card, 56 by 56 with its origin at the centre: a gold-rimmed red medal
// with a star and the word "WILD", so it reads by shape and word as well as by colour.
import QtQuick
import QtQuick.Shapes
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property int stateNo: 0
    readonly property real originX: width / 2
    readonly property real originY: height / 2
    property bool hitSelf: false
    width: 56
    height: 56

    RoundRect {
        x: 1; y: 3
        width: root.width; height: root.height
        radius: width / 2
        color: "#55000000"
    }
    RoundRect {
        anchors.fill: parent
        radius: width / 2
        border.color: Theme.goldLight
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.gold }
            GradientStop { position: 1.0; color: Theme.goldDark }
        }
    }
    RoundRect {
        anchors.fill: parent
        anchors.margins: 6
        radius: width / 2
        color: "#a8202f"
        border.color: Theme.goldDeep
        border.width: 1
    }
    Shape {
        x: 14; y: 7
        width: 28; height: 28
        antialiasing: true
        ShapePath {
            strokeWidth: 1
            strokeColor: Theme.goldDeep
            fillColor: Theme.goldLight
            PathSvg { path: "M14 0 L17.3 9.5 L27.3 9.7 L19.4 15.8 L22.2 25.5 L14 19.8 L5.8 25.5 L8.6 15.8 L0.7 9.7 L10.7 9.5 Z" }
        }
    }
    PlainText {
        x: 6; y: 33
        width: 44; height: 14
        text: "WILD"
        font.pixelSize: 13
        font.bold: true
        font.letterSpacing: 1
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
        color: "#ffffff"
    }
}
