// The table's chat box, 820 by 760, laid on the table at (0, 120) while open. Its panel stands right of
// the table's left column of icons, so the chat button that opened it stays in reach to close it. Named parts: the history
// `All_chat_txt` (one line a row, the newest at the foot; older rows leave at the top), the input
// `chat_txt`, the send button `SendChat` and the close button `CloseChatBox`. The state is the variant
// whose table it belongs to (1 Point, 2 Deal, 3 Pool); it names the room in the heading.
import QtQuick
import Rummy.Display
import Rummy.Look
import "parts"

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 4
    property var stateLabels: ({ point: 1, deal: 2, pool: 3 })
    property bool hitSelf: false
    width: 820
    height: 760

    Panel {
        id: box
        objectName: "chatBG"
        x: 180
        width: 640; height: parent.height
        Glyph { glyph: "chat"; x: 36; y: 34; width: 52; height: 52; color: Theme.goldLight }
        PlainText {
            x: 104; y: 26; width: 320; height: 70
            text: "Table chat"
            font.pixelSize: Theme.heading
            font.bold: true
            color: Theme.goldLight
        }
        Button {
            objectName: "CloseChatBox"
            kind: "secondary"
            text: "Close"
            fontSize: Theme.caption
            width: 170
            x: box.width - width - 28; y: 14
        }
        // The history: rows stand on the well's foot, so the newest line is always in view.
        RoundRect {
            x: 28; y: 146; width: box.width - 56; height: 430
            radius: Theme.radiusSmall
            color: Theme.well
            border.width: 2
            border.color: Theme.hairline
            clip: true
            PlainText {
                id: history
                objectName: "All_chat_txt"
                x: 20; width: parent.width - 40
                height: Math.max(implicitHeight, parent.height - 24)
                y: parent.height - 12 - height
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                verticalAlignment: Text.AlignBottom
                lineHeight: 1.08
                font.pixelSize: Theme.small
                color: Theme.text
            }
            PlainText {
                visible: history.text.length === 0
                anchors.fill: parent
                anchors.margins: 24
                text: "Messages from the table show here."
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.small
                color: Theme.textMuted
            }
        }
        // The line being written, and its send button.
        RoundRect {
            x: 28; y: 600; width: box.width - 56 - 196; height: Theme.touch
            radius: Theme.radiusSmall
            color: Theme.well
            border.width: 3
            border.color: Theme.rim
            PlainText {
                visible: input.text.length === 0
                x: 20; width: parent.width - 40; height: parent.height
                text: "Write to the table"
                font.pixelSize: Theme.caption
                color: Theme.textMuted
            }
            WellField {
                id: input
                objectName: "chat_txt"
                margin: 20
                font.pixelSize: Theme.caption
                color: Theme.text
            }
        }
        Button {
            objectName: "SendChat"
            text: "Send"
            width: 180
            x: box.width - width - 28; y: 600
        }
    }
}
