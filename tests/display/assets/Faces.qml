// Three states, each drawn by a part made only while its state shows; the first state's part writes
// "first" in the text as it is made.
import QtQuick

Item {
    id: root
    width: 20
    height: 20
    property int stateNo: 0
    property int stateCount: 3
    property string text: ""

    Loader {
        active: root.stateNo === 0
        sourceComponent: Item {
            Component.onCompleted: root.text += "first"
        }
    }
}
