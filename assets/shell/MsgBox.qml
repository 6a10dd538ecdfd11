// The one-button message box: `msg_txt` (the message) and `ok_btn`.
// Layout by state: 1 the portrait lobby (1080 by 1920, placed at 0, 0 unscaled); 2 a landscape table
// (1920 by 1080, placed at 0, 0 and scaled as a table is, 0.565 across and 1.78 down).
import QtQuick
import Rummy.Look

Dialog {
    property int stateNo: 1
    property int stateCount: 3
    property var stateLabels: ({ lobby: 1, table: 2 })
    wide: stateNo === 2
    textName: "msg_txt"
    glyph: "i"

    Button {
        objectName: "ok_btn"
        text: "OK"
        width: 360
    }
}
