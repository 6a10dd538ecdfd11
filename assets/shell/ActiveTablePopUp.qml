// The switcher between the open tables: three entries `active1` to `active3`, their covers
// `activeDisble1` to `activeDisble3`, their turn glows `turnGlowMC1` to `turnGlowMC3` (1 off, 2 on) and
// the mark of the table in front, `currentTableMC` (state k marks entry k).
// The switcher's own state picks its look:
//   1 lobby: a column of three entries, 260 by 470, placed at (810, 1290) unscaled, so that it ends
//     above the lobby's bottom buttons; an entry with no
//     table shows its cover ("No table") over it, and the cover takes the tap;
//   2 table: a row of three numbered tabs, 268 by 106 in table units, placed at (80, 5) and scaled as a
//     table is (0.565 across, 1.78 down), small enough to leave the table's own buttons and facts beside
//     it in sight; an entry shows as an empty slot, and its cover shows the open table there. In this
//     look a cover only draws the table over its entry and passes taps on to the entry.
// Glows and the mark never take a tap.
import QtQuick
import QtQuick.Shapes
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 3
    property var stateLabels: ({ lobby: 1, table: 2 })
    readonly property bool wide: stateNo === 2
    width: wide ? 268 : 260
    height: wide ? 106 : 470

    // Where entry k (0 to 2) sits in each look.
    readonly property int tileW: wide ? 80 : 228
    readonly property int tileH: wide ? 80 : 120
    function tileX(k) { return wide ? 8 + k * (tileW + 6) : 16; }
    function tileY(k) { return wide ? 8 : 64 + k * (tileH + 16); }

    // A table seen from above: a felt oval in a gold rim, two cards fanned on it and four chairs.
    component TableIcon: Item {
        width: 104
        height: 60
        Repeater {
            model: [[22, -2], [66, -2], [22, 54], [66, 54]]
            RoundRect {
                x: modelData[0]; y: modelData[1]
                width: 16; height: 8
                radius: 4
                color: Theme.goldLight
            }
        }
        RoundRect {
            x: 0; y: 6
            width: parent.width; height: 48
            radius: height / 2
            color: Theme.goldDark
            RoundRect {
                anchors.fill: parent
                anchors.margins: 5
                radius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.feltLight }
                    GradientStop { position: 1.0; color: Theme.feltDark }
                }
            }
            RoundRect { x: 38; y: 12; width: 16; height: 23; radius: 3; rotation: -14; color: Theme.card }
            RoundRect { x: 50; y: 12; width: 16; height: 23; radius: 3; rotation: 14; color: Theme.card
                RoundRect { x: 5; y: 7; width: 6; height: 8; radius: 3; color: Theme.ruby }
            }
        }
    }

    // What an entry with a table looks like.
    component OpenTile: Item {
        property int number: 1
        RoundRect {
            anchors.fill: parent
            radius: root.wide ? 14 : 22
            border.width: 3
            border.color: Theme.rim
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.surfaceHigh }
                GradientStop { position: 1.0; color: Theme.surfaceLow }
            }
        }
        TableIcon {
            visible: !root.wide
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
        }
        PlainText {
            visible: !root.wide
            x: 8
            y: 72
            width: parent.width - 16
            height: 44
            text: "Table " + parent.number
            font.pixelSize: Theme.label
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
        }
        PlainText {
            visible: root.wide
            anchors.fill: parent
            text: String(parent.number)
            font.pixelSize: Theme.heading
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
        }
    }

    Panel {
        anchors.fill: parent
        radius: root.wide ? 18 : 30
    }
    PlainText {
        visible: !root.wide
        x: 20; y: 10
        width: root.width - 40
        height: 46
        text: "MY TABLES"
        font.pixelSize: Theme.small
        font.bold: true
        font.letterSpacing: 3
        horizontalAlignment: Text.AlignHCenter
        color: Theme.gold
    }

    // The entries: an open table in the lobby look, an empty slot in the table look.
    Repeater {
        model: 3
        Item {
            objectName: "active" + (index + 1)
            property string text
            property int stateNo: 0
            property bool hitChildren: false
            x: root.tileX(index)
            y: root.tileY(index)
            width: root.tileW
            height: root.tileH

            OpenTile {
                visible: !root.wide
                anchors.fill: parent
                number: index + 1
            }
            RoundRect {
                visible: root.wide
                anchors.fill: parent
                radius: 14
                color: "#66000000"
                border.width: 3
                border.color: Theme.feltLight
            }
            PlainText {
                visible: root.wide
                anchors.fill: parent
                text: String(index + 1)
                font.pixelSize: Theme.heading
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textMuted
            }
        }
    }

    // Covers: "No table" over an empty entry in the lobby look; the open table in the table look.
    Repeater {
        model: 3
        Item {
            id: cover
            objectName: "activeDisble" + (index + 1)
            property string text
            property int stateNo: 0
            x: root.tileX(index)
            y: root.tileY(index)
            width: root.wide ? 0 : root.tileW
            height: root.wide ? 0 : root.tileH

            Item {
                visible: !root.wide
                width: root.tileW
                height: root.tileH
                RoundRect {
                    anchors.fill: parent
                    radius: 22
                    color: Theme.surfaceLow
                    border.width: 3
                    border.color: "#3a5a4e"
                }
                PlainText {
                    x: 8; y: 10
                    width: parent.width - 16
                    height: 56
                    text: "\u2014"
                    font.pixelSize: Theme.heading
                    horizontalAlignment: Text.AlignHCenter
                    color: "#4d6f62"
                }
                PlainText {
                    x: 8; y: 72
                    width: parent.width - 16
                    height: 44
                    text: "No table"
                    font.pixelSize: Theme.label
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                }
            }
            OpenTile {
                property bool hitSelf: false
                visible: root.wide
                width: root.tileW
                height: root.tileH
                number: index + 1
            }
        }
    }

    // Turn glows: a gold halo round the entry and a "YOUR TURN" tag, so not colour alone.
    Repeater {
        model: 3
        Item {
            id: glow
            objectName: "turnGlowMC" + (index + 1)
            property string text
            property int stateNo: 1
            property int stateCount: 3
            property var stateLabels: ({ off: 1, on: 2 })
            property bool hitSelf: false
            readonly property bool on: stateNo === 2
            x: root.tileX(index)
            y: root.tileY(index)
            width: root.tileW
            height: root.tileH

            Repeater {
                model: 3
                RoundRect {
                    visible: glow.on
                    anchors.fill: parent
                    anchors.margins: -4 - index * (root.wide ? 2 : 5)
                    radius: (root.wide ? 18 : 26) + index * 5
                    color: "transparent"
                    border.width: 5
                    border.color: Theme.goldLight
                    opacity: 0.9 - index * 0.3
                }
            }
            RoundRect {
                visible: glow.on
                width: root.wide ? root.tileW : 170
                height: root.wide ? 24 : 40
                radius: height / 2
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.wide ? root.tileH - 12 : -18
                color: Theme.gold
                border.width: 2
                border.color: Theme.goldLight
                PlainText {
                    anchors.fill: parent
                    text: "YOUR TURN"
                    font.pixelSize: root.wide ? 15 : Theme.small - 2
                    font.bold: true
                    font.letterSpacing: root.wide ? 0 : 1
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnGold
                }
            }
        }
    }

    // The table in front: a gold pointer beside its entry (lobby) or a bar under it (table).
    Item {
        id: mark
        objectName: "currentTableMC"
        property string text
        property int stateNo: 1
        property int stateCount: 4
        property bool hitSelf: false
        readonly property int entry: Math.max(0, Math.min(2, stateNo - 1))
        x: root.tileX(entry)
        y: root.tileY(entry)
        width: root.tileW
        height: root.tileH

        Shape {
            visible: !root.wide
            x: -14; y: root.tileH / 2 - 20
            width: 24; height: 40
            antialiasing: true
            // The fill closes by itself: with OpenGL, a line back to the start left this triangle
            // undrawn.
            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillColor: Theme.goldLight
                startX: 0; startY: 0
                PathLine { x: 22; y: 20 }
                PathLine { x: 0; y: 40 }
            }
        }
        RoundRect {
            visible: root.wide
            x: 12; y: root.tileH + 6
            width: root.tileW - 24
            height: 8
            radius: 4
            color: Theme.goldLight
        }
    }
}
