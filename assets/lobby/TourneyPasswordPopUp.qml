// Asks a tournament's password: entry `tPassTxt` (masked), message `tPassMsgTxt`, `tOK_btn`, `tCancel_Btn`.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    property string text
    property int stateNo: 0
    width: 1080
    height: 1920
    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Panel {
        x: 110; y: 600; width: 860; height: 640
        Badge { glyph: "?"; anchors.horizontalCenter: parent.horizontalCenter; y: -60 }
        PlainText { x: 64; y: 90; width: 732; height: 70; text: "This tournament is private"; font.pixelSize: Theme.heading - 6; font.bold: true; horizontalAlignment: Text.AlignHCenter; color: Theme.text }
        PlainText { x: 64; y: 164; width: 732; height: 50; text: "Enter its password to see the details."; font.pixelSize: Theme.caption; horizontalAlignment: Text.AlignHCenter; color: Theme.textMuted }
        RoundRect {
            x: 64; y: 240; width: 732; height: 120; radius: 22
            color: Theme.well; border.width: 3
            border.color: field.activeFocus ? Theme.gold : "#3d5c50"
            WellField { id: field; objectName: "tPassTxt"; margin: 32; font.pixelSize: Theme.body; color: Theme.text }
        }
        PlainText { objectName: "tPassMsgTxt"; x: 64; y: 372; width: 732; height: 56; font.pixelSize: Theme.caption; horizontalAlignment: Text.AlignHCenter; color: Theme.textError }
        Button { objectName: "tOK_btn"; x: 64; y: 460; width: 350; text: "OK" }
        Button { objectName: "tCancel_Btn"; kind: "secondary"; x: 446; y: 460; width: 350; text: "Cancel" }
    }
}
