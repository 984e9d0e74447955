import QtQuick
import QtQuick.Shapes
import QtQuick.Window
import Korvale

// The office backdrop of full screens, from the bottom: a near-black fill, the office picture from the site
// (covering, anchored above the centre), a radial vignette, an optional black darkening, the falling petals
// and the content.
Item {
    id: scena
    default property alias obsah: vrstvaObsahu.data
    // The covering picture is larger than the scene: it must not paint over what lies beside it (the desktop
    // frame's navigation rail).
    clip: true
    property int pocetLupinku: 0
    property real ztmaveni: 0
    readonly property real zarovnani: -0.32
    readonly property point kotva: Qt.point(width / 2, height / 2 * (1 + zarovnani))
    readonly property bool obrazekNacten: obrazek.status === Image.Ready

    Rectangle {
        anchors.fill: parent
        color: "#050507"
    }
    Image {
        id: obrazek
        readonly property rect misto: Prvky.pokryti(Qt.size(scena.width, scena.height),
                                                     Qt.size(implicitWidth, implicitHeight), scena.zarovnani)
        x: misto.x
        y: misto.y
        width: misto.width
        height: misto.height
        visible: status === Image.Ready
        asynchronous: true
        cache: true
        fillMode: Image.Stretch
        source: Prvky.jenWeb(Prvky.obrazekSceny())
        sourceSize.width: Prvky.sirkaSceny(scena.width, Screen.devicePixelRatio)
        Accessible.ignored: true
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: scena.kotva.x
                centerY: scena.kotva.y
                focalX: centerX
                focalY: centerY
                centerRadius: 1.15 * Math.min(scena.width, scena.height)
                focalRadius: 0
                GradientStop { position: 0.0; color: Qt.rgba(5 / 255, 5 / 255, 7 / 255, 0) }
                GradientStop { position: 0.1; color: Qt.rgba(5 / 255, 5 / 255, 7 / 255, 0) }
                GradientStop { position: 0.54; color: Qt.rgba(5 / 255, 5 / 255, 7 / 255, 0.55) }
                GradientStop { position: 1.0; color: Qt.rgba(5 / 255, 5 / 255, 7 / 255, 0.85) }
            }
            startX: 0
            startY: 0
            PathLine { x: scena.width; y: 0 }
            PathLine { x: scena.width; y: scena.height }
            PathLine { x: 0; y: scena.height }
            PathLine { x: 0; y: 0 }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: scena.ztmaveni > 0
        color: "black"
        opacity: scena.ztmaveni
    }
    Lupiny {
        objectName: "lupiny"
        anchors.fill: parent
        visible: scena.pocetLupinku > 0
        pocet: scena.pocetLupinku
    }
    Item {
        id: vrstvaObsahu
        anchors.fill: parent
    }
}
