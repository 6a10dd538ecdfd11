// A reusable asset: kept by the display when its node goes, and made again for the next node in its state.
import QtQuick

Rectangle {
    readonly property bool reusable: true
    property string text: "plain"
    property int stateNo: 0
    property int stateCount: 200
    property real originX: width / 2
    property real originY: height / 2
    width: 40
    height: 60
    color: "#2060c0"
    Rectangle {
        width: 10
        height: 10
        color: "#ffffff"
    }
}
