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
            Rectangle {
                required property var modelData
                readonly property bool ok: karty.potvrzen(modelData)
                width: 94
                height: 128
                radius: 12
                color: "#0B0B10"
                border.width: modelData.ja ? 2 : 1
                border.color: modelData.ja ? Tema.zlata : Tema.okraj
                clip: true
                Accessible.role: Accessible.StaticText
                Accessible.name: (modelData.jmeno || modelData.cislo) + " " + karty.stavHrace(modelData)
                SkinObrazek {
                    anchors.fill: parent
                    anchors.bottomMargin: 38
                    adresa: modelData.skinImg
                    sirkaDekodovani: 188
                }
                Column {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    width: parent.width
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: (modelData.jmeno || modelData.cislo).toUpperCase()
                        color: Tema.text
                        font.pixelSize: 11
                        font.weight: Font.Bold
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: karty.stavHrace(modelData)
                        color: parent.parent.ok ? "#4ADE80" : Tema.textTlumeny
                        font.pixelSize: 10
                    }
                }
            }
        }
    }
}
