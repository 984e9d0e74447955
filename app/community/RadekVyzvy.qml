import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A match challenge: the other side and the size, then the answer buttons, the PIN button or the state line;
// the challenger's message and, while it waits, when it lapses.
ColumnLayout {
    id: radek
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
            text: radek.radek.nadpis || ""
            color: Tema.text
            elide: Text.ElideRight
        }
        Button {
            visible: radek.radek.odpovedet === true
            objectName: "prijmoutVyzvu_" + radek.radek.id
            text: qsTr("prijmout")
            enabled: !radek.stav.pracuje
            onClicked: radek.stav.odpovedVyzva(radek.radek.id, "prijmout")
        }
        Button {
            visible: radek.radek.odpovedet === true
            objectName: "odmitnoutVyzvu_" + radek.radek.id
            text: qsTr("odmitnout")
            flat: true
            enabled: !radek.stav.pracuje
            onClicked: radek.stav.odpovedVyzva(radek.radek.id, "odmitnout")
        }
        Button {
            visible: radek.radek.prijato === true
            objectName: "pinVyzvy_" + radek.radek.id
            text: qsTr("vyzva_zobrazit_pin")
            onClicked: radek.stav.zobrazKartu(radek.radek.karta, "")
        }
        Label {
            visible: (radek.radek.popis || "") !== ""
            textFormat: Text.PlainText
            text: radek.radek.popis || ""
            color: Tema.textTlumeny
            font.pixelSize: 11
        }
    }
    Label {
        visible: (radek.radek.vzkaz || "") !== ""
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: "“" + (radek.radek.vzkaz || "") + "”"
        font.italic: true
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
    }
    Label {
        visible: (radek.radek.vyprsi || "") !== ""
        textFormat: Text.PlainText
        text: radek.radek.vyprsi || ""
        color: Tema.textTlumeny
        font.pixelSize: 11
    }
}
