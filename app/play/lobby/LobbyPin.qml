pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The island code and the match PIN: copy, open the island, confirm or give the place up.
SkloPanel {
    id: p
    property LobbyPanelStav stav
    property bool siroke: false
    readonly property var l: stav.l
    titul: qsTr("h_zapas_pripraven")
    mezera: 12

    DrukText { Layout.fillWidth: true; wrapMode: Text.Wrap; text: qsTr("h_vezmi_kod"); velikost: p.siroke ? 20 : 16; color: Tema.zlata }
    Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_vezmi_kod_pod"); color: Tema.text; Accessible.name: text }
    RowLayout {
        Text { textFormat: Text.PlainText; text: Hodiny.casOdpoctu(p.stav.odpocet); color: Tema.zlata; font.pixelSize: 24; font.weight: Font.Black }
        Text { textFormat: Text.PlainText; text: qsTr("h_zbyva"); color: Tema.textTlumeny; font.pixelSize: 11; font.weight: Font.Bold }
    }
    LobbyKopirovat { stav: p.stav; popisek: qsTr("h_kod_mapy"); hodnota: p.l.kodOstrova || ""; jmenoTlacitka: "kopirovatKod" }
    LobbyKopirovat {
        visible: (p.l.pin || "") !== ""
        stav: p.stav
        popisek: qsTr("h_pin_zapasu")
        hodnota: p.l.pin || ""
        poZnacich: true
        jmenoTlacitka: "kopirovatPin"
    }
    GridLayout {
        Layout.fillWidth: true
        columns: p.siroke ? 3 : 1
        columnSpacing: 10
        rowSpacing: 8
        Repeater {
            model: 3
            Rectangle {
                id: navod
                required property int index
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                implicitHeight: krok.height + 20
                radius: 12
                color: "transparent"
                border.width: p.siroke ? 1 : 0
                border.color: Tema.okraj
                // Plain rows with explicit widths: wrapped text inside nested layouts reports its height too early.
                Row {
                    id: krok
                    x: 10
                    y: 10
                    width: parent.width - 20
                    spacing: 10
                    Rectangle {
                        width: 26; height: 26; radius: 13
                        color: Tema.zlata
                        Text { anchors.centerIn: parent; textFormat: Text.PlainText; text: navod.index + 1; color: Tema.pozadi; font.weight: Font.Black }
                    }
                    Column {
                        width: krok.width - 36
                        spacing: 2
                        Text { width: parent.width; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_navod_" + (navod.index + 1)); color: Tema.text; font.weight: Font.Bold }
                        Text { width: parent.width; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_navod_" + (navod.index + 1) + "_pod"); color: Tema.textTlumeny; font.pixelSize: 12 }
                    }
                }
            }
        }
    }
    ProObcany {
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        ZlateTlacitko {
            objectName: "otevritOstrov"
            width: parent.width
            obrysove: true
            text: qsTr("h_otevrit_fortnite")
            akce: function() { p.stav.otevriOstrov() }
        }
    }
    ProObcany {
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        ZlateTlacitko {
            objectName: "potvrditPin"
            width: parent.width
            text: p.l.jaPotvrdil ? qsTr("h_potvrzeno") : qsTr("h_potvrdit")
            enabled: !p.l.jaPotvrdil && !p.stav.pracuje
            akce: function() { p.stav.potvrdit() }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("h_potvrdilo").replace("{n}", p.l.potvrzeno || 0).replace("{z}", p.l.zustalo || 0)
            color: Tema.text
            font.weight: Font.Bold
            Accessible.name: text
        }
        Button {
            objectName: "nemuzuHrat"
            flat: true
            text: qsTr("h_nemuzu_hrat")
            enabled: !p.stav.pracuje
            palette.buttonText: Tema.textTlumeny
            Accessible.name: text
            onClicked: p.stav.odejit()
        }
    }
    LobbyKarty {
        hraci: p.l.karty || []
        popisek: qsTr("p_pocet").replace("{n}", p.l.potvrzeno || 0).replace("{z}", p.l.zustalo || 0)
        stavHrace: function(h) { return h.potvrdil ? qsTr("p_karta_potvrdil") + " ✓" : qsTr("p_karta_ceka") }
        potvrzen: function(h) { return h.potvrdil }
    }
    LobbyPoVyprseni { faze: "pin" }
}
