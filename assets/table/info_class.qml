// The table's information panel, under the info button: a caption and a value per row. Its box is the
// whole table (1920 by 1080, placed at 0, 0) and takes no taps itself; its background `infoBG` does.
// Values (all text fields): `tblnm_infotxt`, `gmtype_infotxt`, `TblCapacity_infotxt`,
// `handid_infotxt`, `minlmt_infotxt`, `maxlmt_infotxt`, `pointval_infotxt`, `entryfee_infotxt`,
// `dealno_infotxt`, `TblRakePercent`, `TblMaxRake`, `trnynm_infotxt`, `trnyprice_infotxt`,
// `trnyID_infotxt`. The state is the variant (1 Point, 2 Deal, 3 Pool, 4 Tournament) and shows that
// variant's rows only.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 5
    property var stateLabels: ({ point: 1, deal: 2, pool: 3, tournament: 4 })
    property bool hitSelf: false
    width: 1920
    height: 1080

    readonly property int variant: stateNo >= 1 && stateNo <= 4 ? stateNo : 1

    component Fact: Item {
        property string caption
        property var variants: [1, 2, 3, 4]
        property alias name: value.objectName
        visible: variants.indexOf(root.variant) >= 0
        width: 600
        height: 58
        Rectangle {
            y: parent.height - 2; width: parent.width; height: 2
            color: Theme.hairline
        }
        PlainText {
            width: 250; height: parent.height
            text: parent.caption
            font.pixelSize: 32
            color: Theme.textMuted
        }
        PlainText {
            id: value
            x: 260; width: parent.width - 260; height: parent.height
            font.pixelSize: 34
            font.bold: true
            color: Theme.text
        }
    }

    Panel {
        objectName: "infoBG"
        x: 1260; y: 136
        width: 640
        height: rows.height + 120
        PlainText {
            x: 20; y: 22; width: 600; height: 60
            text: "Table information"
            font.pixelSize: Theme.heading
            font.bold: true
            color: Theme.goldLight
        }
        Column {
            id: rows
            x: 20; y: 96
            Fact { caption: "Table"; name: "tblnm_infotxt" }
            Fact { caption: "Seats"; name: "gmtype_infotxt"; variants: [1, 2, 3] }
            Fact { caption: "Seats"; name: "TblCapacity_infotxt"; variants: [4] }
            Fact { caption: "Hand"; name: "handid_infotxt"; variants: [1, 2, 3] }
            Fact { caption: "Min buy-in"; name: "minlmt_infotxt"; variants: [1] }
            Fact { caption: "Max buy-in"; name: "maxlmt_infotxt"; variants: [1] }
            Fact { caption: "Point value"; name: "pointval_infotxt"; variants: [1] }
            Fact { caption: "Entry fee"; name: "entryfee_infotxt"; variants: [2, 3, 4] }
            Fact { caption: "Deals"; name: "dealno_infotxt"; variants: [2, 4] }
            Fact { caption: "Rake"; name: "TblRakePercent"; variants: [1, 2, 3] }
            Fact { caption: "Max rake"; name: "TblMaxRake"; variants: [1, 2, 3] }
            Fact { caption: "Tournament"; name: "trnynm_infotxt"; variants: [4] }
            Fact { caption: "Prize"; name: "trnyprice_infotxt"; variants: [4] }
            Fact { caption: "Tournament ID"; name: "trnyID_infotxt"; variants: [4] }
        }
    }
}
