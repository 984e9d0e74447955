pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvale

// The side column: the lobby chat while the PIN is out and the match runs; otherwise the players, the coming
// steps during the vote and the rating of the others once the match is over.
ColumnLayout {
    id: bok
    property LobbyPanelStav stav
    readonly property var l: stav.l
    readonly property bool chat: l.stav === "pin" || l.stav === "zapas"
    spacing: 14

    LobbyChat { visible: bok.chat; stav: bok.stav }

    SkloPanel {
        objectName: "lide"
        visible: !bok.chat
        titul: qsTr("h_lobby_lide").replace("{n}", bok.l.zustalo || 0).replace("{z}", 2 * (bok.l.mod || 5))
        vpravo: Component { Text { visible: bok.l.stav === "hlasovani"; textFormat: Text.PlainText; text: qsTr("h_kdo_jak_hlasoval"); color: Tema.textTlumeny; font.pixelSize: 11 } }
        mezera: 6
        RadkyVRozvrzeni {
            spacing: 6
            model: bok.l.hraci || []
            RowLayout {
                id: hracRadek
                required property var modelData
                Layout.fillWidth: true
                spacing: 10
                AvatarSkin {
                    hrac: hracRadek.modelData
                    strana: 34
                    ztlumeny: hracRadek.modelData.odesel
                    barvaKruhu: hracRadek.modelData.kapitan ? Tema.zlata
                              : bok.l.stav === "hlasovani" && hracRadek.modelData.hlasoval ? "#4ADE80" : "transparent"
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: (hracRadek.modelData.jmeno || hracRadek.modelData.cislo) + (hracRadek.modelData.ja ? " · " + qsTr("h_ty") : "")
                        color: hracRadek.modelData.odesel ? Tema.textTlumeny : Tema.text
                        elide: Text.ElideRight
                        font.weight: Font.Bold
                        Accessible.name: text
                    }
                    Text {
                        visible: hracRadek.modelData.maRating
                        textFormat: Text.PlainText
                        text: hracRadek.modelData.ratingText + " " + qsTr("h_rating")
                        color: hracRadek.modelData.ratingZmena > 0 ? "#4ADE80" : hracRadek.modelData.ratingZmena < 0 ? Tema.chyba : Tema.textTlumeny
                        font.pixelSize: 11
                    }
                }
                Text {
                    visible: bok.l.stav === "hlasovani" && !hracRadek.modelData.odesel
                    textFormat: Text.PlainText
                    text: hracRadek.modelData.hlasoval ? qsTr("h_hlasoval") : qsTr("h_ceka_se")
                    color: hracRadek.modelData.hlasoval ? "#4ADE80" : Tema.textTlumeny
                    font.pixelSize: 10
                    font.weight: Font.Bold
                }
                Text {
                    visible: hracRadek.modelData.odesel
                    textFormat: Text.PlainText
                    text: qsTr("h_odesel")
                    color: "#FF6B6B"
                    font.pixelSize: 10
                    font.weight: Font.Black
                }
            }
        }
    }

    SkloPanel {
        visible: !bok.chat && bok.l.stav === "hlasovani"
        titul: qsTr("h_co_bude_potom")
        mezera: 8
        RadkyVRozvrzeni {
            spacing: 8
            model: [{ n: 3, klic: "h_potom_draft" }, { n: 4, klic: "h_potom_mapa" }, { n: 5, klic: "h_potom_pin" }]
            RowLayout {
                id: krokRadek
                required property var modelData
                Layout.fillWidth: true
                spacing: 10
                Rectangle {
                    width: 26; height: 26; radius: 13
                    color: "transparent"
                    border.color: Tema.zlata
                    Text { anchors.centerIn: parent; textFormat: Text.PlainText; text: krokRadek.modelData.n; color: Tema.zlata; font.weight: Font.Black }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr(krokRadek.modelData.klic); color: Tema.text; font.weight: Font.Bold; wrapMode: Text.Wrap }
                    Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr(krokRadek.modelData.klic + "_pod"); color: Tema.textTlumeny; font.pixelSize: 11; wrapMode: Text.Wrap }
                }
            }
        }
    }

    SkloPanel {
        objectName: "hodnoceni"
        visible: !bok.chat && bok.l.jeKonec === true && bok.l.jaOdesel !== true && (bok.l.kOhodnoceni || []).length > 0
        titul: qsTr("h_ohodnot")
        mezera: 6
        Text { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_ohodnot_pod"); color: Tema.textTlumeny; font.pixelSize: 11 }
        RadkyVRozvrzeni {
            spacing: 6
            model: bok.l.kOhodnoceni || []
            RowLayout {
                id: hodnoceniRadek
                required property var modelData
                objectName: "hodnotit_" + modelData.cislo
                Layout.fillWidth: true
                spacing: 10
                AvatarKV { znacka: hodnoceniRadek.modelData.znacka; velikost: 32 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: hodnoceniRadek.modelData.jmeno; color: Tema.text; elide: Text.ElideRight; font.weight: Font.Bold }
                    Text { textFormat: Text.PlainText; text: hodnoceniRadek.modelData.spoluhrac ? qsTr("h_spoluhrac") : qsTr("h_souper"); color: Tema.textTlumeny; font.pixelSize: 11 }
                }
                Palce {
                    muj: hodnoceniRadek.modelData.mujHlas
                    kompaktni: true
                    akce: function(hodnota) { bok.stav.hodnot(hodnoceniRadek.modelData.cislo, hodnota) }
                }
            }
        }
    }
}
