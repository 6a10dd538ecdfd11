// A round mark at the head of a message: "i" for news, "?" for a question, "!" for a problem. The
// glyph, not only its colour, says which.
import QtQuick
import Rummy.Display

Item {
    id: root
    property string glyph: "i"
    property color fill: glyph === "!" ? Theme.ember : Theme.gold
    width: 120
    height: 120

    RoundRect {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 3
        border.color: root.fill
        opacity: 0.5
    }
    RoundRect {
        anchors.fill: parent
        anchors.margins: 12
        radius: width / 2
        border.width: 3
        border.color: Theme.goldLight
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(root.fill, 1.2) }
            GradientStop { position: 1.0; color: Qt.darker(root.fill, 1.35) }
        }
    }
    PlainText {
        anchors.fill: parent
        text: root.glyph
        font.pixelSize: root.height * 0.5
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnGold
    }
}
