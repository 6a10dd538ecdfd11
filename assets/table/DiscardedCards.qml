// The list of the hand's discards: a panel 1700 by 930 that the table slides in from the right edge to
// rest at x 150, y 125, clear of the icons at the table's left edge. The table lays the rows into it below the title (from y 95): each player's name,
// then that player's discards. Part: the close button `closeDiscardedCards` at the top right, clear of
// the rows. The panel's ground takes taps, so none reaches the table beneath.
import QtQuick
import Rummy.Display
import Rummy.Look
import "parts"

Item {
    id: root
    property string text
    property int stateNo: 0
    width: 1700
    height: 930

    Panel {
        objectName: "discardsGround"
        anchors.fill: parent
    }
    Glyph {
        x: 36; y: 22; width: 52; height: 52
        glyph: "cards"
        color: Theme.goldLight
    }
    PlainText {
        x: 104; y: 14; width: 900; height: 70
        text: "Discarded cards"
        font.pixelSize: Theme.heading
        font.bold: true
        color: Theme.goldLight
    }
    PlainText {
        x: 700; y: 22; width: 760; height: 56
        text: "Oldest first"
        font.pixelSize: Theme.small
        horizontalAlignment: Text.AlignRight
        color: Theme.textMuted
    }
    Button {
        objectName: "closeDiscardedCards"
        kind: "secondary"
        width: 120
        x: root.width - width - 16; y: 8
        Glyph {
            anchors.centerIn: parent
            width: 56; height: 56
            glyph: "cross"
            color: Theme.goldLight
        }
    }
    Rectangle {
        x: 24; y: 92; width: root.width - 48; height: 2
        color: Theme.hairline
    }
}
