// The one text box of every asset: plain text (never markup), Carlito, cut short inside its box.
import QtQuick

Text {
    property int stateNo: 0
    textFormat: Text.PlainText
    font.family: "Carlito"
    font.pixelSize: 40
    color: "white"
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
