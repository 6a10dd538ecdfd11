// The back of every card: deep wine red inside a white border, a fine gold lattice and a medallion
// holding the four suits.
import QtQuick
import Rummy.Look

Item {
    id: root
    width: 170
    height: 240

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.card
        border.color: Theme.cardEdge
        border.width: 2
    }
    Rectangle {
        id: field
        anchors.fill: parent
        anchors.margins: 10
        radius: 8
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#8c2335" }
            GradientStop { position: 1.0; color: "#4e1020" }
        }
    }
    // Diagonal lattice: thin turned bars, clipped to the field.
    Item {
        anchors.fill: field
        clip: true
        Repeater {
            model: 18
            Rectangle {
                width: 2; height: 420
                x: -150 + index * 26; y: -90
                rotation: 35
                color: "#55e9b44c"
            }
        }
        Repeater {
            model: 18
            Rectangle {
                width: 2; height: 420
                x: -150 + index * 26 + 140; y: -90
                rotation: -35
                color: "#55e9b44c"
            }
        }
    }
    Rectangle {
        anchors.fill: field
        anchors.margins: 6
        radius: 6
        color: "transparent"
        border.color: Theme.gold
        border.width: 2
    }
    // The medallion.
    Rectangle {
        width: 96; height: 96
        radius: 48
        anchors.centerIn: parent
        color: "#4e1020"
        border.color: Theme.gold
        border.width: 4
        Rectangle {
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
