// The login screen, portrait (1080 by 1920).
// Fields: `Uname_txt`, `Psw_txt` (masked until C++ clears `masked`), the error line `ErrMsg_txt` (up to
// two lines).
// Buttons: `Login_btn`, `Tick_btn` (holding the remember mark `Tick_mc`: 1 off, 2 on),
// `DisplayPassword_Btn` (holding `ShowPasswordMC`: 1 masked, 2 shown), `forgotPassword_Btn`,
// `SignUp_btn`, `Cancel_btn`.
// Clips: `Wait_mc` (1 rests, unseen; played from 2 a ring turns beside "Logging in...", for two minutes
// at 30 states a second) sits where `Login_btn` is, which is hidden while a login is pending;
// `LobbyDisconnectAnim` (below).
import QtQuick
import QtQuick.Shapes
import Rummy.Display
import Rummy.Look

Item {
    id: root
    property string text
    property int stateNo: 0
    width: 1080
    height: 1920

    // A text line in a dark well, lit gold while it has the focus; `hint` shows while it is empty.
    component Well: RoundRect {
        property Item field
        property string hint
        height: 120
        radius: 22
        color: Theme.well
        border.width: 3
        border.color: field && field.activeFocus ? Theme.gold : "#3d5c50"
        PlainText {
            x: 32
            width: parent.width - 64
            height: parent.height
            visible: parent.field && parent.field.text.length === 0
            text: parent.hint
            font.pixelSize: Theme.body
            color: "#8aa59a"
        }
    }

    Felt { lightY: 0.25 }

    Emblem {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        scale: 0.8
        transformOrigin: Item.Top
    }

    Panel {
        id: panel
        x: 70
        y: 640
        width: 940
        height: 920

        PlainText {
            x: 60; y: 40
            width: parent.width - 120
            height: 80
            text: "Log in to play"
            font.pixelSize: Theme.heading
            font.bold: true
            color: Theme.text
        }

        PlainText {
            x: 60; y: 136
            width: 400; height: 50
            text: "Username"
            font.pixelSize: Theme.caption
            color: Theme.textMuted
        }
        Well {
            x: 60; y: 188
            width: parent.width - 120
            field: name
            hint: "Your username"
            WellField {
                id: name
                objectName: "Uname_txt"
                margin: 32
                font.pixelSize: Theme.body
                color: Theme.text
            }
        }

        PlainText {
            x: 60; y: 336
            width: 400; height: 50
            text: "Password"
            font.pixelSize: Theme.caption
            color: Theme.textMuted
        }
        Well {
            id: passwordWell
            x: 60; y: 388
            width: parent.width - 120
            field: password
            hint: "Your password"
            // It fills its well up to the Show button, both taken at a tap.
            WellField {
                id: password
                objectName: "Psw_txt"
                masked: true
                width: parent.width - showButton.width - x
                margin: 32
                rightPadding: 16
                font.pixelSize: Theme.body
                color: Theme.text
            }
            Button {
                id: showButton
                objectName: "DisplayPassword_Btn"
                kind: "bare"
                x: parent.width - 136
                y: 0
                width: 136
                height: 120
                Item {
                    id: eye
                    objectName: "ShowPasswordMC"
                    property string text
                    property int stateNo: 1
                    property int stateCount: 3
                    property var stateLabels: ({ masked: 1, shown: 2 })
                    readonly property bool shown: stateNo === 2
                    width: 136
                    height: 112
                    Shape {
                        x: 36; y: 16
                        width: 64; height: 44
                        antialiasing: true
                        ShapePath {
                            strokeColor: Theme.goldLight
                            strokeWidth: 5
                            fillColor: "transparent"
                            startX: 2; startY: 22
                            PathQuad { x: 62; y: 22; controlX: 32; controlY: -14 }
                            PathQuad { x: 2; y: 22; controlX: 32; controlY: 58 }
                        }
                        ShapePath {
                            strokeWidth: -1
                            strokeColor: "transparent"
                            fillColor: Theme.goldLight
                            PathAngleArc { centerX: 32; centerY: 22; radiusX: 10; radiusY: 10; startAngle: 0; sweepAngle: 360 }
                        }
                    }
                    // Crossed out while the password shows: a tap hides it again. A shape of its own that
                    // shows and hides, as the GPU leaves a stroke out that was transparent when first drawn.
                    Shape {
                        visible: eye.shown
                        x: 36; y: 16
                        width: 64; height: 44
                        antialiasing: true
                        ShapePath {
                            strokeColor: Theme.goldLight
                            strokeWidth: 5
                            capStyle: ShapePath.RoundCap
                            fillColor: "transparent"
                            startX: 8; startY: 42
                            PathLine { x: 56; y: 2 }
                        }
                    }
                    PlainText {
                        x: 0; y: 64
                        width: 136; height: 40
                        text: eye.shown ? "Hide" : "Show"
                        font.pixelSize: Theme.small
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.goldLight
                    }
                }
            }
        }

        // The error line: a mark and the text, only while there is something to say. A message longer
        // than the line wraps onto a second one, which the box leaves room for above the row below.
        Item {
            x: 60; y: 516
            width: parent.width - 120
            height: 80
            RoundRect {
                visible: error.text.length > 0
                y: (parent.height - height) / 2
                width: 44; height: 44
                radius: 22
                color: Theme.textError
                PlainText {
                    anchors.fill: parent
                    text: "!"
                    font.pixelSize: Theme.caption
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.surfaceLow
                }
            }
            PlainText {
                id: error
                objectName: "ErrMsg_txt"
                x: 60
                width: parent.width - 60
                height: parent.height
                wrapMode: Text.Wrap
                font.pixelSize: Theme.caption
                color: Theme.textError
            }
        }

        Button {
            objectName: "Tick_btn"
            kind: "bare"
            x: 44; y: 600
            width: 400
            height: 120
            CheckMark {
                objectName: "Tick_mc"
                x: 16
                y: (parent.height - height) / 2
            }
            PlainText {
                x: 100
                width: 300
                height: parent.height
                text: "Remember me"
                font.pixelSize: Theme.label
                color: Theme.text
            }
        }
        Button {
            objectName: "forgotPassword_Btn"
            kind: "quiet"
            x: parent.width - 60 - width + 24
            y: 600
            width: 400
            fontSize: Theme.caption + 2
            text: "Forgot password?"
        }

        Button {
            id: login
            objectName: "Login_btn"
            x: 60; y: 748
            width: parent.width - 120
            height: 136
            fontSize: Theme.heading
            text: "LOG IN"
        }
        Item {
            id: wait
            objectName: "Wait_mc"
            // A mark over the login button's place while the login waits: it takes the taps on it, for
            // nothing, and draws nothing at rest, when taps go to the button.
            property string text
            property int stateNo: 1
            property int stateCount: 3602
            property var stateLabels: ({ rest: 1, wait: 2 })
            readonly property bool waiting: stateNo >= 2
            x: login.x; y: login.y
            width: login.width
            height: login.height
            RoundRect {
                visible: wait.waiting
                width: parent.width
                height: parent.height - 14
                radius: Theme.radius + 8
                color: Theme.well
                border.width: 3
                border.color: Theme.goldDeep
            }
            Spinner {
                visible: wait.waiting
                x: (parent.width - 520) / 2
                y: (parent.height - 14 - height) / 2
                width: 80; height: 80
                thickness: 10
                phase: ((wait.stateNo - 2) % 30) / 30
            }
            PlainText {
                visible: wait.waiting
                x: (parent.width - 520) / 2 + 110
                width: 420
                height: parent.height - 14
                text: "Logging in..."
                font.pixelSize: Theme.heading
                color: Theme.text
            }
        }
    }

    Button {
        objectName: "SignUp_btn"
        kind: "secondary"
        x: 170; y: 1616
        width: 740
        fontSize: Theme.label
        text: "New player? Sign up"
    }
    Button {
        objectName: "Cancel_btn"
        kind: "quiet"
        x: 390; y: 1770
        width: 300
        fontSize: Theme.label
        text: "Cancel"
    }

    // The lobby link's state. States: 1 rests, unseen; played from 2 a notice slides down and stops at
    // "WaitForConn" (12): "Connection lost. Reconnecting..."; played from "GoToHome" (13) it turns to
    // "Connected", holds and slides away, unseen again at the last state, 50.
    Item {
        id: link
        objectName: "LobbyDisconnectAnim"
        property string text
        property int stateNo: 1
        property int stateCount: 51
        property var stateLabels: ({ rest: 1, WaitForConn: 12, GoToHome: 13 })
        property var stopStates: [12]
        readonly property bool back: stateNo >= 13
        readonly property real shown: {
            if (stateNo <= 1) return 0;
            let t = stateNo <= 12 ? (stateNo - 2) / 10 : stateNo <= 40 ? 1 : (50 - stateNo) / 10;
            t = Math.max(0, Math.min(1, t));
            return 1 - Math.pow(1 - t, 3);
        }
        x: 110
        y: 36
        width: 860
        height: 112

        RoundRect {
            id: pill
            width: parent.width
            height: 104
            y: -(1 - link.shown) * 160
            opacity: link.shown
            radius: 52
            color: "#28282c"
            border.width: 3
            border.color: link.back ? Theme.textGood : Theme.ember
            RoundRect {
                x: 26; y: 26
                width: 52; height: 52
                radius: 26
                color: link.back ? Theme.textGood : Theme.ember
                PlainText {
                    anchors.fill: parent
                    text: link.back ? "\u2713" : "!"
                    font.pixelSize: Theme.caption
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.surfaceLow
                }
            }
            PlainText {
                x: 104
                width: parent.width - 136
                height: parent.height
                text: link.back ? "Connected" : "Connection lost. Reconnecting..."
                font.pixelSize: Theme.label
                color: Theme.text
            }
        }
    }
}
