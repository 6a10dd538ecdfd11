// Things a tap may meet, laid over a button `under` (0, 0, 600 by 400): a panel drawn by unnamed parts
// `panel`, a named box that draws nothing `empty`, a tint `glow`, a switched-off card `off`, a text
// `word` whose box is wider than its letters and a round mark `ring` whose corners are empty. Below, two
// controls hit as one piece, `hidden` and `peek`, under a strip `lid` that hides all of the first's mark
// and the top of the second's.
import QtQuick
import Rummy.Display

Item {
    property string text
    property int stateNo: 0
    width: 600
    height: 400

    Rectangle { objectName: "under"; width: 600; height: 400; color: "#204020" }
    Item {
        objectName: "panel"
        x: 0; y: 0; width: 100; height: 100
        Rectangle { anchors.fill: parent; color: "#303030" }
    }
    Item { objectName: "empty"; x: 100; y: 0; width: 100; height: 100 }
    Rectangle { objectName: "glow"; property bool hitSelf: false; x: 200; y: 0; width: 100; height: 100; color: "#40ffd000" }
    Rectangle { objectName: "off"; enabled: false; x: 300; y: 0; width: 100; height: 100; color: "white" }
    PlainText { objectName: "word"; x: 0; y: 200; width: 600; height: 100; text: "Hi"; horizontalAlignment: Text.AlignLeft }
    RoundRect { objectName: "ring"; x: 400; y: 0; width: 100; height: 100; radius: 50; color: "transparent"; border.width: 10; border.color: "gold" }
    Item {
        objectName: "hidden"
        property bool hitChildren: false
        x: 0; y: 300; width: 200; height: 100
        Rectangle { x: 80; y: 10; width: 40; height: 40; color: "white" }
    }
    Item {
        objectName: "peek"
        property bool hitChildren: false
        x: 300; y: 300; width: 200; height: 100
        Rectangle { x: 80; y: 10; width: 40; height: 70; color: "white" }
    }
    Rectangle { objectName: "lid"; x: 0; y: 300; width: 600; height: 55; color: "#303030" }
}
