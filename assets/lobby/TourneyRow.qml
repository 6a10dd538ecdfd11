// One tournament of the tournament list, 1080 by 150. States: 1 even row, 2 odd row, 3 pressed.
// Parts: `joinedMark` (a star: the player has joined), `name` (white, tinted by C++), `lockMark`
// (a padlock: the tournament asks a password), `entry`, `prize`, `start`, `status`, and `emptyText`
// for the one row of an empty list.
import QtQuick
import QtQuick.Shapes
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 4
    property bool hitChildren: false
    width: 1080
    height: 150

    Rectangle {
        anchors.fill: parent
        color: root.stateNo === 3 ? "#3a4a42" : root.stateNo === 2 ? "#0b1a15" : "#132720"
    }
    Rectangle { visible: root.stateNo === 3; width: parent.width; height: 10; color: "#66000000" }
    Rectangle { visible: root.stateNo === 3; width: 8; height: parent.height; color: Theme.gold }
    Rectangle { y: parent.height - 2; width: parent.width; height: 2; color: "#1effffff" }

    Item {
        objectName: "joinedMark"
        property string text
        property int stateNo: 0
        x: 6; y: 30; width: 30; height: 30
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeWidth: -1; strokeColor: "transparent"; fillColor: "#ffe34d"
                startX: 15; startY: 0
                PathLine { x: 19; y: 10 } PathLine { x: 30; y: 11 } PathLine { x: 22; y: 18 }
                PathLine { x: 25; y: 29 } PathLine { x: 15; y: 23 } PathLine { x: 5; y: 29 }
                PathLine { x: 8; y: 18 } PathLine { x: 0; y: 11 } PathLine { x: 11; y: 10 }
                PathLine { x: 15; y: 0 }
            }
        }
    }
    PlainText { objectName: "name"; x: 40; y: 18; width: 530; height: 60; font.pixelSize: Theme.body - 2; font.bold: true }
    Item {
        objectName: "lockMark"
        property string text
        property int stateNo: 0
        x: 572; y: 24; width: 40; height: 48
        RoundRect { x: 8; y: 0; width: 24; height: 28; radius: 12; color: "transparent"; border.width: 5; border.color: Theme.textGood }
        RoundRect { x: 2; y: 18; width: 36; height: 28; radius: 6; color: Theme.textGood }
        RoundRect { x: 17; y: 26; width: 6; height: 12; radius: 3; color: Theme.surfaceLow }
    }
    PlainText { objectName: "entry"; x: 40; y: 86; width: 560; height: 44; font.pixelSize: Theme.caption; color: Theme.textMuted }
    PlainText { objectName: "prize"; x: 620; y: 18; width: 250; height: 60; font.pixelSize: Theme.caption + 2; font.bold: true; color: Theme.goldLight }
    PlainText { objectName: "start"; x: 620; y: 86; width: 440; height: 44; font.pixelSize: Theme.small; color: Theme.textMuted }
    RoundRect {
        visible: status.visible && status.text.length > 0
        x: 880; y: 22; width: 184; height: 52; radius: 26
        color: "#33ffe34d"; border.width: 2; border.color: "#ffe34d"
    }
    PlainText {
        id: status
        objectName: "status"
        x: 884; y: 22; width: 176; height: 52
        font.pixelSize: 26; font.bold: true
        horizontalAlignment: Text.AlignHCenter
        color: "#ffe34d"
    }
    PlainText {
        objectName: "emptyText"
        x: 40; y: 45; width: 1000; height: 60
        font.pixelSize: Theme.body
        horizontalAlignment: Text.AlignHCenter
        color: "#eaeaea"
    }
}
