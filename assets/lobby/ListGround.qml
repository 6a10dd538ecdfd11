// The ground of a touch list, behind its rows: it takes the presses that fall between or below rows.
import QtQuick
import Rummy.Look

Rectangle {
    property string text
    property int stateNo: 0
    width: 1080
    height: 1225
    color: Theme.surfaceLow
}
