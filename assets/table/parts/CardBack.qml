// The back of every card: deep wine red inside a white border, a fine gold lattice and a medallion
// holding the four suits.
import QtQuick
import QtQuick.Shapes
import Rummy.Look
import Rummy.Display

Item {
    id: root
    width: 170
    height: 240

    RoundRect {
        anchors.fill: parent
        radius: 14
        color: Theme.card
        border.color: Theme.cardEdge
        border.width: 2
    }
    RoundRect {
        id: field
        anchors.fill: parent
        anchors.margins: 10
        radius: 8
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#8c2335" }
            GradientStop { position: 1.0; color: "#4e1020" }
        }
    }
    // Diagonal lattice: thin bars turned 35 degrees each way. Each way is a repeating stripe of one
    // gradient over the field, not a path of bars: a software renderer fills a rectangle with a
    // gradient in a fraction of the time it takes to trace thirty-six thin edges, and backs are drawn
    // whenever a card flies over the deck. The bars are 2 wide and 26 apart along a row (21.3 across
    // them), the first of each way centred at (-149, 120) and the second way's 140 further; their
    // edges fall off over a unit, as a drawn edge is smoothed.
    component Stripes: ShapePath {
        id: stripes
        // The first bar's centre and the unit step across the bars, in the field.
        property real centreX: 0
        property real centreY: 120
        property real acrossX: 0
        property real acrossY: 0
        readonly property real period: 21.3
        readonly property color bar: "#55e9b44c"
        readonly property color clear: "#00e9b44c"
        strokeWidth: -1
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            spread: ShapeGradient.RepeatSpread
            x1: stripes.centreX
            y1: stripes.centreY
            x2: stripes.centreX + stripes.acrossX * stripes.period
            y2: stripes.centreY + stripes.acrossY * stripes.period
            GradientStop { position: 0.0; color: stripes.bar }
            GradientStop { position: 0.025; color: stripes.bar }
            GradientStop { position: 0.072; color: stripes.clear }
            GradientStop { position: 0.928; color: stripes.clear }
            GradientStop { position: 0.975; color: stripes.bar }
            GradientStop { position: 1.0; color: stripes.bar }
        }
        startX: 0; startY: 0
        PathLine { x: field.width; y: 0 }
        PathLine { x: field.width; y: field.height }
        PathLine { x: 0; y: field.height }
        PathLine { x: 0; y: 0 }
    }
    Shape {
        anchors.fill: field
        // cos and sin of 35 degrees.
        Stripes { centreX: -149; acrossX: 0.8192; acrossY: 0.5736 }
        Stripes { centreX: -9; acrossX: 0.8192; acrossY: -0.5736 }
    }
    RoundRect {
        anchors.fill: field
        anchors.margins: 6
        radius: 6
        color: "transparent"
        border.color: Theme.gold
        border.width: 2
    }
    // The medallion.
    RoundRect {
        width: 96; height: 96
        radius: 48
        anchors.centerIn: parent
        color: "#4e1020"
        border.color: Theme.gold
        border.width: 4
        RoundRect {
            anchors.fill: parent
            anchors.margins: 10
            radius: width / 2
            color: Theme.card
            border.color: Theme.goldDark
            border.width: 2
        }
        Grid {
            anchors.centerIn: parent
            columns: 2
            spacing: 4
            Suit { suit: "spade"; width: 26; height: 26 }
            Suit { suit: "heart"; width: 26; height: 26 }
            Suit { suit: "diamond"; width: 26; height: 26 }
            Suit { suit: "club"; width: 26; height: 26 }
        }
    }
}
