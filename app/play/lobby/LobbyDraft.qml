pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The captains' draft: whose pick it is, the pick order, the players still to pick, the two teams.
ColumnLayout {
    id: p
    property LobbyPanelStav stav
    property bool siroke: false
    readonly property var l: stav.l
    readonly property bool naTahu: l.jsemNaTahu === true
    readonly property var poradi: l.poradi || []
    readonly property var naVyber: l.naVyber || []
    spacing: 14

    SkloPanel {
        titul: qsTr("h_draft")
        mezera: 10
        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            AvatarKV {
                znacka: p.naTahu ? Prvky.iniciala(Ja.jmeno || "?") : p.l.naTahuPismeno
                velikost: 52
                barvaKruhu: p.naTahu ? Tema.zlata : "transparent"
            }
            ColumnLayout {
                Layout.fillWidth: true
                DrukText {
                    objectName: "draftKdo"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: p.naTahu ? qsTr("h_na_tahu_jsi_ty") : qsTr("h_na_tahu_kapitan").replace("{t}", p.l.naTahuPismeno)
                    velikost: 17
                    color: p.naTahu ? Tema.zlata : Tema.text
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    objectName: "draftPod"
                    text: p.naTahu ? qsTr("h_draft_vyber_pod") : p.l.jsemKapitan === true ? qsTr("h_draft_cekej_pod") : qsTr("h_draft_kapitani_pod")
                    color: Tema.textTlumeny
                    Accessible.name: text
                }
            }
            KrouzekOdpoctu { zbyva: p.stav.odpocet; celkem: 20; prumer: 84; popisek: qsTr("h_na_vyber") }
        }
        ColumnLayout {
            visible: p.poradi.length > 0
            Layout.fillWidth: true
            Text { textFormat: Text.PlainText; text: qsTr("h_poradi"); color: Tema.textTlumeny; font.pixelSize: 11; font.weight: Font.Bold; font.letterSpacing: 1.5 }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: p.poradi
                    Rectangle {
                        id: tah
                        required property string modelData
                        required property int index
                        readonly property bool hotovo: index < p.l.tahuHotovo
                        readonly property bool ted: index === p.l.tahuHotovo
                        objectName: "tah" + (index + 1)
                        width: 40; height: 44; radius: 10
                        color: hotovo ? Qt.rgba(0.29, 0.87, 0.5, 0.18) : ted ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.25) : "#0E0E14"
                        border.color: hotovo ? "#4ADE80" : ted ? Tema.zlata : Tema.okraj
                        border.width: ted ? 2 : 1
                        Accessible.name: (index + 1) + " " + modelData + (hotovo ? " ✓" : "")
                        Column {
                            anchors.centerIn: parent
                            Text { anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText; text: tah.index + 1; color: Tema.textTlumeny; font.pixelSize: 10 }
                            Text { anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText; text: tah.modelData; color: Tema.text; font.weight: Font.Black }
                        }
                    }
                }
            }
        }
        LobbyPoVyprseni { faze: "draft" }
    }

    SkloPanel {
        titul: qsTr("h_na_vyber_titul").replace("{n}", p.naVyber.length)
        vpravo: Component { Text { textFormat: Text.PlainText; text: qsTr("h_serazeno_rating"); color: Tema.textTlumeny; font.pixelSize: 11 } }
        mezera: 6
        Label {
            visible: p.naVyber.length === 0
            textFormat: Text.PlainText
            text: qsTr("h_draft_hotovo")
            color: Tema.textTlumeny
            Accessible.name: text
        }
        RadkyVRozvrzeni {
            spacing: 6
            model: p.naVyber
            RowLayout {
                id: kandidat
                required property var modelData
                Layout.fillWidth: true
                spacing: 10
                AvatarSkin { hrac: kandidat.modelData; strana: 36 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: kandidat.modelData.jmeno || kandidat.modelData.cislo; color: Tema.text; elide: Text.ElideRight; font.weight: Font.Bold }
                    Text {
                        textFormat: Text.PlainText
                        text: kandidat.modelData.maRating ? kandidat.modelData.rating + " " + qsTr("h_rating") : qsTr("h_rating_nezname")
                        color: Tema.textTlumeny
                        font.pixelSize: 11
                    }
                }
                ZlateTlacitko {
                    visible: p.naTahu
                    objectName: "vybrat_" + kandidat.modelData.cislo
                    implicitWidth: 110
                    implicitHeight: 38
                    text: qsTr("h_vybrat")
                    enabled: !p.stav.pracuje
                    akce: function() { p.stav.vyber(kandidat.modelData.cislo) }
                }
            }
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 10
        LobbyTym { Layout.alignment: Qt.AlignTop; Layout.preferredWidth: 1; pismeno: "A"; tym: p.l.tymA || {}; mod: p.l.mod || 5; kompaktni: !p.siroke }
        LobbyTym { Layout.alignment: Qt.AlignTop; Layout.preferredWidth: 1; pismeno: "B"; tym: p.l.tymB || {}; mod: p.l.mod || 5; kompaktni: !p.siroke }
    }
}
