import QtQuick
import Qt5Compat.GraphicalEffects
import Korvale

// A display text painted with a vertical gradient of three golds.
Item {
    id: koren
    property alias text: tvar.text
    property alias velikost: tvar.velikost
    property alias rozestup: tvar.rozestup
    property alias horizontalAlignment: tvar.horizontalAlignment
    property alias wrapMode: tvar.wrapMode
    property alias elide: tvar.elide
    implicitWidth: tvar.implicitWidth
    implicitHeight: tvar.implicitHeight - presah
    // Accents of capitals (Á, Ř, Ś, Ü) rise above the face's ascent, and the gradient paints only what lies
    // inside the text's box: the box reaches this much higher, drawn as far above the item's own top.
    readonly property real presah: Math.ceil(tvar.font.pixelSize * 0.3)
    Accessible.role: Accessible.StaticText
    Accessible.name: tvar.text
    // The gradient is a shader effect; a renderer without shaders shows plain gold.
    readonly property bool efekty: GraphicsInfo.api !== GraphicsInfo.Software

    DrukText {
        id: tvar
        objectName: "zlatyTextTvar"
        y: -koren.presah
        topPadding: koren.presah
        width: koren.width
        visible: !koren.efekty
        color: Tema.zlata
    }
    LinearGradient {
        visible: koren.efekty
        anchors.fill: tvar
        source: tvar
        start: Qt.point(0, koren.presah)
        end: Qt.point(0, tvar.height)
        gradient: Gradient {
            GradientStop { position: 0.0; color: Tema.zlataSvetla }
            GradientStop { position: 0.55; color: Tema.zlata }
            GradientStop { position: 1.0; color: "#8C6A2F" }
        }
    }
}
