// One player's line of a hand's results, drawn across the table (1920 wide) with its top at the row's
// y. The table places each text at its column (its x) and fills it: `name_txt`, `result_txt` ("LOST"),
// `points_txt`, `amount_txt` (a losing player's amount), `won_txt` (the winner's amount, in green and
// bold), `dropped_txt` ("Dropped", for a player who dropped); an empty text is hidden. The row's cards
// and the win mark are added by the table. State 1 sets the texts at the larger size, 2 at the smaller
// size of the Tournament table. A faint band behind the row keeps it readable across.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 3
    property var stateLabels: ({ large: 1, small: 2 })
    property bool hitSelf: false
    width: 1920
    height: 56

    readonly property int size: stateNo === 2 ? 30 : 35

    component Cell: PlainText {
        y: 0; height: root.height
        font.pixelSize: root.size
        color: Theme.text
    }

    RoundRect {
        x: 90; y: -18; width: 1740; height: 92
        radius: 16
        color: "#12ffffff"
    }
    Cell { objectName: "name_txt"; width: 310; font.bold: true }
    Cell { objectName: "result_txt"; width: 190; color: Theme.textError; font.bold: true }
    Cell { objectName: "points_txt"; width: 200 }
    Cell { objectName: "amount_txt"; width: 230 }
    Cell { objectName: "won_txt"; width: 230; color: Theme.textGood; font.bold: true }
    Cell { objectName: "dropped_txt"; width: 220; color: Theme.textMuted; font.italic: true }
}
