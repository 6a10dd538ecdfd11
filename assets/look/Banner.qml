// An administrator's announcement sliding down from the top edge, holding, then sliding back up.
// States: 1 rests (drawn fully shown); played from 2, it is in by 13, holds, and is gone at 186, the
// last state. The message clip `msgMC` draws its own background to fit the text `msgTxt`: every line
// the text wraps to, 60 units each, whatever height the field is given, so nothing needs to be drawn for
// it from outside and no message is cut short.
// `wide` lays it out across a landscape table (1920 units) instead of the portrait lobby (1080).
import QtQuick
import QtQuick.Shapes
import Rummy.Display

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 187
    property bool wide: false
    width: wide ? 1920 : 1080
    height: 360

    readonly property int inEnd: 13
    readonly property int outStart: 172
    readonly property int last: 186
    // How far the banner is in, 0 to 1, eased at both ends.
    readonly property real shown: {
        if (stateNo <= 1) return 1;
        let t = stateNo < inEnd ? (stateNo - 2) / (inEnd - 2)
              : stateNo < outStart ? 1 : (last - stateNo) / (last - outStart);
        t = Math.max(0, Math.min(1, t));
        return 1 - Math.pow(1 - t, 3);
    }
    readonly property int lineHeight: 60

    Item {
        id: msgMC
        objectName: "msgMC"
        width: root.wide ? 1400 : 1016
        height: background.height
        x: (root.width - width) / 2
        y: 28 - (1 - root.shown) * (height + 60)
        opacity: root.shown

        // Unnamed: the text's width and font, only to count the lines the text wraps to.
        PlainText {
            id: measure
            visible: false
            width: msgTxt.width
            font: msgTxt.font
            wrapMode: Text.Wrap
            text: msgTxt.text
        }

        // The shadow only tints what lies under it: taps pass on.
        RoundRect {
            property bool hitSelf: false
            x: 0; y: 10
            width: parent.width
            height: background.height
            radius: background.radius
            color: Theme.shadow
        }
        RoundRect {
            id: background
            width: parent.width
            height: msgTxt.y + root.lineHeight * Math.max(1, measure.lineCount) + 28
            radius: 24
            color: "#28282c"
            border.width: 3
            border.color: Theme.rim
        }
        // A gold band on the left holding a megaphone.
        RoundRect {
            x: 3; y: 3
            width: 128
            height: background.height - 6
            radius: 21
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.goldLight }
                GradientStop { position: 1.0; color: Theme.goldDark }
            }
        }
        Rectangle { x: 110; y: 3; width: 21; height: background.height - 6; color: Theme.goldDark }
        Shape {
            x: 22; y: (background.height - 84) / 2
            width: 88; height: 84
            antialiasing: true
            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillColor: Theme.textOnGold
                startX: 8; startY: 30
                PathLine { x: 22; y: 30 }
                PathLine { x: 56; y: 8 }
                PathLine { x: 56; y: 76 }
                PathLine { x: 22; y: 54 }
                PathLine { x: 8; y: 54 }
                PathLine { x: 8; y: 30 }
            }
            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillColor: Theme.textOnGold
                startX: 20; startY: 56
                PathLine { x: 32; y: 56 }
                PathLine { x: 38; y: 78 }
                PathLine { x: 26; y: 78 }
                PathLine { x: 20; y: 56 }
            }
            ShapePath {
                strokeColor: Theme.textOnGold
                strokeWidth: 6
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc { centerX: 58; centerY: 42; radiusX: 16; radiusY: 16; startAngle: -45; sweepAngle: 90 }
            }
            ShapePath {
                strokeColor: Theme.textOnGold
                strokeWidth: 6
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc { centerX: 58; centerY: 42; radiusX: 28; radiusY: 28; startAngle: -45; sweepAngle: 90 }
            }
        }
        PlainText {
            x: 164
            y: 20
            width: parent.width - 200
            height: 40
            text: "ANNOUNCEMENT"
            font.pixelSize: Theme.small
            font.bold: true
            font.letterSpacing: 4
            color: Theme.gold
        }
        // The message: kept the topmost child of the clip.
        PlainText {
            id: msgTxt
            objectName: "msgTxt"
            x: 164
            y: 62
            width: parent.width - 200
            height: root.lineHeight * Math.max(1, measure.lineCount)
            wrapMode: Text.Wrap
            // A line past the field's height is drawn all the same, over the background that fits it.
            elide: Text.ElideNone
            lineHeightMode: Text.FixedHeight
            lineHeight: root.lineHeight
            verticalAlignment: Text.AlignTop
            font.pixelSize: 42
            color: Theme.text
        }
    }
}
