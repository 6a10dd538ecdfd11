// The turn ring's band round the acting seat's avatar, which the countdown sweeps: from 3 o'clock
// counter-clockwise through the angle left. It is the whole of the ring that shows, so once it is
// swept to nothing, or its holder leaves the table, no trace of the ring is left.
import QtQuick
import Rummy.Display
import Rummy.Look

Arc {
    property real originX: 60
    property real originY: 60
    property bool hitSelf: false
    property string text
    property int stateNo: 0
    width: 120; height: 120
    radius: 60
    thickness: 11
    color: Theme.gold
}
