// Confirms a withdrawal: `tourneyName`, `btnUnregYes`, `btnCloseUnreg`.
import QtQuick
import Rummy.Display
import Rummy.Look

Dialog {
    property int stateNo: 0
    glyph: "?"
    Component.onCompleted: message.text = "Withdraw from this tournament?"
    PlainText {
        objectName: "tourneyName"
        parent: message.parent
        x: 64; y: message.y + message.height + 4; width: 732; height: 60
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.label; font.bold: true; color: Theme.goldLight
    }
    Item { width: 1; height: 60 }
    Button { objectName: "btnUnregYes"; text: "Withdraw"; width: 300 }
    Button { objectName: "btnCloseUnreg"; kind: "secondary"; text: "Keep my seat"; width: 300; fontSize: Theme.caption }
}
