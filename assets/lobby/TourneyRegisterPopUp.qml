// Registration. States: 1 paid (the cash choice `TCash`, `TCashText`, `AvailableCash`, tap area
// `TRealCash`; the ticket choice `TTicket`, `TTicketText`, `AvailableTicket`, tap area `TTicketPoints`;
// marks 1 off, 2 on), 2 free. Texts `tourneyName`, `tourneyEntryFee`; buttons `TRegisterYes`,
// `TRegisterNo`, `btnCloseTRegister`; the answer `tourneyRegAnim` (1 rests, played from 2 it shows
// `tourneyRegMsg` until state 25).
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 3
    property var stateLabels: ({ paid: 1, free: 2 })
    readonly property bool paid: stateNo !== 2
    width: 1080
    height: 1920

    component Choice: Button {
        id: c
        property string markName
        property string captionName
        property string creditName
        property string caption
        kind: "bare"
        width: 732; height: 130
        RoundRect { anchors.fill: parent; anchors.bottomMargin: 8; radius: 22; color: Theme.well; border.width: 2; border.color: "#3d5c50" }
        CheckMark { objectName: c.markName; x: 24; y: 30 }
        PlainText { objectName: c.captionName; x: 110; y: 8; width: 600; height: 56; text: c.caption; font.pixelSize: Theme.label; font.bold: true; color: Theme.text }
        PlainText { objectName: c.creditName; x: 110; y: 64; width: 600; height: 50; font.pixelSize: Theme.caption; color: Theme.textMuted }
    }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Panel {
        x: 110; y: 520; width: 860; height: 880
        Badge { glyph: "i"; anchors.horizontalCenter: parent.horizontalCenter; y: -60 }
        Button { objectName: "btnCloseTRegister"; kind: "quiet"; x: 690; y: 20; width: 150; text: "Close"; fontSize: Theme.caption }
        PlainText { x: 64; y: 80; width: 732; height: 50; text: "Register for"; font.pixelSize: Theme.caption; horizontalAlignment: Text.AlignHCenter; color: Theme.textMuted }
        PlainText { objectName: "tourneyName"; x: 64; y: 130; width: 732; height: 70; font.pixelSize: Theme.heading - 6; font.bold: true; horizontalAlignment: Text.AlignHCenter; color: Theme.text }
        PlainText { objectName: "tourneyEntryFee"; x: 64; y: 204; width: 732; height: 60; font.pixelSize: Theme.label; font.bold: true; horizontalAlignment: Text.AlignHCenter; color: Theme.goldLight }
        Item {
            visible: root.paid
            x: 64; y: 290; width: 732; height: 280
            // A single choice offered stands in the middle, not in the place of a hidden one.
            Choice { id: cashChoice; objectName: "TRealCash"; markName: "TCash"; captionName: "TCashText"; creditName: "AvailableCash"; caption: "Pay from cash"; y: ticketChoice.visible ? 0 : 70 }
            Choice { id: ticketChoice; objectName: "TTicketPoints"; markName: "TTicket"; captionName: "TTicketText"; creditName: "AvailableTicket"; caption: "Pay with tickets"; y: cashChoice.visible ? 140 : 70 }
        }
        PlainText { visible: !root.paid; x: 64; y: 330; width: 732; height: 120; wrapMode: Text.Wrap; text: "This tournament is free to enter."; font.pixelSize: Theme.label; horizontalAlignment: Text.AlignHCenter; color: Theme.text }
        Item {
            id: anim
            objectName: "tourneyRegAnim"
            property string text
            property int stateNo: 1
            property int stateCount: 26
            property var stateLabels: ({ rest: 1, play: 2 })
            property var stopStates: [25]
            property bool hitSelf: false
            property bool hitChildren: false
            x: 64; y: 590; width: 732; height: 90
            RoundRect { visible: anim.stateNo >= 2; anchors.fill: parent; radius: 45; color: "#28282c"; border.width: 3; border.color: Theme.textGood }
            PlainText { objectName: "tourneyRegMsg"; x: 30; width: parent.width - 60; height: parent.height; font.pixelSize: Theme.caption; horizontalAlignment: Text.AlignHCenter; color: Theme.textGood }
        }
        Button { objectName: "TRegisterYes"; x: 64; y: 700; width: 350; text: "Register" }
        Button { objectName: "TRegisterNo"; kind: "secondary"; x: 446; y: 700; width: 350; text: "Cancel" }
    }
}
