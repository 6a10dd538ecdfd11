// The loading screen: the emblem on the felt and a bar that fills as the states count up.
// States 1 to 101; the bar shows the state number as a percentage (state 0, like 1, shows it nearly
// empty), so a clip that is played and one whose state is set from a percentage look alike.
// `wide` lays it out for a landscape table (1920 by 1080) instead of the portrait screen (1080 by 1920).
// `percentName` names the percentage text; `variant`, when set, names the game under the emblem.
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
    width: wide ? 1920 : 1080
    height: wide ? 1080 : 1920
    readonly property real fraction: Math.max(0, Math.min(100, stateNo)) / 100

    Felt { lightY: root.wide ? 0.35 : 0.32 }

    Emblem {
        id: emblem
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
}
