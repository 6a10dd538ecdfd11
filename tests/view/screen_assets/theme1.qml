// A stand-in theme panel: six theme buttons and the marker of the chosen one.
import QtQuick

Part {
    x: 0; y: 1050; width: 1080; height: 140
    Part { objectName: "themeBG"; width: 1080; height: 140 }
    Part { objectName: "theme_1"; x: 0 }
    Part { objectName: "theme_2"; x: 130 }
    Part { objectName: "theme_3"; x: 260 }
    Part { objectName: "theme_4"; x: 390 }
    Part { objectName: "theme_5"; x: 520 }
    Part { objectName: "theme_6"; x: 650 }
    Part { objectName: "ThemeSelector"; x: 900 }
}
