// Pool's set panel: while a seated player's decks are on the table, a faint frame marks the hand's
// band, where the sets are laid out. Its box is the whole table (1920 by 1080, placed at 0, 0); it is
// drawn over the table and takes no taps, so the cards under it stay in reach.
import QtQuick
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property bool hitSelf: false
    width: 1920
    height: 1080

    RoundRect {
        property bool hitSelf: false
        x: 150; y: 640
        width: 1620; height: 290
        radius: 28
        color: "transparent"
        border.width: 2
        border.color: "#40e9b44c"
    }
}
