// A message over whatever is in front: a dim cover over the whole screen and a panel in the middle
// with a round mark, the message and a row of buttons (the caller's children).
// `wide` lays it out on a landscape table (1920 by 1080) instead of the portrait lobby (1080 by 1920).
// The message is the child named `textName`; long messages wrap, and past seven lines they are cut.
import QtQuick
import Rummy.Display

Item {
    id: root
    property string text
    property bool wide: false
    property string textName: "msg_txt"
    property string glyph: "i"
    default property alias buttons: row.data
    readonly property alias message: message
    width: wide ? 1920 : 1080
    height: wide ? 1080 : 1920

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Panel {
        id: panel
        width: root.wide ? 1120 : 860
        height: row.y + row.height + 64
        anchors.centerIn: parent

        Badge {
            glyph: root.glyph
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
        }
        PlainText {
            id: message
            objectName: root.textName
            x: 64
            y: 104
            width: panel.width - 128
            height: Math.max(implicitHeight, Theme.body * 2.5)
            wrapMode: Text.Wrap
            maximumLineCount: 7
            lineHeight: 1.12
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.body
            color: Theme.text
        }
        Row {
            id: row
            spacing: 48
            anchors.horizontalCenter: parent.horizontalCenter
            y: message.y + message.height + 56
        }
    }
}
