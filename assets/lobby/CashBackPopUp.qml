// After a withdrawal is done: `tourneyName`, `btnCashBackOK`, `btnCloseCashBack`.
import QtQuick
import Rummy.Display
import Rummy.Look

Dialog {
    property int stateNo: 0
    glyph: "i"
    Component.onCompleted: message.text = "You have withdrawn. Your entry fee goes back to your balance."
    PlainText {
        objectName: "tourneyName"
        parent: message.parent
        x: 64; y: message.y + message.height + 4; width: 732; height: 60
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.label; font.bold: true; color: Theme.goldLight
    }
    Item { width: 1; height: 60 }
    Button { objectName: "btnCashBackOK"; text: "OK"; width: 300 }
    Button { objectName: "btnCloseCashBack"; kind: "secondary"; text: "Close"; width: 300 }
}
