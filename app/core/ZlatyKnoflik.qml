import QtQuick
import QtQuick.Controls
import Korvale

// The gold call-to-action button.
Button {
    id: knoflik
    property bool obrys: false   // outlined: dark with a gold frame and gold text
    implicitHeight: 52
    font.family: Tema.pismo
    font.weight: Font.Bold
    font.pixelSize: 15
    Accessible.name: text
    contentItem: Label {
        text: knoflik.text
        font: knoflik.font
        color: knoflik.obrys ? Tema.zlata : Tema.pozadi
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 12
        color: knoflik.obrys ? (knoflik.down ? "#1A160E" : "transparent")
                             : knoflik.enabled ? (knoflik.down ? Tema.zlataSvetla : Tema.zlata) : "#5A4E38"
        border.width: knoflik.obrys ? 1.5 : 0
        border.color: Tema.zlata
        opacity: knoflik.enabled ? 1 : 0.6
    }
}
