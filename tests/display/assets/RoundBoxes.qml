// Round boxes of each kind, each drawn twice side by side: as Rectangle on the left and as RoundRect
// on the right. State 1 changes a gradient's first colour.
import QtQuick
import Rummy.Display

Item {
    id: root
    property string text
    property int stateNo: 0
    property int stateCount: 2
    readonly property var kinds: [
        { w: 400, h: 100, r: 24, fill: "#3060c0", bw: 0, rim: "black", grad: false, across: false },
        { w: 400, h: 100, r: 30, fill: "#3060c0", bw: 4, rim: "#f0c040", grad: false, across: false },
        { w: 400, h: 100, r: 30, fill: "#803060c0", bw: 6, rim: "#f0c040", grad: false, across: false },
        { w: 400, h: 100, r: 50, fill: "transparent", bw: 3, rim: "white", grad: false, across: false },
        { w: 400, h: 120, r: 40, fill: "white", bw: 3, rim: "#202020", grad: true, across: false },
        { w: 400, h: 100, r: 20, fill: "white", bw: 0, rim: "black", grad: true, across: true },
        { w: 160, h: 160, r: 80, fill: "#c03030", bw: 5, rim: "white", grad: false, across: false },
        { w: 400, h: 100, r: 500, fill: "#30c060", bw: 2, rim: "white", grad: false, across: false }
    ]
    width: 1080
    height: 1600

    Repeater {
        model: root.kinds
        Item {
            id: pair
            required property var modelData
            required property int index
            y: 20 + index * 180
            Gradient {
                id: shade
                orientation: pair.modelData.across ? Gradient.Horizontal : Gradient.Vertical
                GradientStop { position: 0.0; color: root.stateNo === 0 ? "#ff2020" : "#2020ff" }
                GradientStop { position: 1.0; color: "#20c040" }
            }
            Rectangle {
                x: 40; width: pair.modelData.w; height: pair.modelData.h
                radius: pair.modelData.r
                color: pair.modelData.fill
                border.width: pair.modelData.bw
                border.color: pair.modelData.rim
                gradient: pair.modelData.grad ? shade : null
            }
            RoundRect {
                x: 560; width: pair.modelData.w; height: pair.modelData.h
                radius: pair.modelData.r
                color: pair.modelData.fill
                border.width: pair.modelData.bw
                border.color: pair.modelData.rim
                gradient: pair.modelData.grad ? shade : null
            }
        }
    }
}
