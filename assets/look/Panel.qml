// A raised panel: dark surface lit from the top, a gold rim, a fine inner line and a soft shadow.
// Children are laid out by the caller inside it.
import QtQuick
import Rummy.Display

Item {
    id: root
    property int radius: Theme.radius
    property color rim: Theme.rim
    property bool raised: true

    // The shadow: two offset layers stand in for a blur, which the software renderer lacks. Only a tint
    // of what lies under it, it passes taps on.
    RoundRect {
        property bool hitSelf: false
        visible: root.raised
        x: -6; y: 10
        width: root.width + 12; height: root.height + 12
        radius: root.radius + 6
        color: "#33000000"
    }
    RoundRect {
        property bool hitSelf: false
        visible: root.raised
        x: 0; y: 8
        width: root.width; height: root.height
        radius: root.radius
        color: "#55000000"
    }
    RoundRect {
        anchors.fill: parent
        radius: root.radius
        border.color: root.rim
        border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.surfaceHigh }
            GradientStop { position: 0.35; color: Theme.surface }
            GradientStop { position: 1.0; color: Theme.surfaceLow }
        }
    }
    RoundRect {
        anchors.fill: parent
        anchors.margins: 12
        radius: Math.max(0, root.radius - 10)
        color: "transparent"
        border.color: Theme.hairline
        border.width: 2
    }
}
