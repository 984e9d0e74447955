pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The map vote (may be changed until the countdown ends) and the side draw below it.
ColumnLayout {
    id: p
    property LobbyPanelStav stav
    property bool siroke: false
    readonly property var l: stav.l
    spacing: 14

    SkloPanel {
        titul: qsTr("h_hlasovani_o_mape")
        vpravo: Component { Text { textFormat: Text.PlainText; text: Hodiny.casOdpoctu(p.stav.odpocet); color: Tema.zlata; font.weight: Font.Bold } }
        mezera: 10
        Label {
            visible: (p.l.zpusob || "") !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("h_tymy_hotove").replace("{z}", qsTr("h_zpusob_" + (p.l.zpusob || "nahodne")))
            color: Tema.text
            Accessible.name: text
        }
        MrizkaVRozvrzeni {
            sloupcu: p.siroke ? Math.max(1, (p.l.mapy || []).length) : 1
            model: p.l.mapy || []
            Rectangle {
                id: karta
                required property var modelData
                objectName: "mapa_" + modelData.klic
                Layout.fillWidth: true
                implicitHeight: p.siroke ? 190 : 150
                radius: 14
                clip: true
                color: "#0E0E14"
                border.width: modelData.moje ? 2 : 1
                border.color: modelData.moje ? Tema.zlata : Tema.okraj
                Accessible.role: Accessible.Button
                Accessible.name: modelData.nazev
                Accessible.onPressAction: if (!p.stav.pracuje) p.stav.mapa(modelData.klic)
                MouseArea {
                    anchors.fill: parent
                    enabled: !p.stav.pracuje
                    cursorShape: Qt.PointingHandCursor
                    onClicked: p.stav.mapa(karta.modelData.klic)
                }
                ObrazekMapy {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 1
                    height: parent.height * 0.5
                    adresa: p.stav.obrazekMapy(karta.modelData.klic)
                }
                StitekHrat {
                    visible: karta.modelData.moje
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 8
                    text: qsTr("h_tvuj_hlas")
                    aktivni: true
                    kompaktni: true
                }
                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 10
                    DrukText { Layout.fillWidth: true; text: karta.modelData.nazev; velikost: 14; elide: Text.ElideRight }
                    HlasyProuzek { hlasu: karta.modelData.hlasu; celkem: p.l.pocetHracu || 0 }
                }
            }
        }
        Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_mapa_pravidlo"); color: Tema.textTlumeny; font.pixelSize: 12; Accessible.name: text }
        LobbyPoVyprseni { faze: "mapa" }
    }

    SkloPanel {
        objectName: "stranaPanel"
        titul: qsTr("h_strana")
        vpravo: Component { Text { textFormat: Text.PlainText; text: (p.l.stranaA || "") !== "" ? qsTr("h_losovano") : qsTr("h_losuje_se"); color: Tema.textTlumeny; font.pixelSize: 11 } }
        mezera: 10
        Label {
            visible: (p.l.stranaA || "") === ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("h_strana_ceka")
            color: Tema.textTlumeny
            Accessible.name: text
        }
        GridLayout {
            visible: (p.l.stranaA || "") !== ""
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 10
            Repeater {
                model: ["a", "b"]
                Rectangle {
                    id: s
                    required property string modelData
                    readonly property bool utok: (modelData === "a") === (p.l.stranaA === "utok")
                    readonly property bool moje: p.l.mujTym === modelData
                    Layout.fillWidth: true
                    implicitHeight: sloupec.implicitHeight + 24
                    radius: 14
                    color: moje ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.14) : "#0E0E14"
                    border.width: moje ? 2 : 1
                    border.color: moje ? Tema.zlata : Tema.okraj
                    ColumnLayout {
                        id: sloupec
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 12
                        RowLayout {
                            DrukText { text: qsTr("h_tym") + " " + s.modelData.toUpperCase(); velikost: 13; color: Tema.textTlumeny }
                            Item { Layout.fillWidth: true }
                            StitekHrat { visible: s.moje; text: qsTr("h_tady_jsi"); aktivni: true; kompaktni: true }
                        }
                        DrukText { text: s.utok ? qsTr("h_utok") : qsTr("h_obrana"); velikost: 18; color: s.utok ? "#FF6B6B" : "#7DD3FC" }
                        Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: s.utok ? qsTr("h_utok_pod") : qsTr("h_obrana_pod"); color: Tema.textTlumeny; font.pixelSize: 12 }
                    }
                }
            }
        }
        Label {
            objectName: "mojeStrana"
            visible: (p.l.stranaA || "") !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: p.l.mojeStrana === "utok" ? qsTr("h_ty_utok") : p.l.mojeStrana === "obrana" ? qsTr("h_ty_obrana") : qsTr("h_strana_pravidlo")
            color: Tema.text
            Accessible.name: text
        }
    }
}
