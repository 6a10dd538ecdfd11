// One line of a tournament details tab. States by tab: 1 Details (name - value), 2 Structure,
// 3 Players, 4 Prizes; texts `f1` .. `f4`. Details and Players lines are 115 high, the others 100.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 5
    property bool hitSelf: false
    property bool hitChildren: false
    width: 1080
    height: stateNo === 1 || stateNo === 3 ? 115 : 100
    readonly property var cols: ({
        1: [[60, 440], [560, 480], [0, 0], [0, 0]],
        2: [[60, 180], [260, 170], [440, 300], [758, 300]],
        3: [[60, 200], [280, 390], [690, 350], [0, 0]],
        4: [[60, 170], [250, 220], [478, 300], [802, 260]]
    })[Math.max(1, Math.min(4, stateNo))]

    Rectangle { x: 40; y: parent.height - 2; width: parent.width - 80; height: 2; color: "#1effffff" }
    PlainText { objectName: "f1"; x: root.cols[0][0]; y: 15; width: root.cols[0][1]; height: 80; font.pixelSize: 38; color: root.stateNo === 1 ? Theme.textMuted : "#eaeaea" }
    PlainText { visible: root.stateNo === 1; x: 520; y: 15; width: 20; height: 80; text: "-"; font.pixelSize: 38; color: Theme.gold }
    PlainText { objectName: "f2"; x: root.cols[1][0]; y: 15; width: root.cols[1][1]; height: 80; font.pixelSize: 38; color: "#eaeaea" }
    PlainText { objectName: "f3"; visible: root.cols[2][1] > 0; x: root.cols[2][0]; y: 15; width: Math.max(1, root.cols[2][1]); height: 80; font.pixelSize: 38; color: "#eaeaea" }
    PlainText { objectName: "f4"; visible: root.cols[3][1] > 0; x: root.cols[3][0]; y: 15; width: Math.max(1, root.cols[3][1]); height: 80; font.pixelSize: 38; color: "#eaeaea" }
}
