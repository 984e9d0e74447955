import QtQuick
import QtQuick.Layouts
import Korvale

// A figure with its label in capitals under it; a missing value shows "—". Wide: fills its share of a row.
Item {
    id: tabule
    property var hodnota
    property string popisek
    property bool siroky: false
    property color barva: Tema.text
    implicitWidth: Math.max(cislo.implicitWidth, popis.implicitWidth)
    implicitHeight: cislo.implicitHeight + 3 + popis.implicitHeight
    Layout.fillWidth: siroky
    Layout.preferredWidth: siroky ? 1 : implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: cislo.text + " " + popisek

    DrukText {
        id: cislo
        width: parent.width
        text: Prvky.cisloNeboPomlcka(tabule.hodnota)
        velikost: 22
        color: tabule.barva
        elide: Text.ElideRight
    }
    Text {
        id: popis
        anchors.top: cislo.bottom
        anchors.topMargin: 3
        width: parent.width
        textFormat: Text.PlainText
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
