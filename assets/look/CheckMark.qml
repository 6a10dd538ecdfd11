// A tick box: state 1 empty, state 2 ticked (state 0 is drawn as empty).
import QtQuick
import QtQuick.Shapes
import Rummy.Display

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 3
    property var stateLabels: ({ off: 1, on: 2 })
    readonly property bool on: stateNo === 2
    width: 64
    height: 64

    RoundRect {
        anchors.fill: parent
        radius: 14
        color: root.on ? Theme.gold : Theme.well
        border.width: 4
        border.color: root.on ? Theme.goldLight : Theme.textMuted
    }
    Shape {
        anchors.fill: parent
        visible: root.on
        antialiasing: true
        ShapePath {
            strokeColor: Theme.textOnGold
            strokeWidth: root.width * 0.13
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: root.width * 0.24; startY: root.height * 0.52
            PathLine { x: root.width * 0.43; y: root.height * 0.71 }
            PathLine { x: root.width * 0.77; y: root.height * 0.3 }
        }
    }
}
