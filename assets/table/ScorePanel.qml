// The hand's panel along the foot of the table: the hand's points and the Sort, Drop and Declare
// buttons. Its box is the whole table (1920 by 1080, placed at 0, 0) and takes no taps itself.
// Parts: `points_txt`; `btnSort`; `btnDropGame` holding `DropCheck` (1 and 2 an empty box, 3 ticked:
// the drop is asked for); its disabled look under it, `btnDropGameShadow` (Deal: `dropBtnShadow`),
// which shows where the drop button is hidden; `btnDeclare`. The state is the variant (1 Point,
// 2 Deal, 3 Pool, 4 Tournament); Pool has no Sort button.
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
    property bool hitSelf: false
    width: 1920
    height: 1080

    // The hand's points in a dark well.
    RoundRect {
        x: 24; y: 958
        width: 196; height: 112
        radius: 24
        color: "#e6071310"
        border.width: 3
        border.color: Theme.rim
        PlainText {
            x: 0; y: 6; width: parent.width; height: 30
            text: "POINTS"
            font.pixelSize: Theme.small - 4
            font.bold: true
            font.letterSpacing: 2
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
        }
        PlainText {
            objectName: "points_txt"
            x: 8; y: 34; width: parent.width - 16; height: 72
            font.pixelSize: 60
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldLight
        }
    }

    Item {
        visible: root.stateNo !== 3
        anchors.fill: parent
        Button {
            objectName: "btnSort"
            kind: "secondary"
            text: "Sort"
            width: 170
            x: 236; y: 955
        }
    }

    // The drop button's disabled look, drawn under the button itself.
    component DropShadow: Item {
        property bool hitSelf: false
        x: 422; y: 955
        width: 230; height: 120
        RoundRect {
            y: 2
            width: parent.width; height: parent.height - 14
            radius: height / 2
            color: "#cc1b2a25"
            border.width: 3
            border.color: "#5c6f67"
            PlainText {
                anchors.fill: parent
                text: "Drop"
                font.pixelSize: Theme.label
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                color: "#9aaba4"
            }
        }
    }
    DropShadow { objectName: "btnDropGameShadow"; visible: root.stateNo !== 2 }
    DropShadow { objectName: "dropBtnShadow"; visible: root.stateNo === 2 }

    Button {
        id: drop
        objectName: "btnDropGame"
        kind: "secondary"
        text: "Drop"
        width: 230
        x: 422; y: 955
        Item {
            objectName: "DropCheck"
            property int stateNo: 1
            property int stateCount: 4
            property var stateLabels: ({ normal: 1, disarmed: 2, asked: 3 })
            x: 20
            y: (drop.face.height - height) / 2
            width: 40; height: 40
            RoundRect {
                anchors.fill: parent
                radius: 8
                color: parent.stateNo === 3 ? Theme.gold : Theme.well
                border.width: 3
                border.color: Theme.goldLight
            }
            Glyph {
                visible: parent.stateNo === 3
                glyph: "check"
                color: Theme.textOnGold
                width: 30; height: 30
                anchors.centerIn: parent
            }
        }
    }

    Button {
        objectName: "btnDeclare"
        text: "Declare"
        width: 240
        x: 1660; y: 955
    }
}
