// One table of the table list, 1080 by 150. States: 1 even row, 2 odd row, 3 pressed.
// Texts `col1` .. `col4` are drawn white for C++ to tint with the row's colour; `playing`, `seating`.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 4
    property bool hitChildren: false
    width: 1080
    height: 150

    Rectangle {
        anchors.fill: parent
        color: root.stateNo === 3 ? "#3a4a42" : root.stateNo === 2 ? "#0b1a15" : "#132720"
    }
    // The pressed row sinks: a shadow along its top and a gold edge at its side.
    Rectangle { visible: root.stateNo === 3; width: parent.width; height: 10; color: "#66000000" }
    Rectangle { visible: root.stateNo === 3; width: 8; height: parent.height; color: Theme.gold }
    Rectangle { y: parent.height - 2; width: parent.width; height: 2; color: "#1effffff" }

    PlainText { objectName: "col1"; x: 40; y: 22; width: 300; height: 60; font.pixelSize: Theme.body; font.bold: true }
    PlainText { objectName: "playing"; x: 40; y: 86; width: 300; height: 44; font.pixelSize: Theme.caption; color: Theme.textMuted }
    PlainText { objectName: "col2"; x: 360; y: 45; width: 290; height: 60; font.pixelSize: Theme.body }
    PlainText { objectName: "col3"; x: 660; y: 45; width: 180; height: 60; font.pixelSize: Theme.body }
    PlainText { objectName: "col4"; x: 850; y: 22; width: 200; height: 60; font.pixelSize: Theme.body; font.bold: true }
    PlainText { objectName: "seating"; x: 850; y: 86; width: 200; height: 44; font.pixelSize: Theme.caption; color: Theme.textMuted }
}
