import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The match is running: the PIN to hand and the button that opens the closing sheet.
SkloPanel {
    id: p
    property LobbyPanelStav stav
    property bool siroke: false
    readonly property var l: stav.l
    hlavicka: Component {
        RowLayout {
            DrukText { Layout.fillWidth: true; text: qsTr("h_zapas_bezi"); velikost: 14; color: Tema.zlata }
            ZivyStitek { text: "LIVE" }
        }
    }
    mezera: 12

    Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_zapas_bezi_pod"); color: Tema.text; Accessible.name: text }
    LobbyKopirovat {
        visible: (p.l.pin || "") !== ""
        stav: p.stav
        popisek: qsTr("h_pin_zapasu")
        hodnota: p.l.pin || ""
        poZnacich: true
        jmenoTlacitka: "kopirovatPin"
    }
    ProObcany {
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        ZlateTlacitko {
            objectName: "uzavritZapas"
            width: parent.width
            text: qsTr("h_uzavrit_zapas")
            enabled: !p.stav.pracuje
            akce: function() { list.open() }
        }
    }
    Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_uzavrit_pod"); color: Tema.textTlumeny; font.pixelSize: 12; Accessible.name: text }

    LobbyListUzavreni {
        id: list
        lobbyId: p.stav.lobbyId
        mujTym: p.l.mujTymVelky || ""
        onHotovo: p.stav.dotahni()
    }
}
