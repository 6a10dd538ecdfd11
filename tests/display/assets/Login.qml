// A name field and a masked password field.
import QtQuick
import Rummy.Display

Rectangle {
    property string text
    property int stateNo: 0
    width: 800
    height: 300
    color: "#303030"

    TextField { objectName: "inpName"; x: 20; y: 20; width: 760; height: 100 }
    TextField { objectName: "inpPassword"; x: 20; y: 160; width: 760; height: 100; masked: true }
}
