pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The match board (posted matches with their places and the join or leave button, and posting one's own) and
// the matches playing right now.
ColumnLayout {
    id: blok
    required property TabuleStav tabule
    spacing: 14

    SkloPanel {
        objectName: "tabuleZapasu"
        titul: qsTr("h_tabule_zapasu")
        mezera: 10
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("h_kdo_chce_hrat")
            color: Tema.textTlumeny
            font.pixelSize: 12
        }
        // The board could not be loaded.
        RowLayout {
            objectName: "tabuleNedovolano"
            visible: blok.tabule.stav === TabuleStav.Nedovolano
            Layout.fillWidth: true
            spacing: 10
            Label { textFormat: Text.PlainText; text: "☁"; color: Tema.textTlumeny; font.pixelSize: 22 }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("nedovolano_co")
                color: Tema.text
                wrapMode: Text.Wrap
                Accessible.name: text
            }
        }
        Prazdno {
            objectName: "tabulePrazdna"
            visible: blok.tabule.stav === TabuleStav.Mam && blok.tabule.vypsane.length === 0
            text: qsTr("h_tabule_prazdna")
            text2: qsTr("h_vypsat_pod")
        }
        RadkyVRozvrzeni {
            model: blok.tabule.stav === TabuleStav.Nedovolano ? [] : blok.tabule.vypsane
            delegate: RowLayout {
                id: radek
                required property var modelData
                required property int index
                objectName: "radekTabule" + index
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    spacing: 2
                    DrukText { objectName: "casTabule"; text: radek.modelData.cas; velikost: 18; color: Tema.zlata }
                    Label {
                        textFormat: Text.PlainText
                        text: radek.modelData.volno
                        color: Tema.textTlumeny
                        font.pixelSize: 11
                        Accessible.name: text
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "titulekTabule"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: radek.modelData.titulek
                        color: Tema.text
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        Accessible.name: text
                    }
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: radek.modelData.radek
                        color: Tema.textTlumeny
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        Accessible.name: text
                    }
                }
                ProObcany {
                    Layout.preferredWidth: tlacitko.implicitWidth
                    Layout.preferredHeight: tlacitko.implicitHeight
                    TlacitkoPas {
                        id: tlacitko
                        objectName: "tabuleAkce" + radek.index
                        primarni: !radek.modelData.prihlasen
                        text: radek.modelData.prihlasen ? qsTr("h_odhlasit") : qsTr("h_pridat_se")
                        akce: blok.tabule.pracuje ? null : () => blok.tabule.akce(radek.modelData.id)
                    }
                }
            }
        }
        ProObcany {
            Layout.preferredWidth: vypsat.implicitWidth
            Layout.preferredHeight: vypsat.implicitHeight
            Layout.bottomMargin: 6
            TlacitkoPas {
                id: vypsat
                objectName: "vypsatZapas"
                text: qsTr("h_vypsat_zapas")
                znak: "+"
                akce: blok.tabule.pracuje ? null : () => dialog.open()
            }
        }
    }

    SkloPanel {
        objectName: "hrajeSeTed"
        titul: qsTr("h_hraje_se_ted")
        mezera: 10
        vpravo: Component {
            StitekHrat {
                visible: blok.tabule.bezici.length > 0
                text: blok.tabule.stitekBezicich
                barva: "#4ADE80"
                kompaktni: true
            }
        }
        Label {
            objectName: "tedNikdo"
            visible: blok.tabule.bezici.length === 0
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            textFormat: Text.PlainText
            text: qsTr("h_ted_nikdo")
            color: Tema.textTlumeny
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        RadkyVRozvrzeni {
            spacing: 14
            model: blok.tabule.bezici
            delegate: RowLayout {
                id: bezi
                required property var modelData
                required property int index
                objectName: "radekBezi" + index
                spacing: 12
                DrukText { objectName: "skoreBezi"; text: bezi.modelData.skore; velikost: 18; color: Tema.zlata }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        spacing: 8
                        Label {
                            textFormat: Text.PlainText
                            text: bezi.modelData.rezim
                            color: Tema.text
                            font.weight: Font.Bold
                            Accessible.name: text
                        }
                        StitekHrat { text: qsTr("h_zive_stitek"); barva: "#4ADE80"; kompaktni: true }
                    }
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: bezi.modelData.radek
                        color: Tema.textTlumeny
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        Accessible.name: text
                    }
                }
                TlacitkoPas {
                    objectName: "sledovat" + bezi.index
                    text: qsTr("h_sledovat")
                    akce: () => blok.tabule.sledovat()
                }
            }
        }
    }

    TabuleVypsat {
        id: dialog
        rezimy: blok.tabule.rezimy
        onVypsano: (rezim, minut, kapacita, poznamka) => blok.tabule.vypis(rezim, minut, kapacita, poznamka)
    }
}
