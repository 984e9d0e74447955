import QtQuick
import QtQuick.Layouts
import Korvale

// A value to copy: a caption, the value (one character per box when `poZnacich`) and a copy button.
ColumnLayout {
    id: k
    property LobbyPanelStav stav
    property string popisek
    property string hodnota
    property bool poZnacich: false
    property string jmenoTlacitka: "kopirovat"
    Layout.fillWidth: true
    spacing: 6

    Text { textFormat: Text.PlainText; text: k.popisek; color: Tema.textTlumeny; font.pixelSize: 11; font.weight: Font.Bold; font.letterSpacing: 1.5; Accessible.name: text }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Text {
            visible: !k.poZnacich
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: k.hodnota
            color: Tema.zlataSvetla
            font.family: Pisma.druk
            font.pixelSize: 22
            elide: Text.ElideRight
            Accessible.name: text
        }
        Row {
            visible: k.poZnacich
            Layout.fillWidth: true
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: k.hodnota
            Repeater {
                model: k.poZnacich ? k.hodnota.split("") : []
                Rectangle {
                    id: policko
                    required property string modelData
                    width: 38; height: 46; radius: 10
                    color: "#0E0E14"
                    border.color: Tema.zlata
                    Text { anchors.centerIn: parent; textFormat: Text.PlainText; text: policko.modelData; color: Tema.zlataSvetla; font.family: Pisma.druk; font.pixelSize: 22 }
                }
            }
        }
        ZlateTlacitko {
            objectName: k.jmenoTlacitka
            obrysove: true
            implicitWidth: 110
            implicitHeight: 40
            text: qsTr("h_kopirovat")
            akce: function() { k.stav.kopiruj(k.hodnota) }
        }
    }
}
