// A stand-in settings panel with every toggle that any table's panel holds.
import QtQuick

Part {
    x: 0; y: 700; width: 1080; height: 300
    Part { objectName: "bg1"; width: 1080; height: 300 }
    Part {
        objectName: "soundButton"; x: 0
        Part { objectName: "sound_btn" }
    }
    Part { objectName: "ChatOnOff"; x: 130 }
    Part { objectName: "vibrateMC"; x: 260 }
    Part { objectName: "AutoReloadOnOff"; x: 390 }
    Part { objectName: "btn_themeNew"; x: 520 }
    Part { objectName: "settingsTitle"; x: 650 }
}
