// The lobby, portrait (1080 by 1920).
// Texts: `UserName_txt`, `UserCredit_txt`, the column heads `col1_txt` .. `col4_txt`.
// Tabs: `PointRummy`, `DealRummy`, `PoolRummy101`, `PoolRummy201` (marks `PointRummyMC`, `DealRummyMC`,
// `PoolRummyMC101`, `PoolRummyMC201`), `CashGames`, `PracticeGames`, `Tournaments` (marks
// `CashGamesMC`, `PracticeGamesMC`, `TournamentsMC`).
// Buttons: `GameMenu`, `RefreshLobbyBtn` (holding `refreeshAnim`: 1 rests, played from 2 it turns once),
// `ActiveTables` (holding `ActiveTablesMC` and the count badge `ActTblCntMC` with `ActTblCnt`),
// `Filters`, `btnRefillPlayMoney`.
// `Tournament_lobby_header`: the tournament column heads, over the table heads, hit as one piece.
// `listArea`: where C++ puts the list, 1080 by 1225 at (0, 560).
import QtQuick
import QtQuick.Shapes
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 0
    width: 1080
    height: 1920

    // A tab with its mark: a gold bar under a lit face.
    component Tab: Button {
        id: tab
        property string markName
        property bool big: false
        kind: "bare"
        height: 128
        Item {
            objectName: tab.markName
            property string text
            property int stateNo: 0
            width: tab.width
            height: tab.height - 14
            RoundRect {
                anchors.fill: parent
                anchors.margins: 6
                radius: 22
                color: "#26f8d98f"
                border.width: 3
                border.color: Theme.gold
            }
            RoundRect {
                x: 40; width: parent.width - 80
                y: parent.height - 14; height: 8
                radius: 4
                color: Theme.gold
            }
        }
        PlainText {
            width: tab.width
            height: tab.height - 14
            text: tab.text
            font.pixelSize: tab.big ? Theme.label : Theme.caption + 2
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
        }
    }

    Felt { lightY: 0.12 }

    // --- the top bar: who, how much, and the menu ---
    Rectangle {
        width: parent.width; height: 200
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#e6071310" }
            GradientStop { position: 1.0; color: "#99071310" }
        }
        Rectangle { y: parent.height - 4; width: parent.width; height: 4; color: Theme.goldDark }
    }
    RoundRect {
        x: 36; y: 40; width: 120; height: 120; radius: 60
        color: Theme.surfaceHigh
        border.width: 4; border.color: Theme.gold
        Suit { anchors.centerIn: parent; width: 56; height: 56; suit: "spade"; color: Theme.goldLight }
    }
    PlainText {
        objectName: "UserName_txt"
        x: 180; y: 40; width: 440; height: 64
        font.pixelSize: Theme.body; font.bold: true
        color: Theme.text
    }
    RoundRect {
        x: 180; y: 108; width: 420; height: 56; radius: 28
        color: Theme.well
        border.width: 2; border.color: Theme.goldDeep
        PlainText {
            x: 20; width: 60; height: parent.height
            text: "\u20b9"
            font.pixelSize: Theme.caption; font.bold: true
            color: Theme.gold
        }
        PlainText {
            objectName: "UserCredit_txt"
            x: 60; width: parent.width - 80; height: parent.height
            font.pixelSize: Theme.caption; font.bold: true
            color: Theme.goldLight
        }
    }
    Button {
        objectName: "RefreshLobbyBtn"
        kind: "bare"
        x: 640; y: 40; width: 120; height: 120
        Item {
            id: spin
            objectName: "refreeshAnim"
            property string text
            property int stateNo: 1
            property int stateCount: 32
            property var stateLabels: ({ rest: 1, play: 2 })
            property var stopStates: [1]
            property bool loops: true
            width: 120; height: 112
            RoundRect { anchors.fill: parent; anchors.margins: 6; radius: width / 2; color: Theme.surfaceHigh; border.width: 3; border.color: Theme.rim }
            Shape {
                anchors.centerIn: parent
                width: 60; height: 60
                rotation: spin.stateNo >= 2 ? (spin.stateNo - 2) * 12 : 0
                antialiasing: true
                ShapePath {
                    strokeColor: Theme.goldLight; strokeWidth: 7; fillColor: "transparent"; capStyle: ShapePath.RoundCap
                    PathAngleArc { centerX: 30; centerY: 30; radiusX: 24; radiusY: 24; startAngle: -60; sweepAngle: 290 }
                }
                // The arrowhead's fill closes by itself: with OpenGL, a line back to the start left this
                // triangle undrawn.
                ShapePath {
                    strokeWidth: -1; strokeColor: "transparent"; fillColor: Theme.goldLight
                    startX: 44; startY: 0
                    PathLine { x: 60; y: 12 }
                    PathLine { x: 40; y: 20 }
                }
            }
        }
    }
    Button {
        objectName: "ActiveTables"
        kind: "bare"
        x: 770; y: 40; width: 130; height: 120
        Item {
            objectName: "ActiveTablesMC"
            property string text
            property int stateNo: 0
            width: 130; height: 112
            RoundRect { anchors.fill: parent; anchors.margins: 4; radius: 24; color: "transparent"; border.width: 3; border.color: Theme.gold }
        }
        RoundRect {
            x: 25; y: 14; width: 80; height: 64; radius: 10
            color: Theme.felt; border.width: 4; border.color: Theme.goldLight
            RoundRect { x: 14; y: 12; width: 22; height: 32; radius: 4; color: Theme.card }
            RoundRect { x: 42; y: 12; width: 22; height: 32; radius: 4; color: Theme.card }
        }
        PlainText { y: 82; width: 130; height: 36; text: "Tables"; font.pixelSize: Theme.small; horizontalAlignment: Text.AlignHCenter; color: Theme.textMuted }
        Item {
            objectName: "ActTblCntMC"
            property string text
            property int stateNo: 0
            x: 84; y: 4; width: 48; height: 48
            RoundRect { anchors.fill: parent; radius: 24; color: Theme.ember; border.width: 3; border.color: Theme.card }
            PlainText {
                objectName: "ActTblCnt"
                anchors.fill: parent
                font.pixelSize: Theme.small; font.bold: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.card
            }
        }
    }
    Button {
        objectName: "GameMenu"
        kind: "bare"
        x: 920; y: 40; width: 124; height: 120
        Column {
            x: 32; y: 30; spacing: 12
            Repeater { model: 3; RoundRect { width: 60; height: 8; radius: 4; color: Theme.goldLight } }
        }
    }

    // --- money tabs ---
    Row {
        x: 30; y: 216
        spacing: 10
        Tab { objectName: "CashGames"; markName: "CashGamesMC"; text: "Cash Games"; big: true; width: 333 }
        Tab { objectName: "PracticeGames"; markName: "PracticeGamesMC"; text: "Practice"; big: true; width: 333 }
        Tab { objectName: "Tournaments"; markName: "TournamentsMC"; text: "Tournaments"; big: true; width: 334 }
    }
    // --- game tabs ---
    RoundRect { x: 30; y: 350; width: 1020; height: 124; radius: 26; color: "#66071310"; border.width: 2; border.color: "#553d5c50" }
    Row {
        x: 36; y: 348
        spacing: 6
        Tab { objectName: "PointRummy"; markName: "PointRummyMC"; text: "Points"; width: 250 }
        Tab { objectName: "DealRummy"; markName: "DealRummyMC"; text: "Deals"; width: 250 }
        Tab { objectName: "PoolRummy101"; markName: "PoolRummyMC101"; text: "Pool 101"; width: 250 }
        Tab { objectName: "PoolRummy201"; markName: "PoolRummyMC201"; text: "Pool 201"; width: 250 }
    }

    // --- column heads ---
    Rectangle {
        x: 0; y: 488; width: 1080; height: 72
        color: Theme.surface
        Rectangle { y: parent.height - 3; width: parent.width; height: 3; color: Theme.goldDark }
        PlainText { objectName: "col1_txt"; x: 40; width: 300; height: parent.height; font.pixelSize: Theme.small; font.bold: true; color: Theme.gold }
        PlainText { objectName: "col2_txt"; x: 360; width: 300; height: parent.height; font.pixelSize: Theme.small; font.bold: true; color: Theme.gold }
        PlainText { objectName: "col3_txt"; x: 660; width: 180; height: parent.height; font.pixelSize: Theme.small; font.bold: true; color: Theme.gold }
        PlainText { objectName: "col4_txt"; x: 850; width: 200; height: parent.height; font.pixelSize: Theme.small; font.bold: true; color: Theme.gold }
    }
    Item {
        objectName: "Tournament_lobby_header"
        property string text
        property int stateNo: 0
        property bool hitChildren: false
        x: 0; y: 488; width: 1080; height: 72
        Rectangle {
            anchors.fill: parent
            color: Theme.surface
            Rectangle { y: parent.height - 3; width: parent.width; height: 3; color: Theme.goldDark }
        }
        PlainText { x: 40; width: 560; height: parent.height; text: "Tournament"; font.pixelSize: Theme.small; font.bold: true; color: Theme.gold }
        PlainText { x: 620; width: 240; height: parent.height; text: "Prize / Starts"; font.pixelSize: Theme.small; font.bold: true; color: Theme.gold }
        PlainText { x: 880; width: 180; height: parent.height; text: "Status"; font.pixelSize: Theme.small; font.bold: true; color: Theme.gold; horizontalAlignment: Text.AlignHCenter }
    }

    Item {
        objectName: "listArea"
        property bool hitSelf: false
        x: 0; y: 560; width: 1080; height: 1225
    }
    // Over an empty table list: what the player can do about it.
    Item {
        objectName: "emptyHint"
        property string text
        property int stateNo: 0
        x: 90; y: 760; width: 900; height: 460
        RoundRect {
            x: 330; y: 0; width: 240; height: 240; radius: 120
            color: Theme.surface; border.width: 4; border.color: Theme.goldDark
            Row {
                anchors.centerIn: parent
                spacing: 8
                Suit { width: 60; height: 60; suit: "spade"; color: Theme.goldLight }
                Suit { width: 60; height: 60; suit: "heart"; color: Theme.ember }
            }
        }
        PlainText {
            y: 270; width: 900; height: 70
            text: "No tables to show right now"
            font.pixelSize: Theme.body; font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
        }
        PlainText {
            y: 350; width: 900; height: 110
            text: "Pick another game or money tab, or widen your filters."
            wrapMode: Text.Wrap
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
        }
    }

    // --- the bottom bar ---
    Rectangle {
        x: 0; y: 1785; width: 1080; height: 135
        color: "#e6071310"
        Rectangle { width: parent.width; height: 4; color: Theme.goldDark }
    }
    Button {
        objectName: "Filters"
        kind: "secondary"
        x: 40; y: 1796; width: 420
        text: "Filters"
    }
    Button {
        objectName: "btnRefillPlayMoney"
        x: 620; y: 1796; width: 420
        fontSize: Theme.caption
        text: "Refill Play Chips"
    }
}
