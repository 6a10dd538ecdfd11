// One of the thirty avatar pictures by itself, as the player's own avatar is sent: state n is picture n
// (1 to 30), at the picture's own size.
import QtQuick
import "avatars"

Avatar {
    property string text
    property int stateNo: 1
    property int stateCount: 31
    number: stateNo
}
