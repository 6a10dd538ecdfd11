// One seat, 346 by 140, its origin at the avatar's centre and the name plate to its right.
// Named parts (n is `seatNo`): `pln_txt` (name), `pln_amt` (chips or "Dropped"), `pln_status`,
// `statusMc` (the dropped mark), `waitingAnim` (three dots that wave while it plays; state 1 is still
// and empty), `AvtarContainer` (the player's picture, 80 by 80, square, drawn round), `Disconnected_mc`
// (1 connected, 2 a plug mark over the avatar), `away_txt` (shown on the avatar while it has text) and
// `openFor` (what an open seat shows: 1 a free seat, 2 the player whose record left the seat open).
// States: 1 hidden, 2 reserved for a buy-in, 3 a seated player, 4 a player in the hand,
// 5 waiting or dropped (dimmed), 6 drawn as 4, 7 an open seat, 8 short of chips.
// The texts and marks stay as they were last written in every state; a free seat draws none of them,
// so a seat let go never shows its last player.
import QtQuick
import QtQuick.Shapes
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property int seatNo: 1
    property int stateNo: 1
    property int stateCount: 9
    // The seat is tapped as one piece (a free seat is asked for by a tap anywhere on it).
    property bool hitChildren: false
    readonly property real originX: 66
    readonly property real originY: 70
    width: 346
    height: 140
    // The plate ends short of the box, so that the seat at the table's right edge shows all of it.
    readonly property real plateW: 222
    // Across the puck's face, which ends under its rim: beyond the corners of the square picture.
    readonly property real puckFace: 116

    readonly property bool taken: stateNo >= 2 && stateNo <= 8 && stateNo !== 7
    readonly property bool open: stateNo === 7
    readonly property bool free: open && openFor.stateNo === 1
    // The seat shows a player's plate and texts: a seat taken, or open for a player it still lists.
    readonly property bool showsPlayer: taken || (open && !free)
    readonly property color rimColour: stateNo === 8 || stateNo === 2 ? Theme.ember
                                     : stateNo === 5 ? "#6f857b" : "#d9e4de"

    Item {
        id: openFor
        objectName: "openFor"
        property int stateNo: 1
        property int stateCount: 3
        property bool hitSelf: false
        anchors.fill: parent
    }

    // --- an occupied seat: avatar puck and plate ---
    Item {
        anchors.fill: parent
        visible: root.showsPlayer

        RoundRect {
            id: plate
            x: root.originX + 44
            y: root.originY - 50
            width: root.plateW
            height: 100
            radius: 22
            border.width: 3
            border.color: root.rimColour
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.surfaceHigh }
                GradientStop { position: 1.0; color: Theme.surfaceLow }
            }
        }
        // A tag on the plate's top edge says in words what the rim's colour marks.
        RoundRect {
            visible: root.stateNo === 2 || root.stateNo === 8
            x: plate.x + plate.width - width - 14
            y: plate.y - 14
            width: tag.implicitWidth + 20
            height: 28
            radius: 14
            color: Theme.ember
            PlainText {
                id: tag
                anchors.centerIn: parent
                text: root.stateNo === 2 ? "RESERVED" : "LOW CHIPS"
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideNone
                color: Theme.textOnGold
            }
        }
        // The puck's face, up to under its rim, which is drawn over the picture's cover.
        RoundRect {
            visible: root.taken
            x: root.originX - root.puckFace / 2
            y: root.originY - root.puckFace / 2
            width: root.puckFace
            height: root.puckFace
            radius: root.puckFace / 2
            color: Theme.surface
        }
        // The stand-in face shown until a picture arrives.
        Item {
            visible: root.taken
            x: root.originX - 40
            y: root.originY - 40
            width: 80
            height: 80
            clip: true
            RoundRect { anchors.fill: parent; radius: 40; color: "#2f4d42" }
            RoundRect { x: 26; y: 12; width: 28; height: 28; radius: 14; color: "#9fb8ad" }
            RoundRect { x: 13; y: 44; width: 54; height: 50; radius: 25; color: "#9fb8ad" }
        }
    }

    // The picture holder stays in the tree in every state; it is drawn only while the seat is taken.
    Item {
        x: root.originX - 40
        y: root.originY - 40
        width: 80
        height: 80
        visible: root.taken
        Item {
            objectName: "AvtarContainer"
            property bool hitSelf: false
            width: 80
            height: 80
        }
        // Rounds the square picture: a band of the puck's colour from the picture's circle out past its
        // corners covers them. (A Shape with a hole would do, but a GPU now and then leaves it out of a
        // frame, and the square's corners would flicker.)
        RoundRect {
            x: 40 - root.puckFace / 2
            y: 40 - root.puckFace / 2
            width: root.puckFace
            height: root.puckFace
            radius: root.puckFace / 2
            color: "transparent"
            border.width: (root.puckFace - 80) / 2
            border.color: Theme.surface
        }
        // The puck's rim.
        RoundRect {
            x: -20
            y: -20
            width: 120
            height: 120
            radius: 60
            color: "transparent"
            border.width: 4
            border.color: root.rimColour
        }
    }

    RoundRect {
        visible: root.taken
        x: root.originX - 42; y: root.originY - 42
        width: 84; height: 84
        radius: 42
        color: "transparent"
        border.width: 2
        border.color: Theme.goldDark
    }

    // --- a free seat ---
    Item {
        anchors.fill: parent
        visible: root.open
        RoundRect {
            visible: root.free
            x: root.originX + 44
            y: root.originY - 40
            width: root.plateW
            height: 80
            radius: 40
            color: "#99071310"
            border.width: 2
            border.color: Theme.goldLight
        }
        RoundRect {
            x: root.originX - 56
            y: root.originY - 56
            width: 112
            height: 112
            radius: 56
            color: "#66071310"
            border.width: 4
            border.color: Theme.goldLight
            Glyph {
                glyph: "plus"
                color: Theme.goldLight
                width: 44; height: 44
                anchors.centerIn: parent
            }
        }
        PlainText {
            x: root.originX + 70
            y: root.originY - 40
            width: root.plateW - 26
            height: 80
            visible: root.free
            text: "Free seat"
            font.pixelSize: 32
            font.bold: true
            color: Theme.goldLight
        }
    }

    // --- the texts: in the tree in every state, drawn while the seat shows a plate ---
    Item {
        anchors.fill: parent
        visible: root.showsPlayer
        PlainText {
            id: nameText
            objectName: "pl" + root.seatNo + "_txt"
            x: root.originX + 70
            y: root.originY - 46
            width: root.plateW - 38
            height: 36
            font.pixelSize: 32
            font.bold: true
            color: Theme.text
        }
        PlainText {
            objectName: "pl" + root.seatNo + "_amt"
            x: root.originX + 70
            y: root.originY - 12
            width: root.plateW - 38
            height: 32
            font.pixelSize: 30
            font.bold: true
            color: root.stateNo === 8 ? Theme.textError : Theme.goldLight
        }
        PlainText {
            objectName: "pl" + root.seatNo + "_status"
            x: root.originX + 70
            y: root.originY + 18
            // The whole plate's breadth, but for the waiting dots' room while they show.
            width: root.plateW - (waitingAnim.stateNo > 1 ? 76 : 38)
            height: 28
            font.pixelSize: Theme.small
            color: Theme.textMuted
        }
        Item {
            id: waitingAnim
            objectName: "waitingAnim"
            property int stateNo: 1
            property int stateCount: 32
            property bool loops: true
            property bool hitSelf: false
            x: root.originX + root.plateW - 12
            y: root.originY + 18
            width: 48
            height: 28
            Repeater {
                model: 3
                RoundRect {
                    readonly property real phase: (waitingAnim.stateNo + 32 - index * 5) % 32 / 32
                    visible: waitingAnim.stateNo !== 1
                    x: index * 16
                    y: 10 - 6 * Math.sin(phase * 2 * Math.PI)
                    width: 12; height: 12; radius: 6
                    color: Theme.goldLight
                    opacity: 0.45 + 0.55 * Math.max(0, Math.sin(phase * 2 * Math.PI))
                }
            }
        }
    }

    // A waiting or dropped player's seat is veiled, so it reads as out of the game.
    Item {
        anchors.fill: parent
        visible: root.stateNo === 5
        RoundRect {
            x: root.originX + 44; y: root.originY - 50
            width: root.plateW; height: 100
            radius: 22
            color: "#73000000"
        }
        RoundRect {
            x: root.originX - 60; y: root.originY - 60
            width: 120; height: 120
            radius: 60
            color: "#73000000"
        }
    }

    // --- the player's marks, which a free seat does not draw ---
    Item {
        anchors.fill: parent
        visible: !root.free

        // A dropped player: a down arrow in a disc on the avatar's lower left.
        RoundRect {
            objectName: "statusMc"
            property bool hitSelf: false
            visible: false
            x: root.originX - 66
            y: root.originY + 22
            width: 44
            height: 44
            radius: 22
            color: Theme.ember
            border.color: Theme.card
            border.width: 3
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeWidth: -1
                    strokeColor: "transparent"
                    fillColor: Theme.textOnGold
                    PathSvg { path: "M17 10 L27 10 L27 22 L33 22 L22 34 L11 22 L17 22 Z" }
                }
            }
        }

        Item {
            objectName: "Disconnected_mc"
            property int stateNo: 1
            property int stateCount: 3
            property bool hitSelf: false
            x: root.originX - 60
            y: root.originY - 60
            width: 120
            height: 120
            RoundRect {
                visible: parent.stateNo === 2
                anchors.fill: parent
                radius: 60
                color: "#b3071310"
                Glyph {
                    glyph: "plug"
                    color: Theme.textError
                    width: 46; height: 46
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 24
                }
                PlainText {
                    y: 72; width: parent.width; height: 24
                    text: "OFFLINE"
                    font.pixelSize: 20
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textError
                }
            }
        }

        RoundRect {
            visible: away.text.length > 0
            x: root.originX - 50
            y: root.originY + 22
            width: 100
            height: 34
            radius: 17
            color: Theme.ember
            PlainText {
                id: away
                objectName: "away_txt"
                anchors.fill: parent
                font.pixelSize: 24
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnGold
            }
        }
    }
}
