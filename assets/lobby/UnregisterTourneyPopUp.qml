// Confirms a withdrawal: `tourneyName`, `btnUnregYes`, `btnCloseUnreg`.
import QtQuick
import Rummy.Display
import Rummy.Look

Dialog {
    property int stateNo: 0
    glyph: "?"
    // The tournament's name heads the panel, the message stands beneath it.
    Component.onCompleted: {
        message.text = "Withdraw from this tournament?";
        message.y = 190;
    }
    PlainText {
        objectName: "tourneyName"
        parent: message.parent
        x: 64; y: 104; width: 732; height: 70
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.label; font.bold: true; color: Theme.goldLight
    }
    Button { objectName: "btnUnregYes"; text: "Withdraw"; width: 300 }
    Button { objectName: "btnCloseUnreg"; kind: "secondary"; text: "Keep my seat"; width: 340 }
}
