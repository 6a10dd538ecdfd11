// A player's name over that player's row of discards. The table sets its box; state 1 sets it at the
// larger size, 2 at the smaller size of the Tournament table.
import QtQuick
import Rummy.Display
import Rummy.Look

PlainText {
    property int stateCount: 3
    property bool hitSelf: false
    width: 250
    height: 44
    font.pixelSize: stateNo === 2 ? 30 : 35
    font.bold: true
    color: Theme.goldLight
}
