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
    // Diagonal lattice: thin bars turned 35 degrees each way, clipped to the field. The bars are one
    // drawing, not an item each: a back is made for every card dealt. Each bar is 2 by 420, the first
    // of each way centred at (-149, 120) and the next 26 right of it; the second way starts 140 further.
    Item {
        anchors.fill: field
        clip: true
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillColor: "#55e9b44c"
                PathSvg {
                    path: "M-29.4 -52.6 L-27.7 -51.4 L-268.6 292.6 L-270.3 291.4 Z M-3.4 -52.6 L-1.7 -51.4 L-242.6 292.6 L-244.3 291.4 Z M22.6 -52.6 L24.3 -51.4 L-216.6 292.6 L-218.3 291.4 Z M48.6 -52.6 L50.3 -51.4 L-190.6 292.6 L-192.3 291.4 Z M74.6 -52.6 L76.3 -51.4 L-164.6 292.6 L-166.3 291.4 Z M100.6 -52.6 L102.3 -51.4 L-138.6 292.6 L-140.3 291.4 Z M126.6 -52.6 L128.3 -51.4 L-112.6 292.6 L-114.3 291.4 Z M152.6 -52.6 L154.3 -51.4 L-86.6 292.6 L-88.3 291.4 Z M178.6 -52.6 L180.3 -51.4 L-60.6 292.6 L-62.3 291.4 Z M204.6 -52.6 L206.3 -51.4 L-34.6 292.6 L-36.3 291.4 Z M230.6 -52.6 L232.3 -51.4 L-8.6 292.6 L-10.3 291.4 Z M256.6 -52.6 L258.3 -51.4 L17.4 292.6 L15.7 291.4 Z M282.6 -52.6 L284.3 -51.4 L43.4 292.6 L41.7 291.4 Z M308.6 -52.6 L310.3 -51.4 L69.4 292.6 L67.7 291.4 Z M334.6 -52.6 L336.3 -51.4 L95.4 292.6 L93.7 291.4 Z M360.6 -52.6 L362.3 -51.4 L121.4 292.6 L119.7 291.4 Z M386.6 -52.6 L388.3 -51.4 L147.4 292.6 L145.7 291.4 Z M412.6 -52.6 L414.3 -51.4 L173.4 292.6 L171.7 291.4 Z"
                }
            }
            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillColor: "#55e9b44c"
                PathSvg {
                    path: "M-130.3 -51.4 L-128.6 -52.6 L112.3 291.4 L110.6 292.6 Z M-104.3 -51.4 L-102.6 -52.6 L138.3 291.4 L136.6 292.6 Z M-78.3 -51.4 L-76.6 -52.6 L164.3 291.4 L162.6 292.6 Z M-52.3 -51.4 L-50.6 -52.6 L190.3 291.4 L188.6 292.6 Z M-26.3 -51.4 L-24.6 -52.6 L216.3 291.4 L214.6 292.6 Z M-0.3 -51.4 L1.4 -52.6 L242.3 291.4 L240.6 292.6 Z M25.7 -51.4 L27.4 -52.6 L268.3 291.4 L266.6 292.6 Z M51.7 -51.4 L53.4 -52.6 L294.3 291.4 L292.6 292.6 Z M77.7 -51.4 L79.4 -52.6 L320.3 291.4 L318.6 292.6 Z M103.7 -51.4 L105.4 -52.6 L346.3 291.4 L344.6 292.6 Z M129.7 -51.4 L131.4 -52.6 L372.3 291.4 L370.6 292.6 Z M155.7 -51.4 L157.4 -52.6 L398.3 291.4 L396.6 292.6 Z M181.7 -51.4 L183.4 -52.6 L424.3 291.4 L422.6 292.6 Z M207.7 -51.4 L209.4 -52.6 L450.3 291.4 L448.6 292.6 Z M233.7 -51.4 L235.4 -52.6 L476.3 291.4 L474.6 292.6 Z M259.7 -51.4 L261.4 -52.6 L502.3 291.4 L500.6 292.6 Z M285.7 -51.4 L287.4 -52.6 L528.3 291.4 L526.6 292.6 Z M311.7 -51.4 L313.4 -52.6 L554.3 291.4 L552.6 292.6 Z"
                }
            }
        }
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
