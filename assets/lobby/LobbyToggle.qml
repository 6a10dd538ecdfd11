// A lobby filter switch: state 1 off, 2 on (the lobby's own numbering), drawn as the shared switch.
import QtQuick
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 3
    property var stateLabels: ({ off: 1, on: 2 })
    property bool hitSelf: false
    width: 180
    height: 120
    Toggle { anchors.fill: parent; stateNo: root.stateNo === 2 ? 1 : 2 }
}
