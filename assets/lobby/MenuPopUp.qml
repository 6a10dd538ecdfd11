// The lobby menu, under the menu button: `logOut`, `myAccount`, `myAvtar`, `AboutApp`, and the about
// panel `AboutAppMC` (1 closed, 2 open).
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 0
    width: 1080
    height: 1920

    component Entry: Button {
        id: e
        kind: "bare"
        width: 560; height: 120
        property string label
        PlainText { x: 40; width: 480; height: 112; text: e.label; font.pixelSize: Theme.label; color: Theme.text }
        Rectangle { x: 30; y: 114; width: 500; height: 2; color: Theme.hairline }
    }
    Panel {
        x: 480; y: 180; width: 580
        height: about.stateNo === 2 ? 900 : 540
        Column {
            x: 10; y: 24
            Entry { objectName: "myAccount"; label: "My Account & Cashier" }
            Entry { objectName: "myAvtar"; label: "My Avatar" }
            Entry { objectName: "AboutApp"; label: about.stateNo === 2 ? "About  \u25b4" : "About  \u25be" }
            Entry { objectName: "logOut"; label: "Log Out" }
        }
        Item {
            id: about
            objectName: "AboutAppMC"
            property string text
            property int stateNo: 1
            property int stateCount: 3
            property var stateLabels: ({ closed: 1, open: 2 })
            visible: stateNo === 2
            x: 40; y: 520; width: 500; height: 340
            PlainText {
                anchors.fill: parent
                wrapMode: Text.Wrap; maximumLineCount: 8
                verticalAlignment: Text.AlignTop
                text: "Indian Rummy\n13 cards, two decks and jokers. Points, Deals, Pools and Tournaments.\nPlay fair, play for fun."
                font.pixelSize: Theme.caption
                color: Theme.textMuted
            }
        }
    }
}
