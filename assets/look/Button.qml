// The one button. C++ names it, sets `text`, and sets `pressed` while a finger is down on it: the face
// then sinks onto its shadow and darkens, so a press shows by shape as well as by colour.
// Kinds: "primary" (gold), "secondary" (felt with a gold rim), "quiet" (text only, underlined) and
// "bare" (no face and no label: the caller's drawing inside sinks and dims when pressed).
// Its box is its touch area: at least 120 units high; marks placed inside are hit as part of it.
import QtQuick
import Rummy.Display

Item {
    id: root
    property string text
    property int stateNo: 0
    property bool pressed: false
    property string kind: "primary"
    property int fontSize: Theme.label
    property bool hitChildren: false
    // Extra drawings inside the face (an icon, a mark).
    default property alias content: slot.data
    readonly property alias face: face
    width: 360
    height: Theme.touch

    readonly property int sink: 6
    readonly property bool framed: kind !== "quiet" && kind !== "bare"

    RoundRect {
        id: shadow
        visible: root.framed
        x: 4
        y: root.sink + 4
        width: root.width - 8
        height: face.height
        radius: face.radius
        color: root.pressed ? "#44000000" : "#88000000"
    }
    RoundRect {
        id: face
        x: 0
        y: (root.pressed ? root.sink : 0) + 2
        width: root.width
        height: root.height - root.sink - 8
        radius: Math.min(height / 2, Theme.radius + 8)
        visible: root.framed
        border.width: 3
        border.color: root.kind === "primary" ? (root.pressed ? Theme.goldDeep : Theme.goldLight) : Theme.rim
        gradient: root.kind === "primary" ? (root.pressed ? goldDown : goldUp)
                                          : (root.pressed ? feltDown : feltUp)
    }
    // The top sheen that a lit, raised face has; it goes when pressed.
    RoundRect {
        visible: root.framed && !root.pressed
        x: face.radius * 0.6
        y: face.y + 6
        width: root.width - face.radius * 1.2
        height: 4
        radius: 2
        color: root.kind === "primary" ? "#88fff5d6" : "#40ffffff"
    }
    Item {
        id: slot
        opacity: root.kind === "bare" && root.pressed ? 0.7 : 1
        x: face.x
        y: face.y
        width: face.width
        height: face.height
    }
    PlainText {
        id: label
        visible: root.kind !== "bare"
        x: face.x + 24
        y: face.y
        width: face.width - 48
        height: face.height
        text: root.text
        font.pixelSize: root.fontSize
        font.bold: root.kind !== "quiet"
        font.underline: root.kind === "quiet"
        font.letterSpacing: root.kind === "primary" ? 2 : 0
        horizontalAlignment: Text.AlignHCenter
        color: root.kind === "primary" ? Theme.textOnGold
             : root.kind === "quiet" ? (root.pressed ? Theme.gold : Theme.goldLight) : Theme.text
    }

    Gradient {
        id: goldUp
        GradientStop { position: 0.0; color: Theme.goldLight }
        GradientStop { position: 0.45; color: Theme.gold }
        GradientStop { position: 1.0; color: Theme.goldDark }
    }
    Gradient {
        id: goldDown
        GradientStop { position: 0.0; color: Theme.goldDark }
        GradientStop { position: 1.0; color: "#c99235" }
    }
    Gradient {
        id: feltUp
        GradientStop { position: 0.0; color: Theme.feltLight }
        GradientStop { position: 1.0; color: Theme.feltDark }
    }
    Gradient {
        id: feltDown
        GradientStop { position: 0.0; color: Theme.feltEdge }
        GradientStop { position: 1.0; color: Theme.feltDark }
    }
}
