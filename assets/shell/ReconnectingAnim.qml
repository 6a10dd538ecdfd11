// Shown over the lobby while the link to the server is being made again: a dim cover and a panel with
// a turning ring. States: 1 rests (the ring still); played from 2 it turns, a full turn every 36
// states, and loops (state 0, passed on the way round, is drawn like 1). Portrait, 1080 by 1920.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 37
    property bool loops: true
    width: 1080
    height: 1920
    readonly property real phase: (Math.max(1, stateNo) - 1) / 36

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    Panel {
        id: panel
        width: 860
        height: 640
        anchors.centerIn: parent

        // A glow that breathes with the ring.
        RoundRect {
            width: 260; height: 260
            radius: 130
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            color: Theme.gold
            opacity: 0.06 + 0.06 * (1 + Math.sin(root.phase * 2 * Math.PI)) / 2
        }
        Spinner {
            width: 200; height: 200
            thickness: 16
            anchors.horizontalCenter: parent.horizontalCenter
            y: 74
            phase: root.phase
        }
        Suit {
            suit: "spade"
            color: Theme.gold
            width: 76; height: 76
            anchors.horizontalCenter: parent.horizontalCenter
            y: 136
        }
        PlainText {
            x: 48; y: 322
            width: parent.width - 96
            height: 80
            text: "Reconnecting..."
            font.pixelSize: Theme.heading
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
        }
        PlainText {
            x: 72; y: 420
            width: parent.width - 144
            height: 150
            text: "The connection to the server was lost. We are trying again, please wait."
            wrapMode: Text.Wrap
            maximumLineCount: 3
            lineHeight: 1.1
            font.pixelSize: Theme.label
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
        }
    }
}
