// A gold bar filling a dark well from the left; `value` runs from 0 to 1.
import QtQuick
import Rummy.Display

Item {
    id: root
    property real value: 0
    width: 720
    height: 36
    readonly property real shown: Math.max(0, Math.min(1, value))

    RoundRect {
        anchors.fill: parent
        radius: height / 2
        color: Theme.well
        border.width: 3
        border.color: Theme.goldDeep
    }
    RoundRect {
        x: 5; y: 5
        height: root.height - 10
        width: Math.max(height, (root.width - 10) * root.shown)
        visible: root.shown > 0
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldLight }
            GradientStop { position: 0.5; color: Theme.gold }
            GradientStop { position: 1.0; color: Theme.goldDark }
        }
    }
}
