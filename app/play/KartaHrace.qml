import QtQuick
import QtQuick.Controls
import Korvale

// A player's card: the skin, the name in capitals and a status line, green once confirmed; the member's own
// card is framed. Extra children (a tag) sit on top of the card.
Rectangle {
    id: karta
    property var hrac: ({})
    property string stav
    property bool potvrzen: false
    property real ztlumeniStavu: 1      // the ready check lets the waiting status blink
    property real vyskaPopisu: 46       // the strip under the skin that holds name and status
    property int pismoJmena: 14
    property int pismoStavu: 11
    property int sirkaDekodovani: Math.max(120, Math.min(640, width * Screen.devicePixelRatio))
    height: width * 1.35
    radius: 12
    color: "#0B0B10"
    border.width: hrac.ja ? 2 : 1
    border.color: hrac.ja ? Tema.zlata : Tema.okraj
    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: (hrac.jmeno || hrac.cislo) + " " + stav

    SkinObrazek {
        anchors.fill: parent
        anchors.bottomMargin: karta.vyskaPopisu
        adresa: karta.hrac.skinImg || ""
        sirkaDekodovani: karta.sirkaDekodovani
    }
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: karta.vyskaPopisu > 40 ? 8 : 6
        width: parent.width
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: String(karta.hrac.jmeno || karta.hrac.cislo || "").toUpperCase()
            color: Tema.text
            font.pixelSize: karta.pismoJmena
            font.weight: Font.Bold
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: karta.stav
            color: karta.potvrzen ? "#4ADE80" : Tema.textTlumeny
            opacity: karta.potvrzen ? 1 : karta.ztlumeniStavu
            font.pixelSize: karta.pismoStavu
        }
    }
}
