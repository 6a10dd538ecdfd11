// The Point table's credit dialog, which serves the buy-in of a reserved seat and every reload. Its box is
// the whole table (1920 by 1080, placed at 0, 0) under a dim cover `creditCover`, which takes the taps
// meant for the table beneath: while it is open only the dialog answers.
// Texts: `min_lmt`, `max_lmt` (the table's limits), `my_amt` (the main balance), `min_ald` and `max_ald`
// (the limits again, on their choices), `credit_sec` (seconds left) with its label `seatInTimerTxt`, and
// `credit_msg` (why an amount was refused; empty shows nothing). The amount field `my_lmt` is a
// TextField for digits. Choices, each 1 not chosen and 2 chosen: `minAllowed`, `maxAllowed`,
// `otherAmount`, each hit as one piece. Buttons: `creditOK`, `creditCancel`.
import QtQuick
import Rummy.Display
import Rummy.Look
import "parts"

Item {
    id: root
    property string text
    property int stateNo: 1
    property bool hitSelf: false
    width: 1920
    height: 1080

    // One of the three limits across the top: its caption and its amount (the named part).
    component Fact_: Item {
        property string caption
        property alias name: amount.objectName
        width: 300
        height: 110
        PlainText {
            width: parent.width; height: 40
            text: parent.caption
            font.pixelSize: Theme.small
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
        }
        PlainText {
            id: amount
            y: 44; width: parent.width; height: 60
            font.pixelSize: Theme.body
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
        }
    }
    // A choice: a round mark, filled when chosen, and its words; the whole row takes the tap.
    component Choice_: Item {
        id: choice
        property string words
        property int stateNo: 1
        property int stateCount: 3
        property var stateLabels: ({ off: 1, on: 2 })
        property bool hitChildren: false
        readonly property bool on: stateNo === 2
        default property alias extra: more.data
        width: 920
        height: Theme.touch
        RoundRect {
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: choice.on ? "#2ee9b44c" : "transparent"
            border.width: 2
            border.color: choice.on ? Theme.gold : Theme.hairline
        }
        RoundRect {
            x: 24; anchors.verticalCenter: parent.verticalCenter
            width: 56; height: 56; radius: 28
            color: Theme.well
            border.width: 4
            border.color: choice.on ? Theme.goldLight : Theme.textMuted
            RoundRect {
                visible: choice.on
                anchors.centerIn: parent
                width: 28; height: 28; radius: 14
                color: Theme.gold
            }
        }
        PlainText {
            x: 104; width: 300; height: parent.height
            text: choice.words
            font.pixelSize: Theme.label
            font.bold: choice.on
            color: Theme.text
        }
        Item {
            id: more
            x: 420; width: parent.width - 440; height: parent.height
        }
    }

    Rectangle {
        objectName: "creditCover"
        anchors.fill: parent
        color: Theme.scrim
    }

    Panel {
        id: panel
        objectName: "creditBG"
        width: 1040
        height: 880
        x: (root.width - width) / 2
        y: (root.height - height) / 2

        Badge {
            glyph: "+"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
        }
        PlainText {
            x: 60; y: 60; width: panel.width - 120; height: 70
            text: "Chips for this table"
            font.pixelSize: Theme.heading
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldLight
        }
        Row {
            x: 60; y: 146
            spacing: 20
            Fact_ { caption: "Table minimum"; name: "min_lmt" }
            Fact_ { caption: "Table maximum"; name: "max_lmt" }
            Fact_ { caption: "Your main balance"; name: "my_amt" }
        }
        Column {
            x: 60; y: 280
            spacing: 16
            Choice_ {
                objectName: "minAllowed"
                words: "Minimum"
                PlainText {
                    objectName: "min_ald"
                    anchors.fill: parent
                    font.pixelSize: Theme.label
                    horizontalAlignment: Text.AlignRight
                    color: Theme.goldLight
                }
            }
            Choice_ {
                objectName: "maxAllowed"
                words: "Maximum"
                PlainText {
                    objectName: "max_ald"
                    anchors.fill: parent
                    font.pixelSize: Theme.label
                    horizontalAlignment: Text.AlignRight
                    color: Theme.goldLight
                }
            }
            Choice_ {
                objectName: "otherAmount"
                words: "Other amount"
            }
        }
        // The amount field stands over the last choice's row, so a press goes to the field itself.
        RoundRect {
            x: 60 + 520; y: 280 + 2 * (Theme.touch + 16) + 12
            width: 920 - 540; height: Theme.touch - 24
            radius: 18
            color: Theme.well
            border.width: 3
            border.color: field.activeFocus ? Theme.gold : "#3d5c50"
            WellField {
                id: field
                objectName: "my_lmt"
                margin: 24
                horizontalAlignment: TextInput.AlignRight
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                font.pixelSize: Theme.label
                color: Theme.text
            }
        }
        Item {
            x: 60; y: 672; width: panel.width - 120; height: 76
            Glyph {
                visible: msg.text !== ""
                glyph: "cross"
                width: 36; height: 36
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.textError
            }
            PlainText {
                id: msg
                objectName: "credit_msg"
                x: 52; width: parent.width - 52; height: parent.height
                wrapMode: Text.Wrap
                maximumLineCount: 2
                font.pixelSize: Theme.small
                color: Theme.textError
            }
        }
        PlainText {
            objectName: "seatInTimerTxt"
            x: 60; y: 774; width: 240; height: 60
            text: "Seconds left"
            font.pixelSize: Theme.caption
            color: Theme.textMuted
        }
        PlainText {
            objectName: "credit_sec"
            x: 300; y: 774; width: 100; height: 60
            font.pixelSize: Theme.body
            font.bold: true
            color: Theme.goldLight
        }
        Button {
            objectName: "creditCancel"
            kind: "secondary"
            text: "Cancel"
            width: 260
            x: panel.width - 60 - 260 - 24 - 260; y: 750
        }
        Button {
            objectName: "creditOK"
            text: "OK"
            width: 260
            x: panel.width - 60 - 260; y: 750
        }
    }
}
