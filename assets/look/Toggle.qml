// An on/off switch: state 1 on, state 2 off (state 0 is drawn as on). The knob's side and the word on
// the track tell the two apart as well as the colour does. Its box is at least 120 by 120.
import QtQuick
import Rummy.Display

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 3
    property var stateLabels: ({ on: 1, off: 2 })
    property bool hitChildren: false
    readonly property bool on: stateNo !== 2
    width: 180
    height: Theme.touch

    RoundRect {
        id: track
        width: 164
        height: 80
        anchors.centerIn: parent
        radius: height / 2
        color: root.on ? Theme.gold : Theme.well
        border.width: 3
        border.color: root.on ? Theme.goldLight : Theme.textMuted
    }
    PlainText {
        x: track.x + (root.on ? 18 : track.width - 18 - width)
        y: track.y
        width: 64
        height: track.height
        text: root.on ? "ON" : "OFF"
        font.pixelSize: Theme.small
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        color: root.on ? Theme.textOnGold : Theme.textMuted
    }
    RoundRect {
        width: 64
        height: 64
        radius: 32
        y: track.y + 8
        x: root.on ? track.x + track.width - width - 8 : track.x + 8
        color: root.on ? Theme.card : Theme.textMuted
        border.width: 2
        border.color: root.on ? Theme.goldDark : Theme.surfaceLow
    }
}
