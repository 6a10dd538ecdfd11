// A card with its origin at the centre.
import QtQuick

Rectangle {
    property string text
    property int stateNo: 0
    property real originX: width / 2
    property real originY: height / 2
    width: 170
    height: 240
    radius: 12
    color: "white"
    border.color: "#c00000"
    border.width: 6
}
