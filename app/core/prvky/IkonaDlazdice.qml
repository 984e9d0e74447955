import QtQuick
import Qt5Compat.GraphicalEffects
import Korvale

// An icon tile of a given size, highlighted (gold) or not. The icon is a picture (tinted to the tile's colour)
// or a text glyph.
Rectangle {
    id: dlazdice
    property url ikona
    property string znak
    property real velikost: 44
    property bool zvyraznena: false
    property string popis
    // Tinting is a shader effect; a renderer without shaders shows the picture as it is.
    readonly property bool efekty: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property color odstin: zvyraznena ? Tema.zlata : Tema.textTlumeny
    implicitWidth: velikost
    implicitHeight: velikost
    radius: velikost * 0.28
    color: zvyraznena ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.16) : Qt.rgba(1, 1, 1, 0.04)
    border.width: 1
    border.color: zvyraznena ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.6) : Qt.rgba(1, 1, 1, 0.1)
    Accessible.role: Accessible.Graphic
    Accessible.name: popis

    Image {
        id: obrazek
        anchors.centerIn: parent
        width: dlazdice.velikost * 0.5
        height: width
        source: dlazdice.ikona
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        visible: !dlazdice.efekty && dlazdice.znak === ""
    }
    ColorOverlay {
        anchors.fill: obrazek
        source: obrazek
        color: dlazdice.odstin
        visible: dlazdice.efekty && dlazdice.znak === "" && obrazek.status === Image.Ready
    }
    Text {
        anchors.centerIn: parent
        visible: dlazdice.znak !== ""
        textFormat: Text.PlainText
        text: dlazdice.znak
        color: dlazdice.odstin
        font.family: Pisma.text
        font.pixelSize: dlazdice.velikost * 0.45
        font.weight: Font.Bold
    }
}
