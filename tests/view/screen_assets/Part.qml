// A stand-in for a named part of the table's artwork: a faint box with numbered states and a text. It
// draws its box, as a tap goes only where something is drawn.
import QtQuick

Rectangle {
    property string text
    property int stateNo: 0
    property int stateCount: 30
    width: 120
    height: 120
    color: "#20ffffff"
}
