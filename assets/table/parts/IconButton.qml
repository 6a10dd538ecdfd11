// A round icon control with its word underneath, 120 by 120: the disc sinks and darkens while pressed.
// `glyph` names the drawing (see Glyph). `off` crosses the icon out, for a switch that is off.
import QtQuick
import Rummy.Display
import Rummy.Look

Button {
    id: root
    property string glyph: "info"
    property string caption
    property bool off: false
    property bool lit: false
    kind: "bare"
    width: 120
    height: 120

    RoundRect {
        id: disc
        x: (root.width - width) / 2
        y: root.pressed ? 8 : 2
        width: 84
        height: 84
        radius: 42
        border.width: 3
        border.color: root.lit ? Theme.goldLight : Theme.rim
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.pressed ? Theme.feltEdge : (root.lit ? Theme.gold : Theme.surfaceHigh) }
            GradientStop { position: 1.0; color: root.pressed ? Theme.surfaceLow : (root.lit ? Theme.goldDark : Theme.surfaceLow) }
        }
        Glyph {
            glyph: root.glyph
            color: root.lit ? Theme.textOnGold : (root.off ? Theme.textMuted : Theme.goldLight)
            width: 46; height: 46
            anchors.centerIn: parent
        }
        RoundRect {
            visible: root.off
            width: 6; height: 64
            anchors.centerIn: parent
            rotation: 45
            radius: 3
            color: Theme.textError
        }
    }
    PlainText {
        x: -10
        y: 88
        width: root.width + 20
        height: 34
        text: root.caption
        // A little under the small size: the widest captions of neighbouring icons keep a gap.
        font.pixelSize: Theme.small - 2
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        style: Text.Outline
        styleColor: "#80000000"
    }
}
