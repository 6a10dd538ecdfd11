// The table screen, landscape 1920 by 1080: the felt in its theme, six seats, the deck row, the hand's
// controls, the turn display, the panels and the table's buttons, each a named part that the table
// code moves, shows, hides and sets. The state is the variant (1 Point, 2 Deal, 3 Pool,
// 4 Tournament): it shows the parts and the wording of that variant only.
//
// The Point table's waiting-list buttons, I'm-back button and add-chips area start hidden (visible
// false) until the code shows them; so does the log's print button, which nothing shows.
// Parts the code places itself wait off the table (x -10000) until it does: the turn ring, seat glow,
// dealer button, add-to-group, discard and group-forming buttons, validity marks, new-group target,
// finish button and chat preview. Places and their origins: cards, deck places, the new-group target,
// buttons of the hand and the turn display have their origin at their centre; a seat at its avatar's
// centre; a validity mark at its left end, halfway down.
import QtQuick
import Rummy.Display
import Rummy.Look
import "parts"

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 5
    property var stateLabels: ({ point: 1, deal: 2, pool: 3, tournament: 4 })
    width: 1920
    height: 1080

    readonly property int variant: stateNo >= 1 && stateNo <= 4 ? stateNo : 1
    readonly property bool isPoint: variant === 1
    readonly property bool isDeal: variant === 2
    readonly property bool isPool: variant === 3
    readonly property bool isTournament: variant === 4
    readonly property real offTable: -10000

    // Shows its children only at the variants where they belong.
    component Only: Item {
        property bool shown: true
        visible: shown
        width: 1920
        height: 1080
    }
    // A place on the deck row: a faint outline where a card will lie.
    component Place: Item {
        property string caption
        property real originX: width / 2
        property real originY: height / 2
        property bool hitChildren: false
        width: 170
        height: 240
        RoundRect {
            anchors.fill: parent
            radius: 14
            color: "#26000000"
            border.width: 3
            border.color: "#59ffffff"
        }
        // Narrower than the place, so that a card lying there, smaller than a hand's, covers it all.
        PlainText {
            anchors.fill: parent
            anchors.margins: 10
            anchors.leftMargin: 28
            anchors.rightMargin: 28
            text: parent.caption
            wrapMode: Text.Wrap
            font.pixelSize: 26
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: "#b3ffffff"
        }
    }
    // A small button of the hand, its origin at its centre: low enough to stand between the deck row
    // and the hand, clear of both.
    component HandButton: Button {
        property real originX: width / 2
        property real originY: height / 2
        width: 200
        height: 72
        fontSize: Theme.caption
    }
    // A validity mark over a group: a tick and "Valid", or a cross and "Invalid"; state 1 shows none.
    component Validity: Item {
        property int stateNo: 1
        property int stateCount: 4
        property var stateLabels: ({ none: 1, valid: 2, invalid: 3 })
        property real originX: 0
        property real originY: height / 2
        property bool hitSelf: false
        x: root.offTable
        y: 610 - height / 2
        width: 170
        height: 40
        RoundRect {
            visible: parent.stateNo === 2 || parent.stateNo === 3
            height: parent.height
            width: mark.width + word.implicitWidth + 36
            radius: height / 2
            color: parent.stateNo === 2 ? "#e6123d2c" : "#e6431a14"
            border.width: 2
            border.color: parent.stateNo === 2 ? Theme.textGood : Theme.textError
            Glyph {
                id: mark
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 26; height: 26
                glyph: parent.parent.stateNo === 2 ? "check" : "cross"
                color: parent.border.color
            }
            PlainText {
                id: word
                x: mark.x + mark.width + 8
                height: parent.height
                text: parent.parent.stateNo === 2 ? "Valid" : "Invalid"
                font.pixelSize: 26
                font.bold: true
                elide: Text.ElideNone
                color: parent.border.color
            }
        }
    }
    // A fact of the table: a caption and its value (the named part).
    component Fact: Item {
        property string caption
        property alias name: value.objectName
        width: 236
        height: 32
        PlainText {
            id: cap
            width: Math.min(implicitWidth, 110)
            height: parent.height
            text: parent.caption
            font.pixelSize: 24
            color: Theme.textMuted
        }
        PlainText {
            id: value
            x: cap.width + 8
            width: parent.width - x
            height: parent.height
            font.pixelSize: 26
            font.bold: true
            color: Theme.text
        }
    }
    // A square tick box with its words, states 1 unticked and 2 ticked.
    component TickBox: Button {
        id: box
        property string words
        property int stateCount: 3
        kind: "bare"
        stateNo: 1
        width: 250
        height: 120
        RoundRect {
            x: 6; y: (parent.height - height) / 2
            width: 56; height: 56
            radius: 10
            color: box.stateNo === 2 ? Theme.gold : Theme.well
            border.width: 3
            border.color: Theme.goldLight
            Glyph {
                visible: box.stateNo === 2
                glyph: "check"
                color: Theme.textOnGold
                width: 40; height: 40
                anchors.centerIn: parent
            }
        }
        PlainText {
            x: 74
            width: parent.width - 74
            height: parent.height
            text: box.words
            wrapMode: Text.Wrap
            maximumLineCount: 2
            font.pixelSize: 26
            font.bold: true
            color: Theme.text
        }
    }

    // ---------------------------------------------------------------- the table
    Item {
        objectName: "tblBG"
        property int stateNo: 1
        property int stateCount: 7
        width: 1920
        height: 1080
        TableFelt { themeNo: parent.stateNo }
    }
    Item {
        objectName: "outside_mc"
        width: 1920
        height: 1080
    }
    Item {
        objectName: "tableLabels"
        property bool hitSelf: false
        width: 1920
        height: 1080
        Repeater {
            model: [["JOKER", 672], ["CLOSED DECK", 825], ["OPEN DECK", 1076], ["FINISH", 1312]]
            PlainText {
                x: modelData[1] - 100; y: 250
                width: 200; height: 34
                text: modelData[0]
                font.pixelSize: Theme.small
                font.bold: true
                font.letterSpacing: 2
                horizontalAlignment: Text.AlignHCenter
                color: "#d9ffffff"
            }
        }
    }

    // ---------------------------------------------------------------- the seat glow, under the seats
    Item {
        objectName: "SeatGlowMC"
        property real originX: 100
        property real originY: 100
        property bool hitSelf: false
        x: root.offTable; y: 0
        width: 200; height: 200
        Repeater {
            model: 4
            RoundRect {
                width: 200 - index * 26; height: width
                radius: width / 2
                anchors.centerIn: parent
                color: Theme.gold
                opacity: 0.10 + index * 0.05
            }
        }
    }

    // ---------------------------------------------------------------- seats
    readonly property var homeX: [0, 828, 1638, 1315, 863, 407, 85]
    readonly property var homeY: [0, 1012, 361, 193, 150, 193, 361]
    Repeater {
        model: 6
        Seat {
            seatNo: index + 1
            objectName: "SeatNo_" + (index + 1)
            x: root.homeX[index + 1] - originX
            y: root.homeY[index + 1] - originY
        }
    }
    // The ring's place. The ring's look is the band that the countdown sweeps inside Circular_mc
    // (TurnRing): nothing here masks one picture by another, so this draws nothing, and a ring swept to
    // nothing, or whose holder left the table, leaves nothing of itself behind.
    Item {
        objectName: "innerCircle"
        property real originX: 60
        property real originY: 60
        property bool hitSelf: false
        x: root.offTable; y: 0
        width: 120; height: 120
    }
    Item {
        objectName: "Circular_mc"
        property real originX: 60
        property real originY: 60
        property bool hitSelf: false
        x: root.offTable; y: 0
        width: 120; height: 120
    }
    // Extra time's marker round the ring: swept with the time left, as the ring is.
    Arc {
        objectName: "timerBlink"
        property real originX: 66
        property real originY: 66
        property bool hitSelf: false
        visible: false
        x: root.homeX[1] - originX; y: root.homeY[1] - originY
        width: 132; height: 132
        radius: 66
        thickness: 8
        sweep: 360
        color: Theme.ember
    }
    // The turn timer: seconds left on a pill by the avatar, with the extra-time bank beside them.
    Item {
        objectName: "blinktimer"
        property int stateNo: 1
        property int stateCount: 3
        property var stateLabels: ({ off: 1, on: 2 })
        property real originX: 70
        property real originY: 70
        property bool hitSelf: false
        x: root.homeX[1] - originX; y: root.homeY[1] - originY
        width: 140; height: 140
        Item {
            readonly property bool bottomEdge: parent.y + parent.originY > 900
            readonly property bool rightEdge: parent.x + parent.originX > 1500
            readonly property bool rightHalf: parent.x + parent.originX > 960
            visible: parent.stateNo === 2
            // Clear of the avatar and the extra-time marker round it: above them at the seat on the
            // bottom edge, under them at the seat on the right edge (the add-cash button stands beyond
            // the plate), and under the plate elsewhere: clear of the discards icon beneath the seat on
            // the left edge, and of the deck row's captions and places beneath the top seats, which
            // leave room further right on the right half of the table and further left on the left.
            x: bottomEdge || rightEdge ? 0 : rightHalf ? 158 : 134
            y: bottomEdge ? -50 : rightEdge ? 144 : 124
            width: 140; height: 46
            RoundRect {
                objectName: "blink"
                property bool hitSelf: false
                anchors.fill: parent
                radius: 23
                color: Theme.gold
                border.width: 3
                border.color: Theme.goldLight
            }
            PlainText {
                objectName: "playertime_txt"
                x: 8; width: 62; height: parent.height
                font.pixelSize: 34
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnGold
            }
            RoundRect {
                x: 70; y: 6; width: 64; height: 34
                radius: 17
                color: "#33000000"
                PlainText {
                    objectName: "extratime_txt"
                    anchors.fill: parent
                    font.pixelSize: 24
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnGold
                }
            }
        }
    }
    // The dealer button: a badge on the top left of the dealer's avatar, but at the top seat, where the
    // table's facts box stands there, on its bottom left, under the box.
    Item {
        objectName: "DealerBtn"
        property real originX: 26
        property real originY: 26
        property bool hitSelf: false
        readonly property bool byFacts: x + originX < 830 && y + originY < 140
        x: root.offTable; y: 0
        width: 52; height: 52
        RoundRect {
            x: parent.byFacts ? -37 : 0
            y: parent.byFacts ? 46 : 0
            width: 52; height: 52
            radius: 26
            color: Theme.card
            border.width: 4
            border.color: Theme.goldDark
            PlainText {
                anchors.fill: parent
                text: "D"
                font.pixelSize: 30
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.ink
            }
        }
    }

    // ---------------------------------------------------------------- deck row
    Place {
        objectName: "jokerOnDeck"
        caption: ""
        width: 240; height: 170
        x: 742 - originX; y: 405 - originY
    }
    Place {
        objectName: "closeDeck"
        x: 825 - originX; y: 405 - originY
    }
    Place {
        objectName: "openDeck"
        caption: "Discard here"
        x: 1076 - originX; y: 405 - originY
    }
    Place {
        objectName: "FinishSlot"
        caption: "Place a card to finish"
        x: 1312 - originX; y: 405 - originY
    }
    CardSet {
        objectName: "dummyCard"
        stateNo: 55
        x: 825 - originX; y: 405 - originY
    }
    Item {
        objectName: "NewGrpMC"
        property real originX: 85
        property real originY: 120
        property bool hitChildren: false
        x: root.offTable; y: 780 - originY
        width: 170; height: 240
        RoundRect {
            anchors.fill: parent
            radius: 14
            color: "#33e9b44c"
            border.width: 4
            border.color: Theme.goldLight
        }
        PlainText {
            objectName: "grpNumTxt"
            x: 0; y: 40; width: parent.width; height: 90
            font.pixelSize: 72
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldLight
        }
        PlainText {
            x: 10; y: 140; width: parent.width - 20; height: 60
            text: "New group"
            wrapMode: Text.Wrap
            font.pixelSize: 28
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
        }
    }
    Validity { objectName: "validness_0" }
    Validity { objectName: "validness_1" }
    Validity { objectName: "validness_2" }
    Validity { objectName: "validness_3" }
    Validity { objectName: "validness_4" }
    Validity { objectName: "validness_5" }

    // The log: a quiet panel that is drawn only while it holds text.
    Item {
        objectName: "Log_info"
        x: 1420; y: 440
        width: 340; height: 200
        RoundRect {
            anchors.fill: parent
            visible: logText.text.length > 0
            radius: 16
            color: "#cc071310"
            border.width: 2
            border.color: Theme.hairline
        }
        PlainText {
            id: logText
            objectName: "Log_txt"
            x: 14; y: 10; width: parent.width - 150; height: parent.height - 20
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignTop
            font.pixelSize: 20
            color: Theme.textMuted
        }
        Item {
            visible: logText.text.length > 0
            anchors.fill: parent
            Button {
                objectName: "clearLog"
                kind: "secondary"
                text: "Clear"
                fontSize: Theme.small
                width: 120; height: 100
                x: parent.width - width - 8; y: 8
            }
        }
        Button {
            objectName: "printLogBtn"
            visible: false
            kind: "quiet"
            text: "Print"
            width: 120
            x: 212; y: 92
        }
    }
    // The open pile's card lies under every card on the board. It has a layer of its own: restacking
    // the board's cards to slip it beneath them would have every one of them drawn again.
    Item {
        objectName: "openPile"
        property bool hitSelf: false
        width: 1920
        height: 1080
    }
    Item {
        objectName: "board"
        property bool hitSelf: false
        width: 1920
        height: 1080
    }

    // ---------------------------------------------------------------- the table's identity
    // Right of the active-tables switcher, which stays over the table's top left corner, and clear of
    // the top seat and its dealer button. Where the table is named (Point, Pool), the name stands in a
    // strip of its own along the top, as wide as the room before the buttons at the top right, and the
    // facts in a box under it.
    readonly property bool named: isPoint || isPool
    RoundRect {
        visible: root.named
        x: 416; y: 6
        width: 830; height: 44
        radius: 20
        color: "#99071310"
        border.width: 2
        border.color: "#40e9b44c"
    }
    RoundRect {
        x: 416; y: root.named ? 54 : 6
        width: 374; height: root.named ? 74 : 116
        radius: 20
        color: "#99071310"
        border.width: 2
        border.color: "#40e9b44c"
    }
    Only {
        shown: root.named
        Fact { x: 432; y: 12; width: 798; caption: ""; name: "tableNameTxt" }
    }
    Only {
        shown: root.isPoint
        Fact { x: 432; y: 60; width: 176; caption: "Table"; name: "tblNumberTxt" }
        Fact { x: 612; y: 60; width: 170; caption: "Hand"; name: "HandNumberTxt" }
        Fact { x: 432; y: 94; width: 176; caption: "Point"; name: "PointValueTxt" }
        Fact { x: 612; y: 94; width: 170; caption: "Min"; name: "tblinfo_amtTxt" }
    }
    Only {
        shown: root.isDeal
        Fact { x: 432; y: 14; width: 350; caption: "Table"; name: "TableID" }
        Fact { x: 432; y: 50; width: 176; caption: "Entry"; name: "entryFee" }
        Fact { x: 612; y: 50; width: 170; caption: "Prize"; name: "priceValue" }
    }
    Only {
        shown: root.isPool
        Fact { x: 432; y: 60; width: 176; caption: "Table"; name: "TblID" }
        Fact { x: 432; y: 94; width: 176; caption: "Entry"; name: "TblEntryFee" }
        Fact { x: 612; y: 94; width: 170; caption: "Prize"; name: "TblPrizeAmt" }
        // The link's notes for whoever reads the tree; on the felt they showed only as a stray mark.
        PlainText {
            objectName: "disconnectionTxt"
            visible: false
            x: 1120; y: 900; width: 380; height: 40
            font.pixelSize: 26
            font.bold: true
            color: Theme.textError
        }
    }
    Only {
        shown: root.isTournament
        PlainText {
            objectName: "tblinfotxt"
            x: 432; y: 14; width: 350; height: 64
            wrapMode: Text.Wrap
            maximumLineCount: 2
            font.pixelSize: 24
            color: Theme.text
        }
    }
    // The hand number in its box (Deal, Pool, Tournament).
    Only {
        shown: !root.isPoint
        RoundRect {
            objectName: "HandNumberBox"
            // Inside its box with room to spare, also at the box's round bottom corner.
            x: 612; y: root.isPool ? 61 : 82
            width: 164; height: 30
            radius: 15
            color: "#33e9b44c"
            PlainText {
                x: 12; width: 70; height: parent.height
                text: "Hand"
                font.pixelSize: 24
                color: Theme.textMuted
            }
            PlainText {
                objectName: "handID_txt"
                x: 80; width: parent.width - 92; height: parent.height
                font.pixelSize: 26
                font.bold: true
                color: Theme.text
            }
        }
    }

    // ---------------------------------------------------------------- buttons of the table
    IconButton { objectName: "lobbyBtn"; glyph: "home"; caption: "Lobby"; x: 16; y: 6 }
    // Clear of the active-tables switcher: beside the buttons at the top right, or, where sound and
    // vibration (Pool, Tournament) or the last hand and the scores (Deal) take that place, under the
    // lobby's.
    IconButton {
        objectName: "leavetabletButton"
        glyph: "leave"
        caption: "Leave"
        readonly property bool underLobby: !root.isPoint
        x: underLobby ? 16 : 1394
        y: underLobby ? 150 : 6
    }
    IconButton {
        objectName: "resize_icon"
        property int stateCount: 3
        stateNo: 1
        glyph: stateNo === 2 ? "shrink" : "expand"
        caption: stateNo === 2 ? "Window" : "Full screen"
        x: 1784; y: 6
    }
    IconButton { objectName: "btn_settings"; glyph: "gear"; caption: "Settings"; x: 1654; y: 6 }
    Item {
        objectName: "snd_mc"
        property int stateNo: 1
        property int stateCount: 3
        property bool hitSelf: false
        visible: !root.isPoint
        // Under the settings button's caption: beside the button it stood on the button's disc.
        x: 1696; y: 132
        width: 36; height: 36
        RoundRect {
            anchors.fill: parent
            radius: 18
            color: Theme.surface
            border.width: 2
            border.color: Theme.rim
            Glyph { glyph: "sound"; width: 22; height: 22; anchors.centerIn: parent; color: Theme.goldLight }
            RoundRect {
                visible: parent.parent.stateNo === 2
                width: 4; height: 30; radius: 2
                anchors.centerIn: parent
                rotation: 45
                color: Theme.textError
            }
        }
    }
    IconButton { objectName: "info_icon"; glyph: "info"; caption: "Info"; x: 1524; y: 6 }
    Only {
        shown: root.isPool || root.isTournament
        IconButton {
            objectName: "soundButton"
            property int stateCount: 3
            stateNo: 1
            off: stateNo === 2
            glyph: "sound"
            caption: stateNo === 2 ? "Sound off" : "Sound on"
            x: 1394; y: 6
        }
        IconButton {
            objectName: "vibrateBtn"
            property int stateCount: 3
            stateNo: 1
            off: stateNo === 2
            glyph: "vibrate"
            caption: stateNo === 2 ? "Vibrate off" : "Vibrate on"
            x: 1264; y: 6
        }
    }

    // The hand's extras: discards and chat on the left above the hand. The last hand keeps clear of a
    // hand of six groups: at Pool tables at the top of the right column, above the seat there and the
    // money and split buttons; at Deal tables with the scores in the top row.
    IconButton { objectName: "open_cards"; glyph: "cards"; caption: "Discards"; x: 24; y: 420 }
    Only {
        shown: !root.isTournament
        Button {
            objectName: "open_chat"
            kind: "bare"
            width: 120; height: 120
            x: 24; y: 535
            IconButton {
                objectName: "ChatIcon"
                property int stateCount: 3
                stateNo: 1
                pressed: parent.parent.pressed
                off: stateNo === 2
                glyph: "chat"
                caption: stateNo === 2 ? "Chat off" : "Chat"
            }
        }
    }
    Only {
        shown: root.isDeal || root.isPool
        Button {
            objectName: "LastHand_btn"
            kind: "bare"
            width: 120; height: 120
            x: root.isDeal ? 1264 : 1780; y: root.isDeal ? 6 : 160
            IconButton {
                objectName: "LastHandHistoryIcon"
                visible: root.isDeal
                pressed: parent.parent.pressed
                glyph: "history"
                caption: "Last hand"
            }
            IconButton {
                objectName: "LastHandHistoryMC"
                visible: root.isPool
                pressed: parent.parent.pressed
                glyph: "history"
                caption: "Last hand"
            }
        }
    }
    Only {
        shown: root.isDeal || root.isTournament
        Button {
            objectName: "Scoreboard_btn"
            kind: "bare"
            width: 120; height: 120
            x: root.isDeal ? 1394 : 24; y: root.isDeal ? 6 : 535
            IconButton {
                objectName: "ScoreBoardIcon"
                visible: root.isDeal
                pressed: parent.parent.pressed
                glyph: "board"
                caption: "Scores"
            }
            IconButton {
                objectName: "ScoreboardMC"
                visible: root.isTournament
                pressed: parent.parent.pressed
                glyph: "board"
                caption: "Scores"
            }
        }
    }

    // Right column: money and the Pool table's split request.
    Only {
        shown: !root.isTournament
        IconButton { objectName: "Addcash_mc"; glyph: "plus"; caption: "Add cash"; x: 1780; y: 440 }
    }
    Only {
        shown: root.isPool
        IconButton {
            objectName: "AskForDeal"
            property int stateCount: 3
            stateNo: 1
            lit: stateNo === 2
            glyph: "split"
            caption: stateNo === 2 ? "Split asked" : "Split prize"
            x: 1780; y: 570
        }
    }

    // Point: waiting list, leave after this game, the own seat's money buttons.
    Only {
        shown: root.isPoint
        Button {
            objectName: "btnjoinwtngList"
            visible: false
            text: "Join waiting list"
            width: 400
            x: 540; y: 720
        }
        Button {
            objectName: "btnUNjoinwtngList"
            visible: false
            kind: "secondary"
            text: "Leave waiting list"
            width: 400
            x: 980; y: 720
        }
        TickBox {
            objectName: "LastGameCheckBox"
            words: "Leave after this game"
            // Narrow enough that the information button beside it stays clear of the dealer button at
            // the seat on its right.
            width: 234
            x: 8; y: 130
        }
        Button {
            objectName: "lastGameInfo"
            kind: "bare"
            width: 72; height: 120
            x: 244; y: 130
            RoundRect {
                width: 56; height: 56; radius: 28
                x: 8; y: 32
                color: Theme.surface
                border.width: 3
                border.color: Theme.goldLight
                PlainText {
                    anchors.fill: parent
                    text: "?"
                    font.pixelSize: 36
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.goldLight
                }
            }
        }
        Item {
            objectName: "addCashMC"
            visible: false
            x: 1120; y: 950
            width: 250; height: 120
            Button {
                objectName: "addCashBtn"
                text: "Add chips"
                width: 250
            }
        }
        Button {
            objectName: "btnIMBack"
            visible: false
            text: "I'm back"
            width: 250
            x: 1120; y: 820
        }
    }

    // ---------------------------------------------------------------- the hand's buttons
    HandButton { objectName: "btnAddFirst"; kind: "secondary"; text: "Add here"; x: root.offTable; y: 560 - originY }
    HandButton { objectName: "btnAddSecond"; kind: "secondary"; text: "Add here"; x: root.offTable; y: 560 - originY }
    HandButton { objectName: "btnAddThird"; kind: "secondary"; text: "Add here"; x: root.offTable; y: 560 - originY }
    HandButton { objectName: "btnAddFourth"; kind: "secondary"; text: "Add here"; x: root.offTable; y: 560 - originY }
    HandButton { objectName: "btnAddFifth"; kind: "secondary"; text: "Add here"; x: root.offTable; y: 560 - originY }
    HandButton { objectName: "btnAddSixth"; kind: "secondary"; text: "Add here"; x: root.offTable; y: 560 - originY }
    HandButton { objectName: "btnDropCard"; text: "Discard"; x: root.offTable; y: 560 - originY }
    HandButton { objectName: "btnGroup"; text: "Group"; x: root.offTable; y: 560 - originY }
    HandButton {
        objectName: "btnFinish"
        text: "Finish"
        width: 240; height: 120
        fontSize: Theme.label
        x: root.offTable; y: 1005 - originY
    }

    // ---------------------------------------------------------------- notices
    Item {
        objectName: "first_Move"
        property int stateNo: 1
        property int stateCount: 3
        property var stateLabels: ({ none: 1, shown: 2 })
        property real originX: width / 2
        property real originY: height / 2
        x: (root.isDeal ? 1001 : root.isPool ? 1001 : root.isTournament ? 955 : 987.3) - originX
        y: (root.isDeal ? 602 : root.isPool ? 550 : root.isTournament ? 460 : 449.35) - originY
        width: 820; height: 110
        Panel {
            visible: parent.stateNo === 2
            anchors.fill: parent
            radius: 55
            PlainText {
                objectName: "msg_txt"
                x: 40; width: parent.width - 80; height: parent.height
                // A long name takes a second line, so the words after it still show.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                lineHeight: 0.9
                font.pixelSize: Theme.label
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.goldLight
            }
        }
    }
    Only {
        shown: root.isTournament
        Item {
            objectName: "GmStartMsg_mc"
            property int stateNo: 1
            property int stateCount: 3
            x: 460; y: 335
            width: 1000; height: 140
            Panel {
                visible: parent.stateNo === 2
                anchors.fill: parent
                radius: 40
                Badge { x: 20; anchors.verticalCenter: parent.verticalCenter; glyph: "i" }
                PlainText {
                    x: 160; y: 20; width: parent.width - 200; height: 56
                    text: "Waiting for the tournament to start."
                    font.pixelSize: Theme.label
                    font.bold: true
                    color: Theme.text
                }
                PlainText {
                    x: 160; y: 72; width: parent.width - 200; height: 44
                    text: "Your game begins as soon as all tables are ready."
                    font.pixelSize: Theme.caption
                    color: Theme.textMuted
                }
            }
        }
    }
    Only {
        shown: root.isPoint || root.isDeal
        RoundRect {
            objectName: "chatPopUpMc"
            x: root.offTable; y: 580
            width: 440; height: 100
            radius: 24
            color: Theme.surface
            border.width: 3
            border.color: Theme.rim
            Glyph { glyph: "chat"; x: 16; y: 26; width: 48; height: 48; color: Theme.goldLight }
            PlainText {
                objectName: "chatPopUpInTxt"
                x: 78; width: parent.width - 96; height: parent.height
                wrapMode: Text.Wrap
                maximumLineCount: 2
                font.pixelSize: 28
                color: Theme.text
            }
        }
    }
    Only {
        shown: root.isPoint
        Item {
            objectName: "lastHandMsg"
            property int stateNo: 1
            property int stateCount: 121
            x: 12; y: 256
            width: 520; height: 110
            RoundRect {
                visible: parent.stateNo >= 2 && parent.stateNo <= 119
                opacity: parent.stateNo < 10 ? (parent.stateNo - 1) / 9
                       : parent.stateNo > 110 ? (120 - parent.stateNo) / 10 : 1
                anchors.fill: parent
                radius: 20
                color: Theme.surface
                border.width: 3
                border.color: Theme.rim
                PlainText {
                    x: 24; width: parent.width - 48; height: parent.height
                    text: "Tick the box to leave the table as soon as this game ends."
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    font.pixelSize: 28
                    color: Theme.text
                }
            }
        }
        Item {
            objectName: "IAmBack_MC"
            property int stateNo: 1
            property int stateCount: 3
            x: 460; y: 600
            width: 1000; height: 140
            Panel {
                visible: parent.stateNo === 2
                anchors.fill: parent
                radius: 40
                Badge { x: 20; anchors.verticalCenter: parent.verticalCenter; glyph: "i" }
                PlainText {
                    x: 160; y: 20; width: parent.width - 200; height: 56
                    text: "Welcome back to the table."
                    font.pixelSize: Theme.label
                    font.bold: true
                    color: Theme.text
                }
                PlainText {
                    x: 160; y: 72; width: parent.width - 200; height: 44
                    text: "Add chips to the table minimum to play the next game."
                    font.pixelSize: Theme.caption
                    color: Theme.textMuted
                }
            }
        }
    }
    Only {
        shown: root.isTournament
        Item {
            objectName: "iamback_mc"
            property int stateNo: 1
            property int stateCount: 3
            x: 0; y: 0
            width: 1920; height: 1080
            Item {
                visible: parent.stateNo === 2
                anchors.fill: parent
                // The cover only dims the table; the panel takes the taps on it.
                Rectangle { property bool hitSelf: false; anchors.fill: parent; color: "#8c000000" }
                Panel {
                    x: 460; y: 330; width: 1000; height: 420
                    Badge { glyph: "!"; anchors.horizontalCenter: parent.horizontalCenter; y: -height / 2 }
                    PlainText {
                        x: 60; y: 76; width: parent.width - 120; height: 70
                        text: "You are away"
                        font.pixelSize: Theme.heading
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.goldLight
                    }
                    PlainText {
                        x: 80; y: 150; width: parent.width - 160; height: 100
                        text: "The table marked you as away. Tap the button to take your turns again."
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        font.pixelSize: Theme.label
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.text
                    }
                    Button {
                        objectName: "iamback_btn"
                        text: "I'm back"
                        width: 360
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - 160
                    }
                }
            }
        }
    }

    // ---------------------------------------------------------------- panels
    MessagePanel {
        objectName: "Msg_mc"
        variant: root.variant
        x: 410; y: 325
    }
    DecisionPanel {
        objectName: "decision_mc"
        variant: root.variant
    }
}
