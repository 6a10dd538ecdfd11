// The table's settings panel, under the settings button. Its box is the whole table (1920 by 1080,
// placed at 0, 0) and takes no taps itself; its background `bg1` does, so a tap on the panel keeps it.
// Switches, each 1 on and 2 off: `soundButton` (tapped through `sound_btn` inside it), `ChatOnOff`,
// `vibrateMC`, `AutoReloadOnOff`; and `btn_themeNew`, which opens the themes. The state is the variant
// (1 Point, 2 Deal, 3 Pool, 4 Tournament): Point has the auto-reload row, Tournament no chat row.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 5
    property var stateLabels: ({ point: 1, deal: 2, pool: 3, tournament: 4 })
    property bool hitSelf: false
    width: 1920
    height: 1080

    // A row: its words on the left, its switch (the named part) on the right.
    component Row_: Item {
        property string words
        property string hint
        width: 520
        height: 124
        PlainText {
            x: 0; y: 14; width: 320; height: 50
            text: parent.words
            font.pixelSize: Theme.label
            font.bold: true
            color: Theme.text
        }
        PlainText {
            x: 0; y: 62; width: 320; height: 40
            text: parent.hint
            font.pixelSize: 26
            color: Theme.textMuted
        }
    }
    component Switch_: Item {
        property int stateNo: 1
        property int stateCount: 3
        property var stateLabels: ({ on: 1, off: 2 })
        property bool hitChildren: false
        x: 340; y: 2
        width: 180; height: 120
        Toggle { stateNo: parent.stateNo }
    }

    Panel {
        objectName: "bg1"
        x: 1340; y: 136
        width: 560
        height: rows.height + 120
        PlainText {
            x: 40; y: 22; width: 400; height: 60
            text: "Table settings"
            font.pixelSize: Theme.heading
            font.bold: true
            color: Theme.goldLight
        }
        Column {
            id: rows
            x: 20; y: 96
            Row_ {
                words: "Sound"
                hint: "Card and turn sounds"
                Item {
                    id: sound
                    objectName: "soundButton"
                    property int stateNo: 1
                    property int stateCount: 3
                    property var stateLabels: ({ on: 1, off: 2 })
                    x: 340; y: 2
                    width: 180; height: 120
                    // The inner name holds the switch's drawing, so a tap on the switch is its own.
                    Item {
                        objectName: "sound_btn"
                        property bool hitChildren: false
                        anchors.fill: parent
                        Toggle { stateNo: sound.stateNo }
                    }
                }
            }
            Row_ {
                visible: root.stateNo !== 4
                words: "Chat"
                hint: "Messages at this table"
                Switch_ { objectName: "ChatOnOff" }
            }
            Row_ {
                words: "Vibrate"
                hint: "When your turn comes"
                Switch_ { objectName: "vibrateMC" }
            }
            Row_ {
                visible: root.stateNo === 1 || root.stateNo < 1 || root.stateNo > 4
                words: "Auto reload"
                hint: "Top up chips for each game"
                Switch_ { objectName: "AutoReloadOnOff" }
            }
            Row_ {
                words: "Table theme"
                hint: "Colours of the table"
                Button {
                    objectName: "btn_themeNew"
                    kind: "secondary"
                    text: "Choose"
                    width: 180
                    x: 340; y: 2
                }
            }
        }
    }
}
