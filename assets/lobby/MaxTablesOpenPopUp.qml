// The lobby's one-button notice: `msg_txt` and `btnCloseMaxTables`.
import QtQuick
import Rummy.Look

Dialog {
    property int stateNo: 0
    textName: "msg_txt"
    glyph: "!"
    Button { objectName: "btnCloseMaxTables"; text: "OK"; width: 360 }
}
