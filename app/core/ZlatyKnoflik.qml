import QtQuick
import QtQuick.Controls
import Korvale

// The gold call-to-action button.
Button {
    id: knoflik
    implicitHeight: 52
    font.family: Tema.pismo
    font.weight: Font.Bold
    font.pixelSize: 15
    Accessible.name: text
    contentItem: Label {
        text: knoflik.text
        font: knoflik.font
        color: Tema.pozadi
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 12
        color: knoflik.enabled ? (knoflik.down ? Tema.zlataSvetla : Tema.zlata) : "#5A4E38"
    }
}
