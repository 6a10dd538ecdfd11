// The results of a hand, over the whole table (1920 by 1080, placed at 0, 0): a title, the hand's number,
// column heads, and at the foot the cut joker's place and the next game's countdown. The table draws
// the rows itself (HistoryRow, the first row's top at y 290) with their cards, and the joker card on
// `HisJoker_mc` (its origin at its centre, at 290, 1017). Parts: `title_txt` ("Results", which the last
// hand's panel words as its own); `Close_btn`; `HandIDtxt` (the hand's
// number, shown at Deal, Pool and Tournament tables); the countdown line `HistoryGS1`, `gameSectxt`
// (seconds), `HistoryGS2`, which the table shows and fills. The state is the variant (1 Point,
// 2 Deal, 3 Pool, 4 Tournament). A dim cover takes the taps meant for the table beneath, but for the
// table's top row above the panel, which it only dims: Leave, Settings and the rest stay in reach.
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

    readonly property bool showsHand: stateNo >= 2 && stateNo <= 4
    // The columns' left edges, as the table places its row texts.
    readonly property var heads: [
        [[137, "Player"], [459, "Result"], [679, "Points"], [898, "Amount"], [1166, "Cards"]],
        [[111, "Player"], [480, "Result"], [680, "Points"], [904, "Amount"], [1169, "Cards"]],
        [[116, "Player"], [455, "Result"], [681, "Points"], [913, "Amount"], [1140, "Cards"]],
        [[119, "Player"], [460, "Result"], [686, "Points"], [910, "Amount"], [1138, "Cards"]]
    ]

    readonly property color dim: "#8c000000"
    readonly property int panelTop: 118
    Rectangle {
        property bool hitSelf: false
        width: parent.width; height: root.panelTop
        color: root.dim
    }
    Rectangle {
        objectName: "resultsCover"
        y: root.panelTop
        width: parent.width; height: parent.height - root.panelTop
        color: root.dim
    }
    Panel {
        x: 60; y: root.panelTop
        width: 1800; height: 958
    }
    PlainText {
        objectName: "title_txt"
        x: 110; y: 132; width: 420; height: 90
        text: "Results"
        font.pixelSize: Theme.title
        font.bold: true
        color: Theme.goldLight
    }
    // The hand's number in a quiet pill.
    RoundRect {
        visible: root.showsHand
        x: 560; y: 146; width: 420; height: 64
        radius: 32
        color: "#33000000"
        border.width: 2
        border.color: Theme.hairline
        PlainText {
            x: 24; width: 110; height: parent.height
            text: "Hand"
            font.pixelSize: Theme.caption
            color: Theme.textMuted
        }
        PlainText {
            objectName: "HandIDtxt"
            x: 130; width: parent.width - 150; height: parent.height
            font.pixelSize: Theme.caption
            font.bold: true
            color: Theme.text
        }
    }
    Button {
        objectName: "Close_btn"
        kind: "secondary"
        text: "Close"
        width: 240
        x: 1590; y: 128
    }
    // Column heads.
    RoundRect {
        x: 90; y: 224; width: 1740; height: 44
        radius: 14
        color: "#33e9b44c"
    }
    Repeater {
        model: root.heads[Math.max(0, Math.min(3, root.stateNo - 1))]
        PlainText {
            x: modelData[0]; y: 224; width: 200; height: 44
            text: modelData[1]
            font.pixelSize: Theme.small
            font.bold: true
            color: Theme.goldLight
        }
    }
    // The foot: the cut joker and the countdown to the next game.
    PlainText {
        x: 110; y: 990; width: 120; height: 54
        text: "Joker"
        font.pixelSize: Theme.caption
        color: Theme.textMuted
    }
    Item {
        objectName: "HisJoker_mc"
        property real originX: width / 2
        property real originY: height / 2
        property bool hitSelf: false
        x: 290 - width / 2; y: 1017 - height / 2
        width: 72; height: 100
        RoundRect {
            anchors.fill: parent
            radius: 8
            color: "#26000000"
            border.width: 2
            border.color: "#59ffffff"
        }
    }
    Row {
        x: 700; y: 990; height: 54
        spacing: 12
        PlainText {
            objectName: "HistoryGS1"
            width: implicitWidth; height: 54
            text: "The next game starts in"
            font.pixelSize: Theme.caption
            color: Theme.textMuted
        }
        PlainText {
            objectName: "gameSectxt"
            width: Math.max(48, implicitWidth); height: 54
            font.pixelSize: Theme.label
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldLight
        }
        PlainText {
            objectName: "HistoryGS2"
            width: implicitWidth; height: 54
            text: "seconds"
            font.pixelSize: Theme.caption
            color: Theme.textMuted
        }
    }
}
