// The parts of the table's layout that its screen panels use, each in a place of its own.
import QtQuick

Item {
    property int stateNo: 0
    width: 1080
    height: 1920

    Part { objectName: "tblBG"; x: 960; y: 1800 }
    Part { objectName: "felt"; x: 0; y: 1500; width: 900; height: 400 }
    Part { objectName: "btn_settings"; x: 0; y: 0 }
    Part { objectName: "info_icon"; x: 130; y: 0 }
    Part { objectName: "leavetabletButton"; x: 260; y: 0 }
    Part { objectName: "open_chat"; x: 390; y: 0 }
    Part { objectName: "ChatIcon"; x: 520; y: 0 }
    Part {
        objectName: "addCashMC"; x: 650; y: 0
        Part { objectName: "addCashBtn" }
    }
    Part {
        objectName: "decision_mc"; x: 0; y: 200; width: 600; height: 200
        Part { objectName: "leavetableYes"; x: 0 }
        Part { objectName: "leavetableNo"; x: 200 }
    }
    Part { objectName: "Msg_mc"; x: 700; y: 200 }
}
