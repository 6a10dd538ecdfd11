// A stand-in information panel with the text fields of every table's panel.
import QtQuick

Part {
    x: 0; y: 1200; width: 1080; height: 250
    Part { objectName: "infoBG"; width: 1080; height: 250 }
    Part { objectName: "tblnm_infotxt"; x: 0 }
    Part { objectName: "handid_infotxt"; x: 130 }
    Part { objectName: "pointval_infotxt"; x: 260 }
    Part { objectName: "entryfee_infotxt"; x: 390 }
    Part { objectName: "TblRakePercent"; x: 520 }
}
