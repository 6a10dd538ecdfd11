// The one palette and type scale of every screen. Colours come in pairs of fill and the text that sits
// on it with at least 4.5:1 contrast; sizes are design units (a portrait screen is 1080 wide).
pragma Singleton
import QtQuick

QtObject {
    // --- felt and surfaces ---
    readonly property color feltLight: "#1d6b4f"
    readonly property color felt: "#135440"
    readonly property color feltDark: "#0a3326"
    readonly property color feltEdge: "#051c15"
    readonly property color surface: "#10261f"       // panels
    readonly property color surfaceHigh: "#183a2f"   // a panel's lighter top
    readonly property color surfaceLow: "#0b1c17"
    readonly property color well: "#071310"          // text fields, tracks
    readonly property color scrim: "#b3000000"       // behind a dialog

    // --- warm accents ---
    readonly property color gold: "#e9b44c"
    readonly property color goldLight: "#f8d98f"
    readonly property color goldDark: "#b07a22"
    readonly property color goldDeep: "#7a4f10"
    readonly property color ember: "#e2743a"         // alerts that are not errors
    readonly property color ruby: "#c62f3c"          // hearts and diamonds

    // --- cards ---
    readonly property color card: "#fffdf8"
    readonly property color cardEdge: "#d9d2c3"
    readonly property color ink: "#1b1b1f"           // black suits, text on cards

    // --- text ---
    readonly property color text: "#f7f1e3"          // on surfaces and felt: 14:1 on surface
    readonly property color textMuted: "#b9cbc2"     // 9:1 on surface
    readonly property color textOnGold: "#2b1a04"    // 9:1 on gold
    readonly property color textError: "#ff9d8f"     // 8:1 on surface; always with a mark
    readonly property color textGood: "#8fe3b0"      // 10:1 on surface; always with a mark

    // --- lines ---
    readonly property color rim: "#c9973d"           // a panel's gold edge
    readonly property color hairline: "#33ffffff"
    readonly property color shadow: "#66000000"

    // --- type scale (pixel sizes in design units) ---
    readonly property string family: "Carlito"
    readonly property int display: 120
    readonly property int title: 68
    readonly property int heading: 54
    readonly property int body: 44
    readonly property int label: 40
    readonly property int caption: 32
    readonly property int small: 28

    // --- shape ---
    readonly property int radius: 28
    readonly property int radiusSmall: 16
    readonly property int touch: 120                 // a control's least touch area each way
    readonly property int gap: 32
}
