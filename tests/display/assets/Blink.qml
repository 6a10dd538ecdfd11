// Three states that play round and round.
import QtQuick

Item {
    property string text
    property int stateNo: 0
    property int stateCount: 3
    property bool loops: true
    width: 50
    height: 50
}
