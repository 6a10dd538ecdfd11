// The one editable text line of every asset (names, passwords, chat). C++ sets `masked` for passwords.
import QtQuick

TextInput {
    property int stateNo: 0
    property bool masked: false
    font.family: "Carlito"
    font.pixelSize: 40
    color: "white"
    clip: true
    verticalAlignment: TextInput.AlignVCenter
    echoMode: masked ? TextInput.Password : TextInput.Normal
    selectByMouse: false
}
