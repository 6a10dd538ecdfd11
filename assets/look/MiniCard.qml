// A small playing card for ornaments (the emblem, loading screens): white face, corner index, big pip.
import QtQuick
import Rummy.Display

Item {
    id: root
    property string rank: "A"
    property string suit: "spade"
    width: 170
    height: 240

    // A soft shadow under the card; it only tints what lies under it, so taps pass on.
    RoundRect {
        property bool hitSelf: false
        x: root.width * 0.03
        y: root.height * 0.03
        width: root.width
        height: root.height
        radius: root.width * 0.09
        color: Theme.shadow
    }
    RoundRect {
        anchors.fill: parent
        radius: root.width * 0.09
        color: Theme.card
        border.color: Theme.cardEdge
        border.width: Math.max(1, root.width * 0.012)
    }
    PlainText {
        x: root.width * 0.08
        y: root.height * 0.04
        width: root.width * 0.34
        height: root.height * 0.2
        text: root.rank
        font.pixelSize: root.height * 0.19
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
        color: pipSmall.color
    }
    Suit {
        id: pipSmall
        suit: root.suit
        x: root.width * 0.13
        y: root.height * 0.25
        width: root.width * 0.24
        height: width
    }
    Suit {
        suit: root.suit
        width: root.width * 0.5
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: root.width * 0.06
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.height * 0.08
    }
}
