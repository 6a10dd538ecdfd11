// Every shared control in each of its looks, side by side, for a picture of the look.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    width: 1080
    height: 1920

    Felt {}
    Column {
        x: 80; y: 80
        spacing: 40
        Button { text: "Primary" }
        Button { text: "Pressed"; pressed: true }
        Button { text: "Secondary"; kind: "secondary" }
        Button { text: "Pressed"; kind: "secondary"; pressed: true }
        Button { text: "Quiet link"; kind: "quiet" }
        Button { text: "A long label that is cut short"; width: 420 }
        Row {
            spacing: 40
            Toggle { stateNo: 1 }
            Toggle { stateNo: 2 }
            CheckMark { stateNo: 1; y: 28 }
            CheckMark { stateNo: 2; y: 28 }
        }
        Row {
            spacing: 24
            Badge { glyph: "i" }
            Badge { glyph: "?" }
            Badge { glyph: "!" }
            Spinner { phase: 0.3 }
        }
        ProgressBar { value: 0.6 }
    }
    Panel {
        x: 600; y: 60
        width: 400; height: 420
        Rectangle { x: 24; y: 20; width: 352; height: 380; radius: 20; color: Theme.card }
        Grid {
            x: 40; y: 30
            columns: 2
            spacing: 30
            Suit { suit: "spade"; width: 140; height: 140 }
            Suit { suit: "heart"; width: 140; height: 140 }
            Suit { suit: "club"; width: 140; height: 140 }
            Suit { suit: "diamond"; width: 140; height: 140 }
        }
    }
    Row {
        x: 80; y: 1500
        spacing: 30
        MiniCard { rank: "A"; suit: "spade" }
        MiniCard { rank: "10"; suit: "heart" }
        MiniCard { rank: "Q"; suit: "club" }
        MiniCard { rank: "7"; suit: "diamond" }
    }
    Emblem { x: 560; y: 700; scale: 0.7; transformOrigin: Item.TopLeft }
}
