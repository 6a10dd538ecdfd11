// One of the thirty avatar pictures, chosen by `number` (1 to 30): ten characters, each in three
// colourings - three people, a cat, a bear, a rabbit, a fox, a panda, a robot and an owl - on a round
// ground. Drawn from plain shapes so that every renderer shows the same.
import QtQuick
import Rummy.Display

Item {
    id: root
    property int number: 1
    width: 140
    height: 140
    readonly property int n: Math.max(1, Math.min(30, number)) - 1
    readonly property int kind: n % 10
    readonly property int tone: Math.floor(n / 10)
    readonly property real u: width / 100

    readonly property var grounds: [["#f3c969", "#e07a5f", "#81b29a", "#f2cc8f", "#9bc1bc", "#e9c46a", "#f4a261", "#b8c0ff", "#90be6d", "#cdb4db"],
                                    ["#8ecae6", "#ffb4a2", "#ffd166", "#a8dadc", "#f7b267", "#caffbf", "#bde0fe", "#ffc8dd", "#fdffb6", "#ffadad"],
                                    ["#c1d3fe", "#d8f3dc", "#ffe5ec", "#e0c3fc", "#b5e48c", "#fbc4ab", "#ffd6a5", "#9bf6ff", "#f1c0e8", "#a0c4ff"]][tone]
    readonly property color ground: grounds[kind]
    readonly property var skins: ["#f1c27d", "#c68642", "#8d5524"]
    readonly property var hairs: ["#3b2314", "#d4a017", "#1b1b1b"]
    readonly property var furs: [["#f4a259", "#9c6644", "#f0efeb", "#e76f51", "#ffffff", "#9aa5b1", "#a5775a"],
                                 ["#7d7d7d", "#5e3b26", "#d9c5b2", "#c44536", "#ffffff", "#6c8ead", "#6b4f3a"],
                                 ["#2b2b2b", "#c9a27e", "#b38b6d", "#f08a4b", "#ffffff", "#e5b64a", "#cfa37a"]][tone]

    // A filled circle or ellipse in the picture's own 100-unit grid.
    component Dot: RoundRect {
        property real cx
        property real cy
        property real r
        property real ry: r
        x: (cx - r) * root.u; y: (cy - ry) * root.u
        width: 2 * r * root.u; height: 2 * ry * root.u
        radius: Math.min(width, height) / 2
    }
    component Box: RoundRect {
        property real bx
        property real by
        property real bw
        property real bh
        property real br: 0
        x: bx * root.u; y: by * root.u; width: bw * root.u; height: bh * root.u; radius: br * root.u
    }
    // Friendly eyes and a smile, shared by every face.
    component Face: Item {
        property color ink: "#2b1a10"
        property real eyeY: 50
        property real spread: 11
        property real mouthY: 64
        anchors.fill: parent
        Dot { cx: 50 - parent.spread; cy: parent.eyeY; r: 4.2; color: parent.ink }
        Dot { cx: 50 + parent.spread; cy: parent.eyeY; r: 4.2; color: parent.ink }
        Dot { cx: 51.2 - parent.spread; cy: parent.eyeY - 1.4; r: 1.3; color: "white" }
        Dot { cx: 51.2 + parent.spread; cy: parent.eyeY - 1.4; r: 1.3; color: "white" }
        // The smile: a ring's lower half, the upper half covered by a box of the face's colour.
        Item {
            x: 40 * root.u; y: (parent.mouthY - 6) * root.u; width: 20 * root.u; height: 12 * root.u
            clip: true
            RoundRect { x: 0; y: -10 * root.u; width: 20 * root.u; height: 20 * root.u; radius: width / 2; color: "transparent"; border.width: 2.6 * root.u; border.color: parent.parent.ink }
        }
        Dot { cx: 50 - parent.spread - 6; cy: parent.mouthY - 3; r: 3.4; ry: 2.2; color: "#55ff6b6b" }
        Dot { cx: 50 + parent.spread + 6; cy: parent.mouthY - 3; r: 3.4; ry: 2.2; color: "#55ff6b6b" }
    }

    RoundRect { anchors.fill: parent; radius: width / 2; color: root.ground; border.width: 3 * root.u; border.color: Qt.darker(root.ground, 1.25) }
    Item {
        anchors.fill: parent
        clip: true

        // --- 0: a person with short hair ---
        Item {
            visible: root.kind === 0
            anchors.fill: parent
            Box { bx: 22; by: 78; bw: 56; bh: 30; br: 20; color: ["#3d5a80", "#e63946", "#2a9d8f"][root.tone] }
            Dot { cx: 50; cy: 48; r: 25; color: root.skins[root.tone] }
            Dot { cx: 50; cy: 32; r: 24; ry: 13; color: root.hairs[root.tone] }
            Face { eyeY: 50; mouthY: 61 }
        }
        // --- 1: a person with long hair ---
        Item {
            visible: root.kind === 1
            anchors.fill: parent
            Box { bx: 24; by: 30; bw: 52; bh: 56; br: 22; color: root.hairs[(root.tone + 1) % 3] }
            Box { bx: 22; by: 80; bw: 56; bh: 28; br: 20; color: ["#ffb703", "#8338ec", "#ef476f"][root.tone] }
            Dot { cx: 50; cy: 49; r: 23; color: root.skins[(root.tone + 2) % 3] }
            Dot { cx: 50; cy: 31; r: 23; ry: 11; color: root.hairs[(root.tone + 1) % 3] }
            Face { eyeY: 51; mouthY: 62 }
        }
        // --- 2: a person with a bun and round glasses ---
        Item {
            visible: root.kind === 2
            anchors.fill: parent
            Dot { cx: 50; cy: 18; r: 11; color: root.hairs[(root.tone + 2) % 3] }
            Box { bx: 24; by: 80; bw: 52; bh: 28; br: 20; color: ["#06d6a0", "#118ab2", "#f77f00"][root.tone] }
            Dot { cx: 50; cy: 50; r: 24; color: root.skins[(root.tone + 1) % 3] }
            Dot { cx: 50; cy: 33; r: 23; ry: 10; color: root.hairs[(root.tone + 2) % 3] }
            Face { eyeY: 50; mouthY: 63 }
            Dot { cx: 39; cy: 50; r: 8; color: "transparent"; border.width: 1.8 * root.u; border.color: "#2b2b2b" }
            Dot { cx: 61; cy: 50; r: 8; color: "transparent"; border.width: 1.8 * root.u; border.color: "#2b2b2b" }
            Box { bx: 46.5; by: 49; bw: 7; bh: 1.8; color: "#2b2b2b" }
        }
        // --- 3: a cat ---
        Item {
            visible: root.kind === 3
            anchors.fill: parent
            Box { bx: 26; by: 22; bw: 16; bh: 22; br: 4; rotation: -20; color: root.furs[0] }
            Box { bx: 58; by: 22; bw: 16; bh: 22; br: 4; rotation: 20; color: root.furs[0] }
            Dot { cx: 50; cy: 54; r: 28; ry: 25; color: root.furs[0] }
            Dot { cx: 50; cy: 63; r: 11; ry: 8; color: Qt.lighter(root.furs[0], 1.35) }
            Face { eyeY: 50; spread: 12; mouthY: 66 }
            Dot { cx: 50; cy: 59; r: 3; ry: 2.2; color: "#e07a8f" }
            Box { bx: 14; by: 60; bw: 16; bh: 1.2; color: "#553b2a" }
            Box { bx: 70; by: 60; bw: 16; bh: 1.2; color: "#553b2a" }
        }
        // --- 4: a bear ---
        Item {
            visible: root.kind === 4
            anchors.fill: parent
            Dot { cx: 28; cy: 30; r: 11; color: root.furs[1] }
            Dot { cx: 72; cy: 30; r: 11; color: root.furs[1] }
            Dot { cx: 28; cy: 30; r: 5.5; color: Qt.lighter(root.furs[1], 1.5) }
            Dot { cx: 72; cy: 30; r: 5.5; color: Qt.lighter(root.furs[1], 1.5) }
            Dot { cx: 50; cy: 54; r: 29; ry: 27; color: root.furs[1] }
            Dot { cx: 50; cy: 64; r: 13; ry: 10; color: Qt.lighter(root.furs[1], 1.5) }
            Face { eyeY: 49; spread: 12; mouthY: 68 }
            Dot { cx: 50; cy: 60; r: 4.5; ry: 3.2; color: "#2b1a10" }
        }
        // --- 5: a rabbit ---
        Item {
            visible: root.kind === 5
            anchors.fill: parent
            Box { bx: 31; by: 4; bw: 13; bh: 40; br: 6.5; color: root.furs[2] }
            Box { bx: 56; by: 4; bw: 13; bh: 40; br: 6.5; color: root.furs[2] }
            Box { bx: 34.5; by: 9; bw: 6; bh: 30; br: 3; color: "#f4acb7" }
            Box { bx: 59.5; by: 9; bw: 6; bh: 30; br: 3; color: "#f4acb7" }
            Dot { cx: 50; cy: 58; r: 26; ry: 24; color: root.furs[2] }
            Face { eyeY: 54; spread: 11; mouthY: 70 }
            Dot { cx: 50; cy: 63; r: 3; ry: 2.2; color: "#e07a8f" }
            Box { bx: 47; by: 70; bw: 6; bh: 6; br: 1; color: "white"; border.width: 0.6 * root.u; border.color: "#cccccc" }
        }
        // --- 6: a fox ---
        Item {
            visible: root.kind === 6
            anchors.fill: parent
            Box { bx: 22; by: 18; bw: 20; bh: 26; br: 3; rotation: -25; color: root.furs[3] }
            Box { bx: 58; by: 18; bw: 20; bh: 26; br: 3; rotation: 25; color: root.furs[3] }
            Dot { cx: 50; cy: 54; r: 28; ry: 24; color: root.furs[3] }
            Dot { cx: 37; cy: 64; r: 13; ry: 11; color: "#fff8f0" }
            Dot { cx: 63; cy: 64; r: 13; ry: 11; color: "#fff8f0" }
            Face { eyeY: 50; spread: 12; mouthY: 70 }
            Dot { cx: 50; cy: 62; r: 4; ry: 3; color: "#2b1a10" }
        }
        // --- 7: a panda ---
        Item {
            visible: root.kind === 7
            anchors.fill: parent
            Dot { cx: 27; cy: 30; r: 11; color: "#222222" }
            Dot { cx: 73; cy: 30; r: 11; color: "#222222" }
            Dot { cx: 50; cy: 54; r: 29; ry: 27; color: root.furs[4] }
            Dot { cx: 38; cy: 51; r: 8; ry: 10; rotation: 30; color: "#222222" }
            Dot { cx: 62; cy: 51; r: 8; ry: 10; rotation: -30; color: "#222222" }
            Face { ink: "#111111"; eyeY: 50; spread: 12; mouthY: 69 }
            Dot { cx: 38; cy: 50; r: 2.4; color: "white" }
            Dot { cx: 62; cy: 50; r: 2.4; color: "white" }
            Dot { cx: 50; cy: 61; r: 4.2; ry: 3; color: "#222222" }
            Box { visible: root.tone === 1; bx: 30; by: 14; bw: 40; bh: 8; br: 4; color: "#e63946" }
            Dot { visible: root.tone === 2; cx: 72; cy: 24; r: 6; color: "#ffafcc" }
        }
        // --- 8: a robot ---
        Item {
            visible: root.kind === 8
            anchors.fill: parent
            Box { bx: 48; by: 10; bw: 4; bh: 14; color: "#555555" }
            Dot { cx: 50; cy: 10; r: 5; color: ["#ff595e", "#ffca3a", "#8ac926"][root.tone] }
            Box { bx: 22; by: 24; bw: 56; bh: 50; br: 12; color: root.furs[5]; border.width: 2 * root.u; border.color: Qt.darker(root.furs[5], 1.4) }
            Box { bx: 16; by: 40; bw: 7; bh: 16; br: 3; color: Qt.darker(root.furs[5], 1.3) }
            Box { bx: 77; by: 40; bw: 7; bh: 16; br: 3; color: Qt.darker(root.furs[5], 1.3) }
            Box { bx: 29; by: 34; bw: 42; bh: 20; br: 8; color: "#1d3557" }
            Dot { cx: 40; cy: 44; r: 5; color: "#8ce1ff" }
            Dot { cx: 60; cy: 44; r: 5; color: "#8ce1ff" }
            Box { bx: 36; by: 60; bw: 28; bh: 6; br: 3; color: "#1d3557" }
            Box { bx: 30; by: 76; bw: 40; bh: 30; br: 8; color: Qt.darker(root.furs[5], 1.15) }
        }
        // --- 9: an owl ---
        Item {
            visible: root.kind === 9
            anchors.fill: parent
            Box { bx: 24; by: 20; bw: 14; bh: 18; br: 3; rotation: -30; color: Qt.darker(root.furs[6], 1.2) }
            Box { bx: 62; by: 20; bw: 14; bh: 18; br: 3; rotation: 30; color: Qt.darker(root.furs[6], 1.2) }
            Dot { cx: 50; cy: 56; r: 30; ry: 32; color: root.furs[6] }
            Dot { cx: 50; cy: 72; r: 16; ry: 14; color: Qt.lighter(root.furs[6], 1.3) }
            Dot { cx: 37; cy: 48; r: 12; color: "white" }
            Dot { cx: 63; cy: 48; r: 12; color: "white" }
            Face { eyeY: 48; spread: 13; mouthY: 200 }
            Box { bx: 46; by: 55; bw: 8; bh: 9; br: 3; rotation: 45; color: "#f4a261" }
        }
    }
}
