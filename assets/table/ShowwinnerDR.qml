// The win panel at the end of a game, over a dim cover of the whole table (1920 by 1080, placed at 0, 0).
// The state is the variant (2 Deal, 3 Pool, 4 Tournament).
// Deal and Pool: `won_txt` names the winner; `decesion_txt` asks whether to play the next game here,
// answered by `Yes_btn` (play again) or `No_btn` (leave the table); the code hides all three when
// nothing is offered, and the panel then says that it closes by itself.
// Tournament: `won_txt` tells the player's own outcome on the background `MsgBG_mc` (1 a place or a
// prize, 2 promoted to the next round, 3 out of the tournament); `Yes_btn` closes the panel.
import QtQuick
import Rummy.Display
import Rummy.Look
import "parts"

Item {
    id: root
    property string text
    property int stateNo: 2
    property int stateCount: 5
    property var stateLabels: ({ deal: 2, pool: 3, tournament: 4 })
    width: 1920
    height: 1080

    readonly property bool tournament: stateNo === 4

    // The cover keeps taps off the table behind the panel.
    Rectangle {
        objectName: "winCover"
        anchors.fill: parent
        color: Theme.scrim
    }
    Panel {
        id: panel
        x: 400; y: 230
        width: 1120; height: 620

        // The tournament's outcome: a mark and a heading by kind, over the panel's top.
        Item {
            id: outcome
            objectName: "MsgBG_mc"
            property int stateNo: 1
            property int stateCount: 4
            property var stateLabels: ({ won: 1, promoted: 2, out: 3 })
            property bool hitSelf: false
            visible: root.tournament
            anchors.fill: parent
            readonly property color tone: stateNo === 3 ? Theme.textMuted : Theme.gold
            RoundRect {
                x: 12; y: 12; width: parent.width - 24; height: 150
                radius: Theme.radius - 10
                color: outcome.stateNo === 3 ? "#22ffffff" : "#33e9b44c"
            }
            Glyph {
                x: 60; y: 32; width: 110; height: 110
                glyph: outcome.stateNo === 2 ? "rise" : outcome.stateNo === 3 ? "info" : "trophy"
                color: outcome.tone
            }
            PlainText {
                x: 200; y: 44; width: parent.width - 260; height: 86
                text: outcome.stateNo === 2 ? "On to the next round"
                    : outcome.stateNo === 3 ? "Your tournament is over" : "Well played!"
                font.pixelSize: Theme.title
                font.bold: true
                color: outcome.stateNo === 3 ? Theme.text : Theme.goldLight
            }
        }
        // Deal and Pool: the game's winner.
        Item {
            visible: !root.tournament
            anchors.fill: parent
            RoundRect {
                x: 12; y: 12; width: parent.width - 24; height: 150
                radius: Theme.radius - 10
                color: "#33e9b44c"
            }
            Glyph { x: 60; y: 32; width: 110; height: 110; glyph: "trophy"; color: Theme.gold }
            PlainText {
                x: 200; y: 44; width: parent.width - 260; height: 86
                text: "Game over"
                font.pixelSize: Theme.title
                font.bold: true
                color: Theme.goldLight
            }
        }
        PlainText {
            objectName: "won_txt"
            x: 70; y: 190; width: panel.width - 140
            height: root.tournament ? 250 : 150
            // A long name breaks where it must, so that the points still show on the next line.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: root.tournament ? 5 : 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: root.tournament ? Theme.label : Theme.heading
            font.bold: !root.tournament
            color: Theme.text
        }
        PlainText {
            objectName: "decesion_txt"
            visible: !root.tournament
            x: 70; y: 350; width: panel.width - 140; height: 60
            text: "Play the next game at this table?"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.label
            color: Theme.goldLight
        }
        PlainText {
            visible: !root.tournament && !yes.visible
            x: 70; y: 450; width: panel.width - 140; height: 60
            text: "You are watching this table. This window closes by itself."
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.caption
            color: Theme.textMuted
        }
        Row {
            spacing: 48
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - 170
            Button {
                objectName: "No_btn"
                visible: !root.tournament
                kind: "secondary"
                text: "Leave table"
                width: 360
            }
            Button {
                id: yes
                objectName: "Yes_btn"
                text: root.tournament ? "OK" : "Play again"
                width: 360
            }
        }
    }
}
