// A stand-in for a named part of the table's artwork: a box with numbered states and a text.
import QtQuick

Item {
    property string text
    property int stateNo: 0
    property int stateCount: 30
    width: 120
    height: 120
}
