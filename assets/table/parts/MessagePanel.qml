// The table's one-line message, a banner 1100 by 160 across the deck row. State 1 shows nothing; the
// other states say what happened and what the player can do (see `lines`). Text fields: `name_txt`
// (a player's name, states 4 and 11), `startTime_txt` (seconds, state 8), `waitingno_txt` (a place on
// the waiting list, state 9); the button `ResultYes` (state 20). `variant` (1 Point, 2 Deal, 3 Pool,
// 4 Tournament) picks the wording of states 14 and 24. States 12, 13 and 17 tell that the server ended
// the player's stay at a table that stays in sight. Only the button answers a tap; the rest of the
// banner takes taps on it for nothing, so none reaches the deck row it lies over.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property int stateNo: 1
    property int stateCount: 25
    property var stateLabels: ({ none: 1, pickRefused: 2, otherDeclared: 4, declareNow: 5,
                                 jokerNotTakeable: 7, countdown: 8, waitRank: 9, wrongShow: 11,
                                 loggedOut: 12, suspended: 13, notReloaded: 14, ownWrongShow: 15,
                                 linkLost: 16, closedByServer: 17, alone: 19,
                                 resultReady: 20, leaveRefused: 21, declared: 23, promoted: 24 })
    property int variant: 1
    width: 1100
    height: 160

    // Per state: the mark, the first line and the second (a line holding a field is drawn apart).
    readonly property var lines: ({
        2: ["i", "You can pick a card only while you hold 13 cards.", ""],
        4: ["!", "", "Group your cards and declare before the time runs out."],
        5: ["i", "Your show is in.", "Group your cards, then tap Declare."],
        7: ["!", "A joker cannot be picked from the open deck.", "Pick from the closed deck instead."],
        8: ["i", "", ""],
        9: ["i", "", "You get a seat as soon as one is free."],
        11: ["!", "", "The game goes on."],
        12: ["!", "You have been logged out of this table.", "Tap Leave to go back to the lobby."],
        13: ["!", "You have been suspended from this table.", "Contact the administrator. Tap Leave to go back."],
        14: root.variant === 4
            ? ["i", "This round is over for you.", "Please wait for the next round to begin."]
            : ["!", "Your chips are below the table minimum.", "Add chips to play the next game."],
        15: ["!", "Your show was wrong.", "You lose this game with 80 points."],
        16: ["!", "Connection lost.", "Reconnecting you to the table..."],
        17: ["!", "This table has been closed.", "Tap Leave to go back to the lobby."],
        18: ["i", "Please wait...", ""],
        19: ["i", "Not enough players to start the game.", "Waiting for more players to join."],
        20: ["i", "The results of this game are ready.", ""],
        21: ["!", "You cannot leave the table during a show.", "Please wait until it ends."],
        23: ["i", "Your cards are declared.", "Waiting for the other players."],
        24: root.variant === 4
            ? ["i", "Congratulations! You lead on chips.", "You go through to the next round."]
            : ["i", "Your cards are declared.", "Waiting for the other players."]
    })
    readonly property var shown: lines[stateNo] || null

    Panel {
        id: panel
        visible: root.shown !== null
        anchors.fill: parent
        radius: 40

        Badge {
            glyph: root.shown ? root.shown[0] : "i"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            id: words
            x: 160; y: 18
            width: (root.stateNo === 20 ? 620 : 900)
            height: panel.height - 36
            PlainText {
                visible: text.length > 0
                width: parent.width; height: root.shown && root.shown[2] ? 64 : parent.height
                text: root.shown ? root.shown[1] : ""
                font.pixelSize: Theme.label
                font.bold: true
                color: Theme.text
            }
            PlainText {
                y: 64
                width: parent.width; height: 56
                text: root.shown ? root.shown[2] : ""
                font.pixelSize: Theme.caption
                color: Theme.textMuted
            }
        }
        // A player's name and what that player did (states 4 and 11).
        Row {
            visible: root.stateNo === 4 || root.stateNo === 11
            x: words.x; y: words.y
            height: 64
            spacing: 12
            PlainText {
                id: nameText
                objectName: "name_txt"
                width: Math.max(40, Math.min(implicitWidth, 440))
                height: 64
                font.pixelSize: Theme.label
                font.bold: true
                color: Theme.goldLight
            }
            PlainText {
                width: 900 - nameText.width - 12
                height: 64
                text: root.stateNo === 4 ? "has made a valid show." : "made a wrong show."
                font.pixelSize: Theme.label
                font.bold: true
                color: Theme.text
            }
        }
        // The next game's countdown (state 8).
        Row {
            visible: root.stateNo === 8
            x: words.x; height: panel.height
            spacing: 18
            PlainText {
                height: parent.height
                text: "The next game starts in"
                font.pixelSize: Theme.heading
                font.bold: true
                elide: Text.ElideNone
                color: Theme.text
            }
            RoundRect {
                anchors.verticalCenter: parent.verticalCenter
                width: 120; height: 100
                radius: 24
                color: Theme.well
                border.width: 3
                border.color: Theme.gold
                PlainText {
                    objectName: "startTime_txt"
                    anchors.fill: parent
                    font.pixelSize: Theme.title
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.goldLight
                }
            }
            PlainText {
                height: parent.height
                text: "seconds"
                font.pixelSize: Theme.heading
                font.bold: true
                elide: Text.ElideNone
                color: Theme.text
            }
        }
        // A place on the waiting list (state 9).
        Row {
            visible: root.stateNo === 9
            x: words.x; y: words.y
            height: 64
            spacing: 12
            PlainText {
                height: 64
                text: "You are number"
                font.pixelSize: Theme.label
                font.bold: true
                elide: Text.ElideNone
                color: Theme.text
            }
            PlainText {
                objectName: "waitingno_txt"
                width: Math.max(24, Math.min(implicitWidth, 160))
                height: 64
                font.pixelSize: Theme.label
                font.bold: true
                color: Theme.goldLight
            }
            PlainText {
                height: 64
                text: "on the waiting list."
                font.pixelSize: Theme.label
                font.bold: true
                elide: Text.ElideNone
                color: Theme.text
            }
        }
        Item {
            visible: root.stateNo === 20
            anchors.fill: parent
            Button {
                objectName: "ResultYes"
                text: "See results"
                width: 280
                x: panel.width - width - 30
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
