pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvale

// Player cards in a wrap: fixed width, the skin, the name, a status (green once confirmed); the member's own
// card is framed. Nothing for an empty list.
ColumnLayout {
    id: karty
    property var hraci: []
    property string popisek
    // (player) → status text; (player) → confirmed
    property var stavHrace: function(h) { return "" }
    property var potvrzen: function(h) { return false }
    visible: hraci.length > 0
    Layout.fillWidth: true
    spacing: 8

    Text {
        objectName: "kartyPopisek"
        visible: karty.popisek !== ""
        textFormat: Text.PlainText
        text: karty.popisek
        color: Tema.zlata
        font.pixelSize: 12
        font.weight: Font.Bold
        font.letterSpacing: 1.2
        Accessible.name: text
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: karty.hraci
            KartaHrace {
                required property var modelData
                width: 94
                hrac: modelData
                stav: { const f = karty.stavHrace; return f(modelData) }   // var properties are called through locals
                potvrzen: { const f = karty.potvrzen; return f(modelData) }
                vyskaPopisu: 38
                pismoJmena: 11
                pismoStavu: 10
                sirkaDekodovani: 188
            }
        }
    }
}
