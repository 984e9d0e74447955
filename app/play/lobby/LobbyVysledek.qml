pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The result: score, MVP, verification note, the match table, confirming or disputing, what's next.
ColumnLayout {
    id: p
    property LobbyPanelStav stav
    property bool siroke: false
    readonly property var l: stav.l
    readonly property var v: l.vysledek || ({})
    spacing: 14

    SkloPanel {
        objectName: "vysledekPanel"
        titul: qsTr("h_vysledek_zapasu")
        vpravo: Component {
            StitekHrat {
                text: p.l.stav === "spor" ? qsTr("h_spor") : p.l.stav === "vysledek_navrh" ? qsTr("h_ceka_potvrzeni") : qsTr("h_hotovo")
                barva: p.l.stav === "spor" ? "#FF6B6B" : p.l.stav === "vysledek_navrh" ? Tema.zlata : "#4ADE80"
                kompaktni: true
            }
        }
        mezera: 12
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            LobbyTymVysledku { pismeno: "A"; vitez: p.v.vitez === "A" }
            Row {
                objectName: "skore"
                spacing: 10
                Accessible.role: Accessible.StaticText
                Accessible.name: (p.v.skoreA || 0) + ":" + (p.v.skoreB || 0)
                DrukText { text: p.v.skoreA || 0; velikost: 44; color: p.v.vitez === "A" ? Tema.zlata : Tema.textTlumeny }
                DrukText { text: ":"; velikost: 44; color: Tema.textTlumeny }
                DrukText { text: p.v.skoreB || 0; velikost: 44; color: p.v.vitez === "B" ? Tema.zlata : Tema.textTlumeny }
            }
            LobbyTymVysledku { pismeno: "B"; vitez: p.v.vitez === "B" }
        }
        DrukText {
            objectName: "mujVysledek"
            // A member marked as left did not play: the result is not his.
            visible: (p.l.mujTymVelky || "") !== "" && p.l.jaOdesel !== true
            Layout.alignment: Qt.AlignHCenter
            text: p.l.mujTymVelky === p.v.vitez ? qsTr("h_vyhrali_jsme") : qsTr("h_prohrali_jsme")
            color: p.l.mujTymVelky === p.v.vitez ? "#4ADE80" : "#FF6B6B"
            velikost: 16
        }
        RowLayout {
            visible: p.v.mvp !== undefined && p.v.mvp.znacka !== undefined
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            AvatarKV { znacka: p.v.mvp && p.v.mvp.znacka ? p.v.mvp.znacka : ""; barvaKruhu: Tema.zlata; velikost: 44 }
            ColumnLayout {
                spacing: 0
                Text { textFormat: Text.PlainText; text: qsTr("h_mvp"); color: Tema.zlata; font.pixelSize: 11; font.weight: Font.Black; font.letterSpacing: 2 }
                Text { textFormat: Text.PlainText; text: p.v.mvp && p.v.mvp.jmeno ? p.v.mvp.jmeno : ""; color: Tema.text; font.weight: Font.Bold }
            }
        }
        Label {
            objectName: "overeni"
            visible: (p.v.vlajkaKlic || "") !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: (p.v.vlajkaKlic || "") !== "" ? qsTr(p.v.vlajkaKlic) : ""
            color: Tema.zlataSvetla
            font.pixelSize: 12
            Accessible.name: text
        }
    }

    SkloPanel {
        titul: qsTr("h_tabulka_zapasu")
        mezera: 6
        Text { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_co_hub_nema"); color: Tema.textTlumeny; font.pixelSize: 11 }
        RadkyVRozvrzeni {
            spacing: 6
            model: [{ pismeno: "A", tym: p.l.tymA }, { pismeno: "B", tym: p.l.tymB }]
            ColumnLayout {
                id: tymSloupec
                required property var modelData
                Layout.fillWidth: true
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    DrukText { text: qsTr("h_tym") + " " + tymSloupec.modelData.pismeno; velikost: 12; color: tymSloupec.modelData.pismeno === "A" ? Tema.zlata : "#7DD3FC" }
                    Text { visible: p.v.vitez === tymSloupec.modelData.pismeno; textFormat: Text.PlainText; text: qsTr("h_vitez"); color: "#4ADE80"; font.pixelSize: 11 }
                    Item { Layout.fillWidth: true }
                    Text {
                        visible: tymSloupec.modelData.tym && tymSloupec.modelData.tym.prumer !== undefined && tymSloupec.modelData.tym.prumer !== null
                        textFormat: Text.PlainText
                        text: qsTr("h_prumer") + " " + (tymSloupec.modelData.tym ? tymSloupec.modelData.tym.prumer : "")
                        color: Tema.textTlumeny
                        font.pixelSize: 11
                    }
                }
                RadkyVRozvrzeni {
                    spacing: 4
                    model: tymSloupec.modelData.tym ? tymSloupec.modelData.tym.clenove : []
                    RowLayout {
                        id: clen
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 8
                        AvatarSkin { hrac: clen.modelData; strana: 28 }
                        Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: clen.modelData.jmeno || clen.modelData.cislo; color: clen.modelData.ja ? Tema.zlataSvetla : Tema.text; elide: Text.ElideRight }
                        Text { visible: p.v.mvp && p.v.mvp.cislo === clen.modelData.cislo; textFormat: Text.PlainText; text: "★ " + qsTr("h_mvp"); color: Tema.zlata; font.pixelSize: 11 }
                        Text { visible: clen.modelData.maRating; textFormat: Text.PlainText; text: clen.modelData.ratingText; color: clen.modelData.ratingZmena > 0 ? "#4ADE80" : clen.modelData.ratingZmena < 0 ? Tema.chyba : Tema.textTlumeny; font.pixelSize: 12 }
                    }
                }
            }
        }
    }

    SkloPanel {
        objectName: "potvrditVysledekPanel"
        visible: p.l.stav === "vysledek_navrh" && !p.v.jsemNavrhovatel
        titul: qsTr("h_potvrdit_vysledek")
        mezera: 10
        Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_potvrdit_vysledek_pod"); color: Tema.text; Accessible.name: text }
        ProObcany {
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            ZlateTlacitko {
                objectName: "potvrditVysledek"
                width: parent.width
                text: qsTr("h_potvrdit_vysledek_tl")
                enabled: !p.stav.pracuje
                akce: function() { p.stav.vysledekPotvrdit() }
            }
        }
        Button {
            objectName: "otevritSpor"
            flat: true
            text: qsTr("h_spor_tl")
            enabled: !p.stav.pracuje
            palette.buttonText: Tema.textTlumeny
            Accessible.name: text
            onClicked: spor.open()
        }
    }

    SkloPanel {
        titul: qsTr("h_co_dal")
        mezera: 10
        ProObcany {
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            ZlateTlacitko {
                objectName: "dalsiFronta"
                width: parent.width
                text: qsTr("h_dalsi_fronta")
                akce: function() { p.stav.dalsiZapas() }
            }
        }
        Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_rematch_zatim"); color: Tema.textTlumeny; font.pixelSize: 12; Accessible.name: text }
    }

    Dialog {
        id: spor
        objectName: "sporDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(420, (parent ? parent.width : 420) - 32)
        modal: true
        title: qsTr("h_spor_tl")
        // The reason field is reached through contentItem: an id inside it would make the dialog's content
        // load eagerly.
        readonly property TextArea duvod: contentItem as TextArea
        onAboutToShow: spor.duvod.text = ""
        contentItem: TextArea {
            objectName: "sporDuvod"
            textFormat: TextEdit.PlainText
            placeholderText: qsTr("h_spor_duvod")
            wrapMode: TextEdit.Wrap
            Accessible.name: qsTr("h_spor_duvod")
            onTextChanged: if (length > 200) remove(200, length)
        }
        footer: DialogButtonBox {
            Button { text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole; Accessible.name: text }
            Button { objectName: "sporOdeslat"; text: qsTr("odeslat"); DialogButtonBox.buttonRole: Dialog.AcceptRole; Accessible.name: text }
        }
        onAccepted: p.stav.spor(spor.duvod.text)
    }
}
