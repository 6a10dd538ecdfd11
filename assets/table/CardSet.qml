// A playing card, 170 by 240 with its origin at the centre. The state is the face: 2 to 14 the clubs
// from the two to the ace, 15 to 27 the diamonds, 28 to 40 the hearts, 41 to 53 the spades, 54 the
// printed joker and 55 the back (0 and 1 draw a blank face). Rank and suit stand in the left 70 units,
// which is all that shows of a card inside a group. The joker badge is added by the table as a child,
// its centre 45.25 left of and 78.2 below the card's centre (the Tournament table: 14 left, 18 below).
import QtQuick
import Rummy.Display
import Rummy.Look
import "parts"
import "cards.js" as Cards

Item {
    id: root
    property int stateNo: 55
    property int stateCount: 56
    // Made all game long: the display keeps a card that went for the next card of its face.
    readonly property bool reusable: true
    readonly property real originX: width / 2
    readonly property real originY: height / 2
    width: 170
    height: 240

    readonly property bool isFace: stateNo >= 2 && stateNo <= 53
    readonly property bool isJoker: stateNo === 54
    readonly property bool isBack: stateNo === 55
    readonly property int code: stateNo - 2
    readonly property int suitNo: isFace ? Math.floor(code / 13) : 0
    readonly property int rank: isFace ? code % 13 + 2 : 0
    readonly property string suit: Cards.suitNames[suitNo] || "club"
    readonly property bool red: suitNo === 1 || suitNo === 2
    readonly property color ink: red ? Theme.ruby : Theme.ink
    readonly property string rankText: Cards.rankTexts[rank]

    // Shadow, then the card's body. The shadow only tints what lies under it: taps pass on.
    RoundRect {
        property bool hitSelf: false
        x: 3; y: 5
        width: root.width; height: root.height
        radius: 14
        color: "#55000000"
    }
    RoundRect {
        anchors.fill: parent
        radius: 14
        color: Theme.card
        border.color: Theme.cardEdge
        border.width: 2
    }

    // --- the index: rank over suit, top left ---
    component Index: Item {
        width: 64
        height: 108
        PlainText {
            x: 0; y: 4
            width: 64; height: 58
            text: root.rankText
            font.pixelSize: root.rank === 10 ? 50 : 56
            font.bold: true
            font.letterSpacing: root.rank === 10 ? -4 : 0
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideNone
            color: root.ink
        }
        Suit {
            suit: root.suit
            x: 13; y: 64
            width: 38; height: 38
        }
    }
    // Each drawing below is made only for the faces that show it: a card is made often (hands, decks,
    // results), and hidden parts would cost as much to make as shown ones.
    Loader {
        active: root.isFace
        x: 4; y: 4
        sourceComponent: Index {}
    }

    // --- number cards: pips between the index columns ---
    Pips {
        visible: root.isFace && root.rank <= 10
        x: 86; y: 44
        width: 60; height: 152
        suit: root.suit
        rank: root.rank
    }

    // --- aces: one large pip in a fine gold ring ---
    Loader {
        active: root.isFace && root.rank === 14
        x: 64; y: 56
        width: 96; height: 128
        sourceComponent: Item {
            RoundRect {
                width: 92; height: 92
                radius: 46
                anchors.centerIn: parent
                color: "transparent"
                border.color: Theme.gold
                border.width: 3
            }
            Suit {
                suit: root.suit
                width: 66; height: 66
                anchors.centerIn: parent
            }
        }
    }

    // --- court cards: a framed double portrait ---
    Loader {
        active: root.isFace && root.rank >= 11 && root.rank <= 13
        x: 66; y: 16
        width: 94; height: 208
        sourceComponent: Item {
            id: court
            readonly property color robe: root.red ? Theme.ruby : "#23427a"
            RoundRect {
                anchors.fill: parent
                radius: 6
                color: "#fbf3df"
                border.color: Theme.goldDark
                border.width: 3
            }
            Item {
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                CourtFigure {
                    rank: root.rank
                    robe: court.robe
                    x: -3; y: -10
                }
            }
            Rectangle {
                x: 6; width: parent.width - 12
                y: parent.height / 2 - 1.5; height: 3
                color: Theme.goldDark
            }
        }
    }

    // --- the printed joker: the word down the index column, a jester beside it ---
    Loader {
        active: root.isJoker
        anchors.fill: parent
        sourceComponent: Item {
            Column {
                x: 8; y: 10
                width: 50
                Repeater {
                    model: ["J", "O", "K", "E", "R"]
                    PlainText {
                        width: 50; height: 38
                        text: modelData
                        font.pixelSize: 38
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        color: index % 2 === 0 ? Theme.ruby : Theme.ink
                    }
                }
            }
            Jester {
                x: 62; y: 36
            }
        }
    }

    // --- the back ---
    Loader {
        active: root.isBack
        anchors.fill: parent
        sourceComponent: CardBack {}
    }
}
