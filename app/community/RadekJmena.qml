pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A request or a block: the name, an optional note, and the buttons that run friend actions on that member.
RowLayout {
    id: koren
    property var radek: ({})
    property PrateleStav stav
    property string poznamka
    property var tlacitka: []
    implicitHeight: 44
    spacing: 8
    Iniciala { jmeno: koren.radek.jmeno || ""; velikost: 28 }
    Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: koren.radek.jmeno || ""
        color: Tema.text
        elide: Text.ElideRight
    }
    Label {
        visible: koren.poznamka !== ""
        textFormat: Text.PlainText
        text: koren.poznamka
        color: Tema.textTlumeny
        font.pixelSize: 11
    }
    // A Row of its own: the buttons change with the data, which a layout must not see mid-pass.
    Row {
        spacing: 8
        Repeater {
            model: koren.tlacitka
            Button {
                required property var modelData
                objectName: modelData.akce + "_" + (koren.radek.cislo || "")
                text: qsTr(modelData.klic)
                flat: modelData.tlumene === true
                enabled: koren.stav && !koren.stav.pracuje
                Accessible.name: text
                onClicked: koren.stav.proved(koren.radek.cislo, modelData.akce)
            }
        }
    }
}
