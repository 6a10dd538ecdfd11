// A touch list's scroll bar: a thin gold-grey rule; C++ sets its height, place and opacity.
import QtQuick
import Rummy.Display

RoundRect {
    property string text
    property int stateNo: 0
    property bool hitSelf: false
    width: 4
    height: 100
    radius: 3
    color: "#cc8a7a5a"
    border.width: 1
    border.color: "#ccb59a62"
}
