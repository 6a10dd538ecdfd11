// The score board of Deal and Tournament tables: a row per deal, a column per player, totals below.
// Its box is the whole table (1920 by 1080, placed at 0, 0); a dim cover behind the board. Texts hold
// one value per line and the lines of every column stand level: `Deal_txt` (the row captions),
// `Plynm1_txt`..`Plynm6_txt` (names), `Plychip1_txt`..`Plychip6_txt` (start chips, then a line per
// deal), `PlyTotal1_txt`..`PlyTotal6_txt`; the close button `Close_btn`. Twelve lines show at once,
// 44 apart: the captions and chip columns stand in `scoreLines`, which the table moves up and down
// inside the clipped `scoreView` (its top at 0) when there are more.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 0
    width: 1920
    height: 1080

    readonly property int line: 44
    readonly property int rowsShown: 12

    component Lines: PlainText {
        height: root.line * Math.max(root.rowsShown, lineCount)
        verticalAlignment: Text.AlignTop
        lineHeightMode: Text.FixedHeight
        lineHeight: root.line
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
        font.pixelSize: 32
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
    }

    Rectangle {
        anchors.fill: parent
        color: "#8c000000"
    }
    // Under the active-tables switcher, which stays over the table's top left corner.
    Panel {
        id: panel
        x: 210; y: 120
        width: 1500; height: 880
        PlainText {
            x: 50; y: 26; width: 900; height: 70
            text: "Score board"
            font.pixelSize: Theme.title
            font.bold: true
            color: Theme.goldLight
        }
        Button {
            objectName: "Close_btn"
            kind: "secondary"
            text: "Close"
            width: 220
            x: panel.width - width - 40; y: 24
        }
        // Column heads.
        RoundRect {
            x: 40; y: 140; width: panel.width - 80; height: 64
            radius: 16
            color: "#33e9b44c"
        }
        PlainText {
            x: 50; y: 140; width: 220; height: 64
            text: "Deal"
            font.pixelSize: 32
            font.bold: true
            color: Theme.goldLight
        }
        // The lines that scroll: the captions, the shading and the chip columns.
        Item {
            objectName: "scoreView"
            x: 40; y: 220
            width: panel.width - 80; height: root.line * root.rowsShown
            clip: true
            // The well the lines lie in: a finger drags them from anywhere on it, between lines too.
            Rectangle {
                anchors.fill: parent
                color: "#1a000000"
            }
            Item {
                id: scoreLines
                objectName: "scoreLines"
                property bool hitSelf: false
                width: parent.width; height: dealLines.height
                // Every other line is shaded so that a row reads across.
                Repeater {
                    model: Math.ceil(dealLines.height / root.line / 2)
                    Rectangle {
                        y: (index * 2 + 1) * root.line
                        width: scoreLines.width; height: root.line
                        color: "#0fffffff"
                    }
                }
                Lines {
                    id: dealLines
                    objectName: "Deal_txt"
                    x: 10; width: 220
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textMuted
                }
                Repeater {
                    model: 6
                    Lines {
                        objectName: "Plychip" + (index + 1) + "_txt"
                        x: 250 + index * 195; width: 185
                    }
                }
            }
        }
        Repeater {
            model: 6
            Item {
                x: 290 + index * 195; y: 140
                width: 185; height: 780
                PlainText {
                    objectName: "Plynm" + (index + 1) + "_txt"
                    width: parent.width; height: 64
                    font.pixelSize: 30
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.goldLight
                }
                Rectangle {
                    y: 80 + root.line * root.rowsShown + 12; width: parent.width; height: 3
                    color: Theme.rim
                }
                PlainText {
                    objectName: "PlyTotal" + (index + 1) + "_txt"
                    y: 80 + root.line * root.rowsShown + 20; width: parent.width; height: 60
                    font.pixelSize: 36
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                }
            }
        }
        PlainText {
            x: 50; y: 140 + 80 + root.line * root.rowsShown + 20; width: 220; height: 60
            text: "Total"
            font.pixelSize: 36
            font.bold: true
            color: Theme.goldLight
        }
    }
}
