pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Korvale

// A full-screen effect sent to the member: the window dims, a golden glow turns behind the art, the name and
// who sent it; a tap ends it early. One at a time, the next follows.
Item {
    id: prekryv
    objectName: "efektPrekryv"
    readonly property alias prehravac: prehravac
    visible: prehravac.hraje
    readonly property real a: prehravac.pruhlednost
    readonly property bool maAlt: prehravac.url === "" && prehravac.alt !== ""
    readonly property var r: prehravac.rozmery(width, height, maAlt)
    readonly property real s: r.umeni

    EfektPrehravac { id: prehravac }

    Accessible.role: Accessible.Animation
    Accessible.name: prehravac.nazev + (prehravac.odKoho !== "" ? " · " + prehravac.odKoho : "")

    MouseArea {
        objectName: "efektKlepnuti"
        anchors.fill: parent
        onClicked: prehravac.klepnuti()
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.42 * prekryv.a
    }

    // The glow: vignette, turning rays, a soft central light and two widening rings, all with the opacity.
    Item {
        id: zare
        anchors.fill: parent
        opacity: prekryv.a
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                fillGradient: RadialGradient {
                    centerX: zare.width / 2; centerY: zare.height / 2
                    focalX: centerX; focalY: centerY
                    centerRadius: Math.max(zare.width, zare.height) * 0.75
                    GradientStop { position: 0.0; color: "#00000000" }
                    GradientStop { position: 0.55; color: "#00000000" }
                    GradientStop { position: 1.0; color: "#66C5A059" }
                }
                startX: 0; startY: 0
                PathLine { x: zare.width; y: 0 }
                PathLine { x: zare.width; y: zare.height }
                PathLine { x: 0; y: zare.height }
                PathLine { x: 0; y: 0 }
            }
        }
        Item {
            anchors.centerIn: parent
            width: 1
            height: 1
            rotation: prehravac.otoceni
            Repeater {
                model: 18
                delegate: Rectangle {
                    required property int index
                    x: -width / 2
                    y: -height
                    width: 3
                    height: prekryv.s * 0.95
                    antialiasing: true
                    transformOrigin: Item.Bottom
                    rotation: index * 20
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#00C5A059" }
                        GradientStop { position: 1.0; color: "#55E8CFA0" }
                    }
                }
            }
        }
        Shape {
            anchors.centerIn: parent
            width: prekryv.s * 1.4
            height: width
            ShapePath {
                strokeWidth: -1
                fillGradient: RadialGradient {
                    centerX: prekryv.s * 0.7; centerY: centerX
                    focalX: centerX; focalY: centerY
                    centerRadius: prekryv.s * 0.7
                    GradientStop { position: 0.0; color: "#88E8CFA0" }
                    GradientStop { position: 1.0; color: "#00C5A059" }
                }
                startX: 0; startY: 0
                PathLine { x: prekryv.s * 1.4; y: 0 }
                PathLine { x: prekryv.s * 1.4; y: prekryv.s * 1.4 }
                PathLine { x: 0; y: prekryv.s * 1.4 }
                PathLine { x: 0; y: 0 }
            }
        }
        Repeater {
            model: 2
            delegate: Rectangle {
                required property int index
                readonly property real p: Math.min(1, prehravac.postup * 1.6 + index * 0.25)
                anchors.centerIn: parent
                width: prekryv.s * (0.6 + 0.9 * p)
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: Tema.zlata
                opacity: 1 - p
            }
        }
    }

    Column {
        anchors.centerIn: parent
        opacity: prekryv.a
        spacing: 0

        Item {
            id: umeni
            anchors.horizontalCenter: parent.horizontalCenter
            width: prekryv.s
            height: prekryv.s
            scale: prehravac.meritko
            Image {
                id: obrazek
                anchors.fill: parent
                visible: status === Image.Ready
                source: Prvky.jenWeb(prehravac.url)
                sourceSize.width: Math.max(Math.round(prekryv.s * Screen.devicePixelRatio), 256)
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            // The drawn art while the picture loads, when it fails, or when there is none.
            Rectangle {
                anchors.fill: parent
                visible: !obrazek.visible
                radius: width / 2
                color: "#33C5A059"
                border.color: Tema.zlata
                border.width: Math.max(0.006 * prekryv.s, 2)
                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: prehravac.znak
                    color: Tema.zlata
                    font.pixelSize: prekryv.s * (prehravac.znakText ? 0.26 : 0.44)
                    font.weight: prehravac.znakText ? Font.Black : Font.Normal
                    font.letterSpacing: prehravac.znakText ? 4 : 0
                }
            }
        }
        Item { width: 1; height: prekryv.r.mezera }
        Text {
            objectName: "efektNazev"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: prehravac.nazev !== ""
            textFormat: Text.PlainText
            text: prehravac.nazev
            color: Tema.zlata
            font.pixelSize: prekryv.r.nazev
            font.weight: Font.Black
        }
        Text {
            objectName: "efektOd"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: prehravac.odKoho !== ""
            textFormat: Text.PlainText
            text: prehravac.odKoho
            color: Tema.zlataSvetla
            font.pixelSize: prekryv.r.odKoho
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: prekryv.maAlt
            width: Math.min(implicitWidth, prekryv.r.altSirka)
            textFormat: Text.PlainText
            text: prehravac.alt
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Tema.textTlumeny
            font.pixelSize: prekryv.r.alt
        }
    }
}
