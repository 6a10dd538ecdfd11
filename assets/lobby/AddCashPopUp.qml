// Offered when the credit does not cover an entry fee: `btnAddCash` opens the cashier, `btnAddCashClose`
// and `btnCloseAddCash` close it.
import QtQuick
import Rummy.Look

Dialog {
    property int stateNo: 0
    glyph: "!"
    Component.onCompleted: message.text = "Your balance does not cover the entry fee. Add cash to register."
    Button { objectName: "btnAddCash"; text: "Add Cash"; width: 270 }
    Button { objectName: "btnAddCashClose"; kind: "secondary"; text: "Not now"; width: 240 }
    Button { objectName: "btnCloseAddCash"; kind: "quiet"; text: "Close"; width: 150 }
}
