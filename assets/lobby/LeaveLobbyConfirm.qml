// Asks before logging out while tables are open: `LeaveLobbyYes_btn`, `LeaveLobbyNo_btn`.
import QtQuick
import Rummy.Look

Dialog {
    property int stateNo: 0
    glyph: "?"
    Component.onCompleted: message.text = "You still sit at open tables. Log out of them and leave?"
    Button { objectName: "LeaveLobbyYes_btn"; text: "Log out"; width: 320 }
    Button { objectName: "LeaveLobbyNo_btn"; kind: "secondary"; text: "Stay"; width: 320 }
}
