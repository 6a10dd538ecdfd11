// Pool's offer to rejoin a game after elimination, over a dim cover of the whole table (1920 by 1080,
// placed at 0, 0). Texts: `rejoin_txt` (the offer, the score to rejoin at and its cost), `balance_txt`
// (the account balance), `rejoinAmt_txt` (what rejoining takes from it). `Yes_btn` rejoins; `No_btn`
// declines, which leaves the table.
import QtQuick
import Rummy.Display
import Rummy.Look
import "parts"

Item {
    id: root
    property string text
    property int stateNo: 0
    width: 1920
    height: 1080

    // The cover keeps taps off the table behind the panel.
    Rectangle {
        objectName: "rejoinCover"
        anchors.fill: parent
        color: Theme.scrim
    }
    Panel {
        id: panel
        x: 380; y: 210
        width: 1160; height: 660
        Badge { glyph: "?"; anchors.horizontalCenter: parent.horizontalCenter; y: -height / 2 }
        PlainText {
            x: 60; y: 76; width: panel.width - 120; height: 70
            text: "Rejoin the game?"
            font.pixelSize: Theme.heading
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldLight
        }
        PlainText {
            objectName: "rejoin_txt"
            x: 70; y: 156; width: panel.width - 140; height: 190
            wrapMode: Text.Wrap
            maximumLineCount: 4
            lineHeight: 1.08
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.caption
            color: Theme.text
        }
        RoundRect {
            x: 70; y: 360; width: panel.width - 140; height: 110
            radius: Theme.radiusSmall
            color: Theme.well
            border.width: 2
            border.color: Theme.hairline
            PlainText {
                objectName: "balance_txt"
                x: 30; y: 8; width: parent.width - 60; height: 46
                font.pixelSize: Theme.caption
                color: Theme.textMuted
            }
            PlainText {
                objectName: "rejoinAmt_txt"
                x: 30; y: 56; width: parent.width - 60; height: 46
                font.pixelSize: Theme.caption
                font.bold: true
                color: Theme.goldLight
            }
        }
        Row {
            spacing: 48
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - 170
            Button { objectName: "No_btn"; kind: "secondary"; text: "No, leave table"; width: 400 }
            Button { objectName: "Yes_btn"; text: "Rejoin"; width: 400 }
        }
    }
}
