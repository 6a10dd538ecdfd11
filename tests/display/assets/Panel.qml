// A panel with named parts: two buttons, a title, a nested part and a disabled cover.
import QtQuick
import Rummy.Display

Rectangle {
    property string text
    property int stateNo: 0
    width: 600
    height: 400
    color: "#204020"

    PlainText { objectName: "title"; x: 0; y: 0; width: 600; height: 80; text: "<b>Welcome</b>" }
    Button { objectName: "btnOk"; x: 50; y: 200; text: "OK" }
    Button { objectName: "btnCancel"; x: 350; y: 200; text: "Cancel" }
    Item {
        objectName: "inner"
        x: 300; y: 0; width: 300; height: 100
        Rectangle { objectName: "deep"; width: 10; height: 10; color: "red" }
    }
    // Drawn over btnCancel, but only a tint of it: hits pass through it.
    Rectangle { objectName: "cover"; property bool hitSelf: false; x: 350; y: 200; width: 200; height: 120; color: "#40000000" }
}
