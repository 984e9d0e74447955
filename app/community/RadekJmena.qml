import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A request or a block: the name, an optional note, and the buttons that run friend actions on that member.
RowLayout {
    id: radek
    property var radek: ({})
    property PrateleStav stav
    property string poznamka
    property var tlacitka: []
    implicitHeight: 44
    spacing: 8
    Iniciala { jmeno: radek.radek.jmeno || ""; velikost: 28 }
    Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: radek.radek.jmeno || ""
        color: Tema.text
        elide: Text.ElideRight
    }
    Label {
        visible: radek.poznamka !== ""
        textFormat: Text.PlainText
        text: radek.poznamka
        color: Tema.textTlumeny
        font.pixelSize: 11
    }
    Repeater {
        model: radek.tlacitka
        Button {
            required property var modelData
            objectName: modelData.akce + "_" + (radek.radek.cislo || "")
            text: qsTr(modelData.klic)
            flat: modelData.tlumene === true
            enabled: radek.stav && !radek.stav.pracuje
            Accessible.name: text
            onClicked: radek.stav.proved(radek.radek.cislo, modelData.akce)
        }
    }
}
