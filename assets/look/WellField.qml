// A text line that fills the well it sits in (a RoundRect, its parent) within the well's rim: the whole
// well is where a player taps it, while its text keeps `margin` in from either side of the well. A line
// longer than the field scrolls, and a text field clips only to its own box, so the part scrolled past a
// side would show in that margin: the margins are covered in the well's colour along the line, which
// hides it there as an edge would. The covers are the field's own parts, so a tap on them is the field's.
import QtQuick
import Rummy.Display

TextField {
    id: field
    property real margin: 32
    // The well whose colour the margins show, and whose round corners they keep clear of.
    readonly property Item well: parent

    x: well.border.width
    width: parent.width - 2 * x
    height: parent.height
    leftPadding: margin - x
    rightPadding: margin - x

    // One margin's cover, over the straight stretch of the well's side.
    component Cover: Rectangle {
        y: field.well.radius
        height: field.height - 2 * field.well.radius
        color: field.well.color
    }
    Cover {
        width: field.leftPadding
    }
    // It leaves the cursor in view where it stands past the line's last letter, at the margin's edge.
    Cover {
        x: field.width - field.rightPadding + field.cursorRectangle.width
        width: field.width - x
    }
}
