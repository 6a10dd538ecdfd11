// The loading screen: the emblem on the felt and a bar that fills as the states count up.
// States 1 to 101; the bar shows the state number as a percentage (state 0, like 1, shows it nearly
// empty), so a clip that is played and one whose state is set from a percentage look alike.
// `wide` lays it out for a landscape table (1920 by 1080) instead of the portrait screen (1080 by 1920).
// `percentName` names the percentage text; `variant`, when set, names the game under the emblem.
// `connecting` shows, in place of the bar, a busy ring and "Connecting..." while the start-up calls wait
// for their answers: from state 2 the ring turns, a turn in 30 states; at rest (state 1, and the last
// state) neither shows. State 2 is the window's first frame at start-up: it shows the felt's ground and
// the ring alone, and the emblem and the felt's pattern come with the next state, a thirtieth of a
// second on, as drawing them too held that first frame back for longer than the rest of the start.
import QtQuick
import Rummy.Display

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 102
    property bool wide: false
    property string percentName: "loadingPercent_txt"
    property string variant
    property bool connecting: false
    readonly property bool turning: connecting && stateNo >= 2 && stateNo < stateCount - 1
    readonly property bool dressed: !connecting || stateNo !== 2
    width: wide ? 1920 : 1080
    height: wide ? 1080 : 1920
    readonly property real fraction: Math.max(0, Math.min(100, stateNo)) / 100

    Felt {
        lightY: root.wide ? 0.35 : 0.32
        pattern: root.dressed
    }

    Emblem {
        id: emblem
        visible: root.dressed
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.wide ? 120 : 430
        scale: root.wide ? 1.0 : 1.2
        transformOrigin: Item.Top
    }

    PlainText {
        visible: root.variant.length > 0
        width: root.width
        height: 60
        y: root.wide ? 676 : 1160
        text: root.variant
        font.pixelSize: Theme.label
        font.letterSpacing: 2
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
    }

    Item {
        id: progress
        visible: !root.connecting
        width: root.wide ? 960 : 780
        height: 200
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.wide ? 790 : 1300

        PlainText {
            objectName: "loading_txt"
            x: 0; y: 0
            width: parent.width - 200
            height: 60
            text: "Loading..."
            font.pixelSize: Theme.body
            color: Theme.text
        }
        PlainText {
            objectName: root.percentName
            x: parent.width - 200; y: 0
            width: 200
            height: 60
            font.pixelSize: Theme.body
            font.bold: true
            horizontalAlignment: Text.AlignRight
            color: Theme.goldLight
        }
        ProgressBar {
            y: 76
            width: parent.width
            value: root.fraction
        }
        // Four suits that light one after another while loading goes on.
        Row {
            y: 150
            spacing: 36
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: ["spade", "heart", "club", "diamond"]
                Suit {
                    suit: modelData
                    color: index === Math.floor(Math.max(0, root.stateNo) / 6) % 4 ? Theme.gold : Theme.feltLight
                    width: 40
                    height: 40
                }
            }
        }
    }
    Item {
        visible: root.turning
        width: progress.width
        height: progress.height
        anchors.horizontalCenter: parent.horizontalCenter
        y: progress.y
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 110
            thickness: 14
            phase: ((root.stateNo - 2) % 30) / 30
        }
        PlainText {
            y: 130
            width: parent.width
            height: 60
            text: "Connecting..."
            font.pixelSize: Theme.body
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
        }
    }
}
