// A band round the centre of a 400-unit box, 60 units wide, swept from C++.
import QtQuick
import Rummy.Display

Arc {
    property string text
    property int stateNo: 0
    property real originX: 200
    property real originY: 200
    width: 400
    height: 400
    radius: 200
    thickness: 60
    color: "#00c000"
}
