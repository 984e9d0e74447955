import QtQuick
import QtQuick.Layouts
import Korvale

// The main column: the panel of the lobby's current phase.
Loader {
    id: hlavni
    property LobbyPanelStav stav
    property bool siroke: false
    readonly property var l: stav ? stav.l : ({})
    readonly property string faze: hlavni.l.stav || ""
    Layout.fillWidth: true
    sourceComponent: {
        switch (faze) {
        case "pripraven": return pripraven
        case "hlasovani": return hlasovani
        case "draft": return draft
        case "sami": return sami
        case "mapa": return mapa
        case "pin": return pin
        case "zapas": return zapas
        case "vysledek_navrh":
        case "vysledek":
        case "spor": return vysledek
        default: return zrusena
        }
    }
    // A Loader of Qt 6.4 cannot load components bound to their file: this file stays unbound, and the panels
    // reach the loader's state directly.
    // qmllint disable unqualified
    Component { id: pripraven; LobbyPripraven { stav: hlavni.stav; siroke: hlavni.siroke } }
    Component { id: hlasovani; LobbyHlasovani { stav: hlavni.stav; siroke: hlavni.siroke } }
    Component { id: draft; LobbyDraft { stav: hlavni.stav; siroke: hlavni.siroke } }
    Component { id: sami; LobbySami { stav: hlavni.stav; siroke: hlavni.siroke } }
    Component { id: mapa; LobbyMapa { stav: hlavni.stav; siroke: hlavni.siroke } }
    Component { id: pin; LobbyPin { stav: hlavni.stav; siroke: hlavni.siroke } }
    Component { id: zapas; LobbyZapas { stav: hlavni.stav; siroke: hlavni.siroke } }
    Component { id: vysledek; LobbyVysledek { stav: hlavni.stav; siroke: hlavni.siroke } }
    Component { id: zrusena; LobbyZrusena { stav: hlavni.stav } }
    // qmllint enable unqualified
}
