// The lobby's loading mark over the list: 1 rests, played from 2 a ring turns (it loops). It is on the
// screen only while it plays, and shows through the loop's turn past 0 and 1 so that it never blinks.
// What it draws takes its own touches: a tap on it reaches no row beneath, while what it waits for is out.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 32
    property var stateLabels: ({ rest: 1, play: 2 })
    property bool loops: true
    width: 1080
    height: 1920
    RoundRect {
        x: 340; y: 1000; width: 400; height: 160; radius: 80
        color: "#e6071310"; border.width: 3; border.color: Theme.goldDeep
        Spinner { x: 40; y: 30; width: 100; height: 100; thickness: 12; phase: (root.stateNo % root.stateCount) / root.stateCount }
        PlainText { x: 160; width: 220; height: parent.height; text: "Loading..."; font.pixelSize: Theme.label; color: Theme.text }
    }
}
