// The game's emblem: a fan of three cards over a gold wordmark. Its box is 640 by 560 at scale 1.
import QtQuick
import Rummy.Display

Item {
    id: root
    width: 640
    height: 560

    // A warm halo behind the fan.
    RoundRect {
        width: 460
        height: 460
        radius: 230
        anchors.horizontalCenter: parent.horizontalCenter
        y: -20
        color: Theme.gold
        opacity: 0.08
    }
    RoundRect {
        width: 340
        height: 340
        radius: 170
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        color: Theme.gold
        opacity: 0.08
    }

    Item {
        id: fan
        width: 170
        height: 240
        x: (root.width - width) / 2
        y: 60
        MiniCard {
            rank: "7"; suit: "diamond"
            transformOrigin: Item.Bottom
            rotation: -18
            x: -34
        }
        MiniCard {
            rank: "K"; suit: "club"
            transformOrigin: Item.Bottom
            rotation: 18
            x: 34
        }
        MiniCard {
            rank: "A"; suit: "heart"
            y: -14
        }
    }

    // The wordmark, with a dark copy under it for depth.
    PlainText {
        x: 4; y: 344
        width: root.width
        height: 130
        text: "RUMMY"
        font.pixelSize: 124
        font.bold: true
        font.letterSpacing: 14
        horizontalAlignment: Text.AlignHCenter
        color: Theme.feltEdge
    }
    PlainText {
        y: 338
        width: root.width
        height: 130
        text: "RUMMY"
        font.pixelSize: 124
        font.bold: true
        font.letterSpacing: 14
        horizontalAlignment: Text.AlignHCenter
        color: Theme.gold
    }
    // "13 CARDS" between two rules.
    Rectangle { x: 96; y: 500; width: 110; height: 3; color: Theme.goldDark }
    Rectangle { x: root.width - 96 - 110; y: 500; width: 110; height: 3; color: Theme.goldDark }
    PlainText {
        y: 476
        width: root.width
        height: 50
        text: "13 CARDS"
        font.pixelSize: Theme.caption
        font.bold: true
        font.letterSpacing: 8
        horizontalAlignment: Text.AlignHCenter
        color: Theme.goldLight
    }
}
