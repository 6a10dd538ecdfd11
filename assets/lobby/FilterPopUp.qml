// The filters. States: 1 the table page (toggles `Max2`, `Max6`, `Low`, `Medium`, `High` with their tap
// areas `tblSize2`, `tblSize6`, `BetLow`, `BetMedium`, `BetHigh`; `select_reset_btn` 1 or 2; `btnApply`),
// 3 the tournament page (toggles `Tour_All`, `Tour_Free`, `Tour_Cash`, `TStatus_All`, `TStatus_Run`,
// `TStatus_Register`, `TStatus_Annouce`, `TStatus_Finish`, `TStatus_Cancel` with tap areas `TT_ALL`,
// `TT_FREE`, `TT_CASH`, `TS_ALL`, `TS_RUN`, `TS_REG`, `TS_ANN`, `TS_FIN`, `TS_CNL`; `btnTourFiltrApply`,
// `btnTourFiltrReset`); both have `btnCloseFilter`. Toggles: 1 off, 2 on.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 4
    property var stateLabels: ({ tables: 1, tourneys: 3 })
    readonly property bool tourneys: stateNo === 3
    width: 1080
    height: 1920

    // A line of the page: its label and switch, tapped as one piece.
    component Choice: Button {
        id: c
        property string label
        property string toggleName
        kind: "bare"
        width: 420; height: 120
        PlainText { x: 20; width: 230; height: 112; text: c.label; font.pixelSize: Theme.label; color: Theme.text }
        LobbyToggle { objectName: c.toggleName; x: 240; y: -4 }
    }
    component Heading: PlainText {
        width: 860; height: 60
        font.pixelSize: Theme.caption; font.bold: true; font.letterSpacing: 2
        color: Theme.gold
    }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Panel {
        x: 60; y: 380; width: 960; height: 1160
        PlainText { x: 50; y: 30; width: 700; height: 80; text: "Filters"; font.pixelSize: Theme.heading; font.bold: true; color: Theme.text }
        Button { objectName: "btnCloseFilter"; kind: "quiet"; x: 780; y: 20; width: 150; text: "Close"; fontSize: Theme.caption }

        Item {
            visible: !root.tourneys
            x: 50; y: 130; width: 860; height: 1000
            Heading { y: 0; text: "TABLE SIZE" }
            Choice { objectName: "tblSize2"; toggleName: "Max2"; label: "2 players"; x: 0; y: 60 }
            Choice { objectName: "tblSize6"; toggleName: "Max6"; label: "6 players"; x: 440; y: 60 }
            Heading { y: 220; text: "STAKES" }
            Choice { objectName: "BetLow"; toggleName: "Low"; label: "Low"; x: 0; y: 280 }
            Choice { objectName: "BetMedium"; toggleName: "Medium"; label: "Medium"; x: 440; y: 280 }
            Choice { objectName: "BetHigh"; toggleName: "High"; label: "High"; x: 0; y: 420 }
            Button {
                id: sr
                objectName: "select_reset_btn"
                property int stateNo: 1
                property int stateCount: 3
                kind: "secondary"
                x: 0; y: 640; width: 860
                text: stateNo === 2 ? "Clear all" : "Select all"
            }
            Button { objectName: "btnApply"; x: 0; y: 820; width: 860; text: "APPLY" }
        }
        Item {
            visible: root.tourneys
            x: 50; y: 130; width: 860; height: 1000
            Heading { y: 0; text: "TYPE" }
            Choice { objectName: "TT_ALL"; toggleName: "Tour_All"; label: "All"; x: 0; y: 56 }
            Choice { objectName: "TT_FREE"; toggleName: "Tour_Free"; label: "Free"; x: 440; y: 56 }
            Choice { objectName: "TT_CASH"; toggleName: "Tour_Cash"; label: "Cash"; x: 0; y: 180 }
            Heading { y: 320; text: "STATUS" }
            Choice { objectName: "TS_ALL"; toggleName: "TStatus_All"; label: "All"; x: 0; y: 376 }
            Choice { objectName: "TS_RUN"; toggleName: "TStatus_Run"; label: "Running"; x: 440; y: 376 }
            Choice { objectName: "TS_REG"; toggleName: "TStatus_Register"; label: "Registering"; x: 0; y: 500 }
            Choice { objectName: "TS_ANN"; toggleName: "TStatus_Annouce"; label: "Announced"; x: 440; y: 500 }
            Choice { objectName: "TS_FIN"; toggleName: "TStatus_Finish"; label: "Finished"; x: 0; y: 624 }
            Choice { objectName: "TS_CNL"; toggleName: "TStatus_Cancel"; label: "Cancelled"; x: 440; y: 624 }
            Button { objectName: "btnTourFiltrReset"; kind: "secondary"; x: 0; y: 820; width: 410; text: "Reset" }
            Button { objectName: "btnTourFiltrApply"; x: 450; y: 820; width: 410; text: "APPLY" }
        }
    }
}
