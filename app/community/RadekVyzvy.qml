pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A match challenge: the other side and the size, then the answer buttons, the PIN button or the state line;
// the challenger's message and, while it waits, when it lapses.
ColumnLayout {
    id: koren
    property var radek: ({})
    property PrateleStav stav
    spacing: 2
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Label { text: "🎮"; textFormat: Text.PlainText }
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: koren.radek.nadpis || ""
            color: Tema.text
            elide: Text.ElideRight
        }
        Button {
            visible: koren.radek.odpovedet === true
            objectName: "prijmoutVyzvu_" + koren.radek.id
            text: qsTr("prijmout")
            enabled: !koren.stav.pracuje
            onClicked: koren.stav.odpovedVyzva(koren.radek.id, "prijmout")
        }
        Button {
            visible: koren.radek.odpovedet === true
            objectName: "odmitnoutVyzvu_" + koren.radek.id
            text: qsTr("odmitnout")
            flat: true
            enabled: !koren.stav.pracuje
            onClicked: koren.stav.odpovedVyzva(koren.radek.id, "odmitnout")
        }
        Button {
            visible: koren.radek.prijato === true
            objectName: "pinVyzvy_" + koren.radek.id
            text: qsTr("vyzva_zobrazit_pin")
            onClicked: koren.stav.zobrazKartu(koren.radek.karta, "")
        }
        Label {
            visible: (koren.radek.popis || "") !== ""
            textFormat: Text.PlainText
            text: koren.radek.popis || ""
            color: Tema.textTlumeny
            font.pixelSize: 11
        }
    }
    Label {
        visible: (koren.radek.vzkaz || "") !== ""
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: "“" + (koren.radek.vzkaz || "") + "”"
        font.italic: true
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
    }
    Label {
        visible: (koren.radek.vyprsi || "") !== ""
        textFormat: Text.PlainText
        text: koren.radek.vyprsi || ""
        color: Tema.textTlumeny
        font.pixelSize: 11
    }
}
