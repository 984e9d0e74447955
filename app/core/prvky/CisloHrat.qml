import QtQuick
import Korvale

// A figure with its caption in small capitals; an empty figure shows "—".
Column {
    id: cisloHrat
    property var hodnota
    property string popisek
    property color barva: Tema.zlata
    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: cislo.text + " " + popisek

    DrukText {
        id: cislo
        text: Prvky.cisloNeboPomlcka(cisloHrat.hodnota)
        velikost: 22
        color: cisloHrat.barva
    }
    Text {
        textFormat: Text.PlainText
        text: cisloHrat.popisek
        color: Tema.textTlumeny
        font.family: Pisma.text
        font.pixelSize: 10
        font.weight: Font.DemiBold
        font.letterSpacing: 1.2
        font.capitalization: Font.AllUppercase
    }
}
