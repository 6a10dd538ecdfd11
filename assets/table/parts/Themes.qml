// The six table themes: felt, rail and room colours and the name shown in the theme panel. Made
// where needed (`Themes { id: themes }`); `at(n)` gives theme n, 1 to 6.
import QtQuick

QtObject {
    readonly property var list: [
        { name: "Emerald", feltLight: "#23805e", felt: "#155a44", feltDark: "#0a3326",
          rail: "#6b4426", railDark: "#2e1c10", room: "#07120e" },
        { name: "Sapphire", feltLight: "#2f6ea6", felt: "#1c4878", feltDark: "#0d2547",
          rail: "#4a505c", railDark: "#1b1e25", room: "#070d18" },
        { name: "Ruby", feltLight: "#9c3040", felt: "#6e1d2a", feltDark: "#3a0c15",
          rail: "#3a3330", railDark: "#121010", room: "#12080a" },
        { name: "Onyx", feltLight: "#4a5663", felt: "#2e3741", feltDark: "#161b21",
          rail: "#8a6430", railDark: "#3d2c12", room: "#090b0d" },
        { name: "Amethyst", feltLight: "#6d4898", felt: "#48306a", feltDark: "#24163a",
          rail: "#5a3d24", railDark: "#1d140c", room: "#0e0914" },
        { name: "Lagoon", feltLight: "#238a88", felt: "#176062", feltDark: "#0a3436",
          rail: "#9a7a50", railDark: "#4a3620", room: "#061212" }
    ]
    function at(n) { return list[Math.max(0, Math.min(list.length - 1, n - 1))]; }
}
