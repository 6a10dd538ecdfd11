// The table's one modal question or notice, over a light cover of the whole table (1920 by 1080).
// State 1 shows nothing; each other state shows its question with its buttons (see the list below).
// `variant` (1 Point, 2 Deal, 3 Pool, 4 Tournament) picks the Point or Pool meaning of state 12 and
// whether the missed-turns notice has its OK button. The cover only dims the table and passes taps on,
// so the hand can still be arranged; the panel takes the taps on it, and only its buttons answer them.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property int stateNo: 1
    property int stateCount: 13
    property var stateLabels: ({ none: 1, finish: 2, declare: 3, drop: 4, leave: 6, poorNetwork: 7,
                                 lowTableBalance: 8, turnsMissed: 9, invalidBalance: 10,
                                 mainBalanceLow: 11, dealSplit: 12 })
    property int variant: 1
    width: 1920
    height: 1080

    readonly property bool split: stateNo === 12 && variant === 3
    readonly property var page: ({
        2: ["?", "Finish with this card?",
            "The card in the finish slot ends your turn, and your hand goes to the table as your show."],
        3: ["?", "Declare your hand?",
            "Your groups are shown to every player just as they are now."],
        4: ["?", "Drop out of this game?",
            "You give up this game, and the drop points count against you."],
        5: ["?", "Drop out of this game?",
            "You give up this game, and the drop points count against you."],
        6: ["?", "Leave this table?",
            "You give up your seat here and go back to the lobby."],
        7: ["!", "Your connection is weak",
            "Your network was too slow to keep your seat, so you are watching now. Sit down again once it is steady."],
        8: ["!", "Table balance too low",
            "Your chips on this table are not enough to play on. Add chips, or choose a table with a lower entry."],
        9: ["!", "Turns missed",
            "You missed too many turns in a row and were taken out of this game. You are watching the table now."],
        10: ["!", "Balance not enough",
             "Your balance is not enough for this table. Add cash, or choose a table with a lower entry."],
        11: ["!", "Main balance too low",
             "Your main balance is below this table's minimum. Add cash to your account, then take a seat."],
        12: root.variant === 3
            ? ["?", "Split the prize?",
               "The players may end the game here and share the prize. Do you agree?"]
            : ["i", "You have left the table",
               "As you asked, you left the table when the game ended. Your seat is free for others."]
    })
    readonly property var shown: page[stateNo] || null

    Rectangle {
        property bool hitSelf: false
        anchors.fill: parent
        visible: root.shown !== null
        color: "#8c000000"
    }

    Panel {
        id: panel
        visible: root.shown !== null
        width: 1040
        height: 480
        // The finish question stands aside and up, so that the card in the finish slot and the whole
        // hand, which the player may go on arranging, stay in view.
        x: root.stateNo === 2 ? 170 : (root.width - width) / 2
        y: root.stateNo === 2 ? 170 : (root.height - height) / 2

        Badge {
            glyph: root.shown ? root.shown[0] : "i"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
        }
        PlainText {
            x: 60; y: 76
            width: panel.width - 120
            height: 70
            text: root.shown ? root.shown[1] : ""
            font.pixelSize: Theme.heading
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldLight
        }
        PlainText {
            x: 80; y: 150
            width: panel.width - 160
            height: 150
            text: root.shown ? root.shown[2] : ""
            wrapMode: Text.Wrap
            maximumLineCount: 3
            lineHeight: 1.1
            font.pixelSize: Theme.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            color: Theme.text
        }

        // Buttons of each state, in a row at the panel's foot: the safe answer first, the action last.
        component Answers: Row {
            property int forState
            property bool extra: true
            visible: root.stateNo === forState && extra
            spacing: 48
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - 170
        }
        Answers {
            forState: 2
            Button { objectName: "btnFinishNo"; kind: "secondary"; text: "No"; width: 340 }
            Button { objectName: "btnFinishYes"; text: "Yes, finish"; width: 340 }
        }
        Answers {
            forState: 3
            Button { objectName: "DeclareNo"; kind: "secondary"; text: "Not yet"; width: 340 }
            Button { objectName: "DeclareYes"; text: "Declare"; width: 340 }
        }
        Answers {
            forState: 4
            Button { objectName: "dropNo"; kind: "secondary"; text: "Keep playing"; width: 340 }
            Button { objectName: "dropYes"; text: "Drop"; width: 340 }
        }
        Answers {
            forState: 6
            Button { objectName: "leavetableNo"; kind: "secondary"; text: "Stay"; width: 340 }
            Button { objectName: "leavetableYes"; text: "Leave"; width: 340 }
        }
        Answers { forState: 7; Button { objectName: "PoorNet_Ok"; text: "OK"; width: 340 } }
        Answers { forState: 8; Button { objectName: "lowBalance_ok"; text: "OK"; width: 340 } }
        Answers {
            forState: 9
            extra: root.variant === 1
            Button { objectName: "turnmsd_Ok"; text: "OK"; width: 340 }
        }
        Answers { forState: 10; Button { objectName: "invalidbal_Ok"; text: "OK"; width: 340 } }
        Answers { forState: 11; Button { objectName: "mainbal_Ok"; text: "OK"; width: 340 } }
        Answers {
            forState: 12
            extra: root.variant === 3
            Button { objectName: "BtnDealNo"; kind: "secondary"; text: "No"; width: 280 }
            Button { objectName: "BtnDealCancel"; kind: "secondary"; text: "Cancel"; width: 280 }
            Button { objectName: "BtnDealYes"; text: "Yes, split"; width: 280 }
        }
        // Point's notice that the player left the table takes the player back to the lobby.
        Answers {
            forState: 12
            extra: root.variant === 1
            Button { objectName: "seatOutBtn"; text: "OK"; width: 340 }
        }
    }
}
