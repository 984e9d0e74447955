import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The ready check inside the lobby.
SkloPanel {
    id: p
    property LobbyPanelStav stav
    property bool siroke: false
    readonly property var l: stav.l
    readonly property var snimek: l.pripraven || ({})
    readonly property bool maSnimek: snimek.karty !== undefined
    titul: qsTr("h_stav_pripraven")
    mezera: 12

    DrukText { Layout.alignment: Qt.AlignHCenter; text: qsTr("p_titul"); velikost: p.siroke ? 28 : 22; color: Tema.zlata }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("p_podtitul")
        color: Tema.text
        Accessible.name: text
    }
    KrouzekOdpoctu {
        objectName: "odpocet"
        Layout.alignment: Qt.AlignHCenter
        zbyva: p.stav.odpocet
        celkem: 60
        popisek: qsTr("h_zbyva")
    }
    LobbyKarty {
        visible: p.maSnimek && hraci.length > 0
        hraci: p.maSnimek ? p.snimek.karty : []
        popisek: qsTr("p_pocet").replace("{n}", p.snimek.potvrzeno || 0).replace("{z}", p.snimek.celkem || 0)
        stavHrace: function(h) { return h.potvrdil ? qsTr("p_karta_potvrdil") + " ✓" : qsTr("p_karta_ceka") }
        potvrzen: function(h) { return h.potvrdil }
    }
    Label {
        visible: (p.snimek.kolo || 1) > 1
        textFormat: Text.PlainText
        text: qsTr("p_kolo").replace("{k}", p.snimek.kolo || 1)
        color: Tema.textTlumeny
        Accessible.name: text
    }
    Rectangle {
        objectName: "vyhozenPanel"
        visible: p.l.jaOdesel
        Layout.fillWidth: true
        implicitHeight: vyhozenText.implicitHeight + 24
        radius: 12
        color: Qt.rgba(0.81, 0.4, 0.47, 0.12)
        border.color: Tema.chyba
        Label {
            id: vyhozenText
            anchors.fill: parent
            anchors.margins: 12
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("p_vyhozen_panel")
            color: Tema.chyba
            Accessible.name: text
        }
    }
    ProObcany {
        visible: !p.l.jaOdesel
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        ZlateTlacitko {
            objectName: "jsemTu"
            width: parent.width
            readonly property bool potvrdil: p.snimek.potvrdilJsem === true || p.l.jaPripraven === true
            text: potvrdil ? qsTr("p_potvrzeno") : qsTr("p_jsem_tu")
            enabled: !potvrdil && !p.stav.pracuje
            akce: function() { p.stav.jsemTu() }
        }
    }
    LobbyPoVyprseni { faze: "pripraven" }
}
