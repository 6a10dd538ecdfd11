// The avatar choice: the player's own avatar at `ownAvatar` (C++ puts the picture there), the name
// `AvtrUserName`, thirty pictures `Avtr1` .. `Avtr30`, the mark `AvtarSelectorMC` (a state per picture,
// labelled "Avtr1" .. "Avtr30"), `BtnChangeAvtar` and `btnCloseAvtr`.
import QtQuick
import Rummy.Display
import Rummy.Look
import "avatars"

Item {
    id: root
    property string text
    property int stateNo: 0
    width: 1080
    height: 1920
    readonly property int cell: 156

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Panel {
        x: 40; y: 270; width: 1000; height: 1380
        PlainText { x: 50; y: 30; width: 700; height: 80; text: "My Avatar"; font.pixelSize: Theme.heading; font.bold: true; color: Theme.text }
        Button { objectName: "btnCloseAvtr"; kind: "quiet"; x: 820; y: 20; width: 150; text: "Close"; fontSize: Theme.caption }
        RoundRect {
            x: 50; y: 130; width: 220; height: 220; radius: 30
            color: Theme.card; border.width: 5; border.color: Theme.gold
            // Until the service sends the player's picture: a plain head and shoulders.
            RoundRect { x: 75; y: 36; width: 70; height: 70; radius: 35; color: "#c9d3ce" }
            RoundRect { x: 40; y: 118; width: 140; height: 80; radius: 40; color: "#c9d3ce" }
            Item { objectName: "ownAvatar"; property string text; property int stateNo: 0; property bool hitSelf: false; x: 10; y: 10; width: 200; height: 200 }
        }
        PlainText { objectName: "AvtrUserName"; x: 300; y: 150; width: 650; height: 70; font.pixelSize: Theme.heading - 8; font.bold: true; color: Theme.text }
        PlainText { x: 300; y: 230; width: 650; height: 100; wrapMode: Text.Wrap; text: "Tap a picture to make it yours."; font.pixelSize: Theme.caption; color: Theme.textMuted }
        Button { objectName: "BtnChangeAvtar"; kind: "secondary"; x: 300; y: 290; width: 300; height: 120; visible: false; text: "Change" }

        Grid {
            id: grid
            x: 35; y: 400
            columns: 6
            spacing: 0
            Repeater {
                model: 30
                Button {
                    objectName: "Avtr" + (index + 1)
                    kind: "bare"
                    width: root.cell; height: root.cell + 24
                    Avatar { number: index + 1; x: 8; y: 8; width: root.cell - 16; height: root.cell - 16 }
                }
            }
        }
        Item {
            id: selector
            objectName: "AvtarSelectorMC"
            property string text
            property int stateNo: 1
            property int stateCount: 31
            property var stateLabels: {
                const o = {};
                for (let i = 1; i <= 30; ++i) o["Avtr" + i] = i;
                return o;
            }
            property bool hitSelf: false
            readonly property int at: Math.max(1, Math.min(30, stateNo)) - 1
            x: grid.x + (at % 6) * root.cell; y: grid.y + Math.floor(at / 6) * (root.cell + 24)
            width: root.cell; height: root.cell
            RoundRect { anchors.fill: parent; radius: 26; color: "transparent"; border.width: 6; border.color: Theme.gold }
            RoundRect {
                x: parent.width - 44; y: -4; width: 48; height: 48; radius: 24; color: Theme.gold
                border.width: 3; border.color: Theme.card
                CheckMark { anchors.centerIn: parent; width: 40; height: 40; stateNo: 2 }
            }
        }
    }
}
