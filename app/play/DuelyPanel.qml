pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The duels panel: the explanation, then the challenge, incoming challenges and the member's duels (left) and the
// month's ladder (right) from 900 px; narrower, the four blocks one below the other. Pulling down loads again.
Flickable {
    id: panel
    objectName: "duelyPanel"
    property alias stav: stav
    readonly property bool siroke: (Window.window ? Window.window.width : width) >= Tema.desktopOd
    contentHeight: sloupec.implicitHeight + 32
    clip: true
    onDragEnded: if (contentY < -70) stav.nacti()

    DuelyStav {
        id: stav
        Component.onCompleted: nacti()
    }
    PriObnove { obrazovka: panel; onObnov: stav.nacti() }

    ColumnLayout {
        id: sloupec
        x: 16
        y: 16
        width: panel.width - 32
        spacing: 14
        SkloPanel { CoJak { co: qsTr("duel_co"); jak: qsTr("duel_jak") } }
        SkloPanel {
            visible: stav.stav === 2
            RowLayout {
                Label { text: "☁"; textFormat: Text.PlainText; color: Tema.textTlumeny; font.pixelSize: 22 }
                Label { textFormat: Text.PlainText; text: qsTr("nedovolano_co"); color: Tema.text; wrapMode: Text.Wrap; Layout.fillWidth: true }
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: panel.siroke ? 2 : 1
            columnSpacing: 14
            rowSpacing: 14
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 58
                Layout.alignment: Qt.AlignTop
                spacing: 14
                SkloPanel {
                    titul: qsTr("duel_vyzvat")
                    mezera: 8
                    Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr("duel_vyzvat_pod"); color: Tema.textTlumeny; wrapMode: Text.Wrap }
                    Polozka {
                        id: souperRadek
                        objectName: "duelSouper"
                        Layout.fillWidth: true
                        // As tall as the chosen opponent's row (avatar and two lines), which grows when he is chosen.
                        Layout.preferredHeight: souperRadek.implicitContentHeight + souperRadek.topPadding + souperRadek.bottomPadding
                        onClicked: vyber.open()
                        contentItem: RowLayout {
                            spacing: 10
                            Iniciala { visible: stav.souper !== ""; jmeno: stav.souperJmeno; velikost: 32 }
                            ColumnLayout {
                                spacing: 0
                                Label { visible: stav.souper !== ""; textFormat: Text.PlainText; text: qsTr("duel_kdo_je"); color: Tema.textTlumeny; font.pixelSize: 11 }
                                Label {
                                    objectName: "duelSouperJmeno"
                                    textFormat: Text.PlainText
                                    text: stav.souper !== "" ? stav.souperJmeno + " · " + stav.souper : qsTr("duel_vyber_koho")
                                    color: Tema.text
                                }
                            }
                        }
                    }
                    Label { objectName: "duelOKolik"; textFormat: Text.PlainText; text: qsTr("duel_o_kolik"); color: Tema.textTlumeny }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: stav.sazky
                            Button {
                                required property int modelData
                                objectName: "sazka_" + modelData
                                text: modelData
                                // The chosen stake is drawn in gold; choosing it again keeps it.
                                highlighted: stav.sazka === modelData
                                palette.button: highlighted ? Tema.zlata : Tema.povrch
                                palette.buttonText: highlighted ? Tema.pozadi : Tema.text
                                font.weight: highlighted ? Font.Bold : Font.Normal
                                Accessible.name: text + " " + qsTr("duel_bodu")
                                Accessible.checkable: true
                                Accessible.checked: highlighted
                                onClicked: stav.sazka = modelData
                            }
                        }
                    }
                    TextField {
                        id: vzkaz
                        objectName: "duelVzkaz"
                        Layout.fillWidth: true
                        maximumLength: 200
                        placeholderText: qsTr("duel_vzkaz")
                    }
                    ProObcany {
                        Layout.fillWidth: true
                        implicitHeight: odeslat.implicitHeight
                        ZlateTlacitko {
                            id: odeslat
                            objectName: "duelOdeslat"
                            width: parent.width
                            text: stav.posilam ? "…" : qsTr("duel_odeslat")
                            akce: !stav.posilam && stav.souper !== "" ? () => { stav.vyzvat(vzkaz.text); vzkaz.text = "" } : null
                        }
                    }
                    Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr("duel_plati"); color: Tema.textTlumeny; wrapMode: Text.Wrap; font.pixelSize: 11 }
                }
                SkloPanel {
                    titul: qsTr("duel_prichozi")
                    mezera: 8
                    RowLayout {
                        visible: stav.prichozi.length === 0
                        Label { text: "✉"; textFormat: Text.PlainText; color: Tema.textTlumeny }
                        Label { textFormat: Text.PlainText; text: qsTr("duel_zadna_vyzva"); color: Tema.textTlumeny }
                    }
                    RadkyVRozvrzeni {
                        spacing: 8
                        model: stav.prichozi
                        RowLayout {
                            id: vyzva
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 8
                            Iniciala { jmeno: vyzva.modelData.kdo; velikost: 32 }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr("duel_te_vyzyva").replace("{kdo}", vyzva.modelData.kdo); color: Tema.text; wrapMode: Text.Wrap }
                                Label { textFormat: Text.PlainText; text: vyzva.modelData.body + " " + qsTr("duel_bodu"); color: Tema.zlata }
                                Label {
                                    objectName: "duelVzkaz_" + vyzva.modelData.id
                                    visible: vyzva.modelData.vzkaz !== ""
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: "“" + vyzva.modelData.vzkaz + "”"
                                    color: Tema.text
                                    font.italic: true
                                    wrapMode: Text.Wrap
                                }
                                Label {
                                    objectName: "odpocet_" + vyzva.modelData.id
                                    textFormat: Text.PlainText
                                    text: stav.cas >= 0 && stav.vyprsela(vyzva.modelData.platiDo) ? qsTr("duel_stav_vyprsela")
                                        : stav.cas >= 0 ? stav.odpocet(vyzva.modelData.platiDo) : ""
                                    color: stav.cas >= 0 && stav.cervene(vyzva.modelData.platiDo) ? "#FF6B6B" : Tema.textTlumeny
                                }
                            }
                            Button {
                                objectName: "duelPrijmout_" + vyzva.modelData.id
                                visible: stav.cas >= 0 && !stav.vyprsela(vyzva.modelData.platiDo)
                                text: qsTr("duel_prijmout")
                                enabled: !stav.posilam
                                onClicked: stav.odpovez(vyzva.modelData.id, true)
                            }
                            Button {
                                visible: stav.cas >= 0 && !stav.vyprsela(vyzva.modelData.platiDo)
                                text: qsTr("duel_odmitnout")
                                flat: true
                                enabled: !stav.posilam
                                onClicked: stav.odpovez(vyzva.modelData.id, false)
                            }
                        }
                    }
                }
                SkloPanel {
                    titul: qsTr("duel_moje")
                    mezera: 8
                    Label { visible: stav.souhrn !== ""; textFormat: Text.PlainText; text: stav.souhrn; color: Tema.zlata }
                    Label { visible: stav.moje.length === 0; textFormat: Text.PlainText; text: qsTr("duel_zadny"); color: Tema.textTlumeny }
                    RadkyVRozvrzeni {
                        spacing: 8
                        model: stav.moje
                        RowLayout {
                            id: duel
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 8
                            Label {
                                textFormat: Text.PlainText
                                text: duel.modelData.ikona === "vyhra" ? "✔" : duel.modelData.ikona === "prohra" ? "✖" : "⌛"
                                color: duel.modelData.ikona === "vyhra" ? "#4ADE80" : duel.modelData.ikona === "prohra" ? "#FF6B6B" : Tema.textTlumeny
                                font.pixelSize: 18
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: duel.modelData.nadpis; color: Tema.text; elide: Text.ElideRight }
                                Label { objectName: "duelStav_" + duel.modelData.id; textFormat: Text.PlainText; text: duel.modelData.popis; color: Tema.textTlumeny; font.pixelSize: 11 }
                                Label { visible: duel.modelData.vzkaz !== ""; Layout.fillWidth: true; textFormat: Text.PlainText; text: "“" + duel.modelData.vzkaz + "”"; color: Tema.textTlumeny; font.italic: true; font.pixelSize: 11; elide: Text.ElideRight }
                            }
                            Button {
                                visible: duel.modelData.nahlasit
                                objectName: "duelNahlas_" + duel.modelData.id
                                text: qsTr("duel_nahlas")
                                enabled: !stav.posilam
                                onClicked: { nahlaseni.duel = duel.modelData.id; nahlaseni.souper = duel.modelData.souper; nahlaseni.open() }
                            }
                        }
                    }
                }
            }
            SkloPanel {
                Layout.preferredWidth: 42
                Layout.alignment: Qt.AlignTop
                titul: qsTr("duel_zebricek")
                mezera: 6
                Label { visible: stav.mesic !== ""; textFormat: Text.PlainText; text: stav.mesic; color: Tema.textTlumeny; font.pixelSize: 11 }
                Label { visible: stav.cenaText !== ""; Layout.fillWidth: true; textFormat: Text.PlainText; text: stav.cenaText; color: Tema.zlata; wrapMode: Text.Wrap }
                RowLayout {
                    visible: stav.zebricek.length === 0
                    Label { text: "🏆"; textFormat: Text.PlainText }
                    Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr("duel_zebricek_prazdny"); color: Tema.textTlumeny; wrapMode: Text.Wrap }
                }
                RadkyVRozvrzeni {
                    spacing: 6
                    model: stav.zebricek
                    Rectangle {
                        id: radek
                        required property var modelData
                        objectName: "zebricek_" + modelData.cislo
                        Layout.fillWidth: true
                        implicitHeight: 44
                        TapHandler {
                            enabled: radek.modelData.cislo !== ""
                            onTapped: kartaHrace.ukaz(radek.modelData.cislo, radek.modelData.jmeno)
                        }
                        radius: 10
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: radek.modelData.ja ? Qt.rgba(0xA9 / 255, 0xC7 / 255, 0xE8 / 255, 0.13)
                                                                  : radek.modelData.misto <= 3 ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.15 - 0.045 * (radek.modelData.misto - 1)) : "transparent" }
                            GradientStop { position: 1; color: "transparent" }
                        }
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            spacing: 8
                            Label { textFormat: Text.PlainText; text: radek.modelData.misto; color: radek.modelData.misto <= 3 ? Tema.zlataSvetla : Tema.textTlumeny; font.weight: Font.Bold }
                            Iniciala { jmeno: radek.modelData.jmeno; velikost: 26 }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: radek.modelData.jmeno; color: Tema.text; elide: Text.ElideRight }
                                Label { visible: radek.modelData.vyher !== undefined; textFormat: Text.PlainText; text: (radek.modelData.vyher || 0) + " " + qsTr("duel_vyher"); color: Tema.textTlumeny; font.pixelSize: 11 }
                            }
                            ColumnLayout {
                                spacing: 0
                                Label { Layout.alignment: Qt.AlignRight; textFormat: Text.PlainText; text: radek.modelData.body; color: Tema.zlata; font.weight: Font.Bold }
                                Label { Layout.alignment: Qt.AlignRight; textFormat: Text.PlainText; text: qsTr("duel_body"); color: Tema.textTlumeny; font.pixelSize: 10 }
                            }
                        }
                    }
                }
                Rectangle { visible: stav.mojePoradi > 0; Layout.fillWidth: true; height: 1; color: Tema.okraj }
                Label {
                    objectName: "duelMojePoradi"
                    visible: stav.mojePoradi > 0
                    textFormat: Text.PlainText
                    text: qsTr("duel_moje_poradi").replace("{n}", stav.mojePoradi)
                    color: Tema.text
                }
            }
        }
    }

    KartaHraceDialog { id: kartaHrace }
    DuelyVyberSoupere { id: vyber; onVybran: (cislo) => stav.souper = cislo }
    Dialog {
        id: nahlaseni
        objectName: "duelNahlaseni"
        property int duel: 0
        property string souper
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(380, (parent ? parent.width : 380) - 32)
        modal: true
        title: qsTr("duel_kdo_vyhral")
        contentItem: Label { textFormat: Text.PlainText; text: qsTr("duel_kdo_vyhral_pod"); color: Tema.text; wrapMode: Text.Wrap }
        footer: DialogButtonBox {
            Button { objectName: "vyhralJsem"; text: qsTr("duel_vyhral_jsem"); onClicked: { nahlaseni.close(); stav.nahlas(nahlaseni.duel, Ja.cislo) } }
            Button { objectName: "vyhralSouper"; text: qsTr("duel_vyhral_souper"); onClicked: { nahlaseni.close(); stav.nahlas(nahlaseni.duel, nahlaseni.souper) } }
        }
    }
}
