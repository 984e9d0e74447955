import QtQuick
import Korvale

// A small tag: gold when active, grey otherwise, or an explicit colour; a dark or a tinted fill; compact variant.
Rectangle {
    id: stitek
    property string text
    property bool aktivni: false
    property color barva: "transparent"
    property bool tmavy: false
    property bool kompaktni: false
    readonly property color odstin: barva.a > 0 ? barva : (aktivni ? Tema.zlata : Tema.textTlumeny)
    implicitWidth: popis.implicitWidth + (kompaktni ? 12 : 18)
    implicitHeight: popis.implicitHeight + (kompaktni ? 4 : 8)
    radius: height / 2
    color: tmavy ? Qt.rgba(0, 0, 0, 0.62) : Qt.rgba(odstin.r, odstin.g, odstin.b, 0.14)
    border.width: 1
    border.color: Qt.rgba(odstin.r, odstin.g, odstin.b, 0.45)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: popis
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: stitek.text
        color: stitek.odstin
        font.family: Pisma.text
        font.pixelSize: stitek.kompaktni ? 10 : 11
        font.weight: Font.Bold
        font.letterSpacing: 1
        font.capitalization: Font.AllUppercase
    }
}
