// A tournament's details: its name `tourneyTitle`; tabs `TDetails`, `TStructure`, `TPlayers`, `TPrizes`
// with the indicator `tabIndicator` (1 to 4, labelled by the tab names); `BackToLobbyBtn`; the register
// button `TourneyRegisterBtn` with its label `registerBtnName`; the data area `TData` (C++ puts the tab's
// list there) with the headings `TStructureHeading`, `TPlayersHeading`, `TPrizesHeading`.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 0
    width: 1080
    height: 1920

    component Head: Item {
        id: head
        property var titles: []
        property var xs: []
        property string text
        property int stateNo: 0
        width: 1080; height: 70
        Rectangle { anchors.fill: parent; color: Theme.surface }
        Repeater {
            model: head.titles.length
            PlainText { x: head.xs[index]; width: 240; height: 70; text: head.titles[index]; font.pixelSize: Theme.small; font.bold: true; color: Theme.gold }
        }
    }

    Felt { lightY: 0.1 }
    Rectangle { width: parent.width; height: 200; color: "#e6071310"; Rectangle { y: 196; width: parent.width; height: 4; color: Theme.goldDark } }
    Button { objectName: "BackToLobbyBtn"; kind: "secondary"; x: 36; y: 40; width: 240; text: "\u2039 Lobby"; fontSize: Theme.caption + 2 }
    PlainText { x: 300; y: 34; width: 740; height: 50; text: "TOURNAMENT"; font.pixelSize: Theme.small; font.bold: true; font.letterSpacing: 3; color: Theme.gold }
    PlainText { objectName: "tourneyTitle"; x: 300; y: 80; width: 740; height: 84; font.pixelSize: Theme.heading; font.bold: true; color: Theme.text }

    Item {
        id: indicator
        objectName: "tabIndicator"
        property string text
        property int stateNo: 1
        property int stateCount: 5
        property var stateLabels: ({ TDetails: 1, TStructure: 2, TPlayers: 3, TPrizes: 4 })
        property bool hitSelf: false
        x: 30 + (Math.max(1, Math.min(4, stateNo)) - 1) * 255; y: 222
        width: 255; height: 120
        RoundRect { anchors.fill: parent; anchors.margins: 4; radius: 22; color: "#26f8d98f"; border.width: 3; border.color: Theme.gold }
        RoundRect { x: 40; y: 104; width: 175; height: 8; radius: 4; color: Theme.gold }
    }
    Row {
        x: 30; y: 222
        Repeater {
            model: [["TDetails", "Details"], ["TStructure", "Structure"], ["TPlayers", "Players"], ["TPrizes", "Prizes"]]
            Button { objectName: modelData[0]; kind: "bare"; width: 255; height: 120
                PlainText { width: 255; height: 112; text: modelData[1]; font.pixelSize: Theme.label; font.bold: true; horizontalAlignment: Text.AlignHCenter; color: Theme.text } }
        }
    }
    Item {
        objectName: "TData"
        property string text
        property int stateNo: 0
        x: 0; y: 360; width: 1080; height: 1160
        // One dark ground from the tabs to the button bar, whatever height the tab's list has.
        Rectangle { width: 1080; height: 1280; color: Theme.surfaceLow }
        Head { objectName: "TStructureHeading"; y: -0; titles: ["Round", "Minutes", "Players / table", "Qualify per table"]; xs: [60, 260, 440, 758] }
        Head { objectName: "TPlayersHeading"; titles: ["#", "Player", "Status"]; xs: [60, 280, 690] }
        Head { objectName: "TPrizesHeading"; titles: ["Rank", "Prize", "Round", "Player"]; xs: [60, 250, 478, 802] }
    }
    Rectangle { x: 0; y: 1640; width: 1080; height: 280; color: "#e6071310"; Rectangle { width: parent.width; height: 4; color: Theme.goldDark } }
    Button {
        objectName: "TourneyRegisterBtn"
        x: 140; y: 1700; width: 800; height: 150
        fontSize: Theme.heading
        text: regName.text
        Item { id: regName; objectName: "registerBtnName"; property string text; property int stateNo: 0; width: 1; height: 1 }
    }
}
