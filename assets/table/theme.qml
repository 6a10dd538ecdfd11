// The theme panel, opened from the settings: one swatch per theme, named `theme_1` to `theme_6`, each
// with its name and number, and the marker `ThemeSelector`, whose state N rings theme N and ticks it.
// Its box is the whole table (1920 by 1080, placed at 0, 0) and takes no taps itself; its background
// `themeBG` does. The state is the variant (1 Point, 2 Deal, 3 Pool, 4 Tournament): Tournament tables
// offer themes 1 to 4.
import QtQuick
import QtQuick.Shapes
import Rummy.Display
import Rummy.Look
import "parts"

Item {
    id: root
    property string text
    property int stateNo: 1
    property int stateCount: 5
    property var stateLabels: ({ point: 1, deal: 2, pool: 3, tournament: 4 })
    property bool hitSelf: false
    width: 1920
    height: 1080

    readonly property int offered: stateNo === 4 ? 4 : 6
    readonly property int cell: 200

    Themes { id: themes }

    Panel {
        objectName: "themeBG"
        id: panel
        x: 640; y: 136
        width: 3 * root.cell + 80
        height: 110 + Math.ceil(root.offered / 3) * 230 + 30
        PlainText {
            x: 40; y: 22; width: 500; height: 60
            text: "Table theme"
            font.pixelSize: Theme.heading
            font.bold: true
            color: Theme.goldLight
        }
        Repeater {
            model: root.offered
            Button {
                id: swatch
                objectName: "theme_" + (index + 1)
                readonly property var look: themes.at(index + 1)
                kind: "bare"
                x: 40 + (index % 3) * root.cell
                y: 100 + Math.floor(index / 3) * 230
                width: root.cell - 20
                height: 210
                // A small table in the theme's colours.
                RoundRect {
                    x: 10; y: 10; width: 160; height: 120
                    radius: 60
                    color: swatch.look.rail
                    RoundRect {
                        anchors.fill: parent
                        anchors.margins: 14
                        radius: height / 2
                        border.width: 2
                        border.color: Theme.goldDark
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: swatch.look.feltLight }
                            GradientStop { position: 1.0; color: swatch.look.feltDark }
                        }
                        PlainText {
                            anchors.fill: parent
                            text: String(index + 1)
                            font.pixelSize: 44
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            color: "#e6ffffff"
                        }
                    }
                }
                PlainText {
                    x: 0; y: 140; width: 180; height: 50
                    text: swatch.look.name
                    font.pixelSize: 32
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                }
            }
        }
        Item {
            objectName: "ThemeSelector"
            property int stateNo: 1
            property int stateCount: 7
            property bool hitSelf: false
            readonly property int at: Math.max(0, Math.min(root.offered, stateNo) - 1)
            x: 40 + (at % 3) * root.cell
            y: 100 + Math.floor(at / 3) * 230
            width: root.cell - 20
            height: 210
            RoundRect {
                x: 2; y: 2; width: 176; height: 136
                radius: 68
                color: "transparent"
                border.width: 6
                border.color: Theme.gold
            }
            RoundRect {
                x: 138; y: 0; width: 44; height: 44
                radius: 22
                color: Theme.gold
                border.width: 3
                border.color: Theme.goldLight
                Glyph { glyph: "check"; color: Theme.textOnGold; width: 28; height: 28; anchors.centerIn: parent }
            }
        }
    }
}
