pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A member's player card, 320 px wide: initials, name and number, then matches, wins, win rate and rating, and how
// he behaves in game with the thumbs (inert on the member's own card) and the reputation once it is known.
// `ukaz(cislo, jmeno)` opens it.
Dialog {
    id: dialog
    objectName: "kartaHraceDialog"
    property string jmeno
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 320
    modal: true
    function ukaz(cislo, jmeno) {
        dialog.jmeno = jmeno
        stav.cislo = ""
        stav.cislo = cislo
        dialog.open()
    }
    KartaHraceStav { id: stav }
    header: RowLayout {
        spacing: 10
        Iniciala { Layout.margins: 12; jmeno: dialog.jmeno || stav.cislo; velikost: 40 }
        ColumnLayout {
            spacing: 0
            Label { textFormat: Text.PlainText; text: dialog.jmeno || stav.cislo; color: Tema.text; font.pixelSize: 17; font.weight: Font.DemiBold }
            Label { textFormat: Text.PlainText; text: stav.cislo; color: Tema.textTlumeny; font.pixelSize: 11 }
        }
    }
    contentItem: ColumnLayout {
        spacing: 8
        Label {
            visible: stav.stav !== 1
            textFormat: Text.PlainText
            text: stav.stav === 0 ? qsTr("nacitam") : qsTr("nedovolano_co")
            color: Tema.textTlumeny
        }
        GridLayout {
            visible: stav.stav === 1
            columns: 4
            Layout.fillWidth: true
            Repeater {
                model: [{ k: "h_stat_zapasy", v: "zapasy", p: "" }, { k: "h_stat_vyhry", v: "vyhry", p: "" },
                        { k: "h_stat_winrate", v: "winrate", p: " %" }, { k: "h_rating", v: "rating", p: "" }]
                ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        textFormat: Text.PlainText
                        text: stav.staty[parent.modelData.v] !== undefined ? stav.staty[parent.modelData.v] + parent.modelData.p : ""
                        color: Tema.zlata
                        font.pixelSize: 17
                        font.weight: Font.Bold
                    }
                    Label { textFormat: Text.PlainText; text: qsTr(parent.modelData.k); color: Tema.textTlumeny; font.pixelSize: 9 }
                }
            }
        }
        Rectangle { visible: stav.stav === 1; Layout.fillWidth: true; height: 1; color: Tema.okraj }
        Label { visible: stav.stav === 1; textFormat: Text.PlainText; text: qsTr("h_jak_se_chova"); color: Tema.textTlumeny; font.pixelSize: 11 }
        Palce {
            visible: stav.stav === 1
            objectName: "palceHrace"
            like: stav.staty.like || 0
            dislike: stav.staty.dislike || 0
            muj: stav.staty.muj_hlas || 0
            hlasuje: stav.hlasuje
            akce: stav.vlastni ? null : (hodnota) => stav.palec(hodnota)
        }
        Label {
            visible: stav.stav === 1 && stav.staty.reputace !== undefined
            textFormat: Text.PlainText
            text: qsTr("h_reputace") + " " + stav.staty.reputace + " %"
            color: Tema.text
        }
        Label { visible: stav.stav === 1; Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr("h_palec_pravidlo"); color: Tema.textTlumeny; wrapMode: Text.Wrap; font.pixelSize: 11 }
        Label { visible: stav.zprava !== ""; Layout.fillWidth: true; textFormat: Text.PlainText; text: stav.zprava; color: Tema.zlata; wrapMode: Text.Wrap }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole }
    }
}
