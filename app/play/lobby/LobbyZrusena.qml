import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The lobby is gone.
SkloPanel {
    id: p
    property LobbyPanelStav stav
    titul: qsTr("h_lobby_zanikla")
    mezera: 12
    Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_lobby_zanikla_pod"); color: Tema.text; Accessible.name: text }
    ZlateTlacitko {
        objectName: "zpetNaHrat"
        Layout.fillWidth: true
        text: qsTr("h_zpet_na_hrat")
        akce: function() { p.stav.zavri() }
    }
}
