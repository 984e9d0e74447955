import QtQuick
import QtQuick.Layouts
import Korvale

// A figure with its label in capitals under it; a missing value shows "—". Wide: fills its share of a row.
Column {
    id: tabule
    property var hodnota
    property string popisek
    property bool siroky: false
    property color barva: Tema.text
    spacing: 3
    Layout.fillWidth: siroky
    Layout.preferredWidth: siroky ? 1 : implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: cislo.text + " " + popisek

    DrukText {
        id: cislo
        width: tabule.siroky ? tabule.width : implicitWidth
        text: Prvky.cisloNeboPomlcka(tabule.hodnota)
        velikost: 22
        color: tabule.barva
        elide: Text.ElideRight
    }
    Text {
        width: tabule.siroky ? tabule.width : implicitWidth
        text: tabule.popisek
        color: Tema.textTlumeny
        elide: Text.ElideRight
        font.family: Pisma.text
        font.pixelSize: 10
        font.weight: Font.DemiBold
        font.letterSpacing: 1.2
        font.capitalization: Font.AllUppercase
    }
}
