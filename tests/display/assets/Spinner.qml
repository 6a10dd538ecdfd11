// Six states that play in two runs: 0..3 stops at 3, then 4..5 stops at the end.
import QtQuick

Item {
    property string text
    property int stateNo: 0
    property int stateCount: 6
    property var stateLabels: ({ start: 0, second: 4 })
    property var stopStates: [3]
    width: 50
    height: 50
}
