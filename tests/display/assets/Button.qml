// A button hit as one piece, with three states: up, down, off.
import QtQuick
import Rummy.Display

Item {
    id: root
    property string text
    property int stateNo: 0
    property int stateCount: 3
    property var stateLabels: ({ up: 0, down: 1, off: 2 })
    property bool hitChildren: false
    property bool pressed: false
    width: 200
    height: 120

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        color: root.stateNo === 1 ? "#00ff00" : root.stateNo === 2 ? "#808080" : "#0000ff"
    }
    PlainText {
        objectName: "label"
        anchors.fill: parent
        text: root.text
        horizontalAlignment: Text.AlignHCenter
    }
}
