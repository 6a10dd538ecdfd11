// After a withdrawal is done: `tourneyName`, `btnCashBackOK`, `btnCloseCashBack`.
import QtQuick
import Rummy.Display
import Rummy.Look

Dialog {
    property int stateNo: 0
    glyph: "i"
    // The tournament's name heads the panel, the message stands beneath it.
    Component.onCompleted: {
        message.text = "You have withdrawn. Your entry fee goes back to your balance.";
        message.y = 190;
    }
    PlainText {
        objectName: "tourneyName"
        parent: message.parent
        x: 64; y: 104; width: 732; height: 70
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.label; font.bold: true; color: Theme.goldLight
    }
    Button { objectName: "btnCashBackOK"; text: "OK"; width: 300 }
    Button { objectName: "btnCloseCashBack"; kind: "secondary"; text: "Close"; width: 300 }
}
