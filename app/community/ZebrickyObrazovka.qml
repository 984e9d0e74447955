import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Delegates here read the injected modelData/index (moving them to required properties is pending).
// qmllint disable unqualified

// The season's leaderboards: the chooser of boards, the chosen board's prizes and rows in pages of 25, the
// season fund and how the points are counted. A player with a citizen card opens the player card.
Page {
    id: strana
    objectName: "zebrickyObrazovka"
    background: Rectangle { color: Tema.pozadi }
    ZebrickyStav { id: stav; objectName: "zebrickyStav" }
    Component.onCompleted: stav.nacti()
    PriObnove { obrazovka: strana; onObnov: stav.nacti() }
    function otevriHrace(kdo) {
        if (kdo.startsWith("KV-"))
            Navigace.pridej("HracKarta", { kdo: kdo })
    }

    header: PasStranky { titul: qsTr("leaderboards"); onZpet: strana.StackView.view.pop() }

    Flickable {
        id: svitek
        anchors.fill: parent
        contentHeight: sloupec.implicitHeight + 48
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < -70) stav.nacti()   // pull to refresh

        ColumnLayout {
            id: sloupec
            x: (parent.width - width) / 2
            y: 16
            width: Math.min(strana.width - 32, 640)
            spacing: 14

            CoJak { co: qsTr("zebricky_co"); jak: qsTr("zebricky_jak") }

            Label {
                visible: !stav.nacteno && !stav.chyba
                textFormat: Text.PlainText
                text: qsTr("nacitam")
                color: Tema.textTlumeny
            }
            // A failed load says so; boards loaded before stay below it rather than vanish.
            Label {
                objectName: "zebrickyChyba"
                visible: stav.chyba
                textFormat: Text.PlainText
                text: qsTr("server_neodpovida")
                color: Tema.chyba
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            SkloPanel {
                visible: stav.nacteno
                Layout.fillWidth: true
                titul: qsTr("dalsi_zebricky")

                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    Repeater {
                        model: stav.cipy
                        Button {
                            objectName: "cip_" + modelData.klic
                            checkable: true
                            checked: stav.vybrany === modelData.klic
                            text: modelData.nazev + (modelData.hodnota !== "" ? "  " + modelData.hodnota : "")
                            onClicked: stav.vybrany = modelData.klic
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: stav.nadpis
                    color: Tema.zlata
                    font.pixelSize: 18
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                }
                Label {
                    visible: text !== ""
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: stav.pozn
                    color: Tema.textTlumeny
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }

                // Prizes for the chosen board.
                Label {
                    visible: stav.ceny.length > 0
                    textFormat: Text.PlainText
                    text: qsTr("co_dostanou_prvni")
                    color: Tema.text
                    font.weight: Font.DemiBold
                }
                RadkyVRozvrzeni {
                    model: stav.ceny
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        RowLayout {
                            Layout.fillWidth: true
                            Label { textFormat: Text.PlainText; text: modelData.misto; color: Tema.text; Layout.preferredWidth: 32 }
                            Label { textFormat: Text.PlainText; text: modelData.penize; color: Tema.zlata; font.weight: Font.Bold; Layout.fillWidth: true }
                        }
                        Label {
                            visible: text !== ""
                            Layout.leftMargin: 32
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: modelData.navic
                            color: Tema.textTlumeny
                            font.pixelSize: 12
                            wrapMode: Text.Wrap
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTr(stav.ceny.length > 0 ? "ceny_pozn" : "ceny_prazdno")
                    color: Tema.textTlumeny
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }

                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Tema.okraj }

                Label {
                    objectName: "zebricekPrazdno"
                    visible: stav.prazdno !== ""
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: stav.prazdno
                    color: Tema.textTlumeny
                    wrapMode: Text.Wrap
                }
                RadkyVRozvrzeni {
                    model: stav.radky
                    RadekTabulky {
                        objectName: "radek" + index
                        Layout.fillWidth: true
                        radek: model.radek
                        klic: stav.vybrany
                        onOtevrit: function(kdo) { strana.otevriHrace(kdo) }
                    }
                }
                Button {
                    objectName: "ukazatDalsi"
                    visible: stav.dalsi
                    Layout.alignment: Qt.AlignHCenter
                    enabled: stav.nacitaSe === ""
                    text: qsTr(stav.nacitaSe === stav.vybrany ? "nacitam" : "ukazat_dalsi")
                    onClicked: stav.dalsiStranka(stav.vybrany)
                }
                Label {
                    objectName: "zCelkem"
                    visible: text !== ""
                    Layout.alignment: Qt.AlignHCenter
                    textFormat: Text.PlainText
                    text: stav.celkem
                    color: Tema.textTlumeny
                    font.pixelSize: 12
                }
                Label {
                    visible: text !== ""
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: stav.klipTyden
                    color: Tema.textTlumeny
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "skrytoTestovacich"
                    visible: text !== ""
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: stav.skryto
                    color: Tema.textTlumeny
                    font.pixelSize: 11
                    font.italic: true
                    wrapMode: Text.Wrap
                }
            }

            SkloPanel {
                visible: stav.nacteno
                Layout.fillWidth: true
                titul: qsTr("fond_sezony")
                Label {
                    visible: !stav.maFond
                    textFormat: Text.PlainText
                    text: qsTr("ceny_prazdno")
                    color: Tema.textTlumeny
                }
                Label {
                    visible: stav.maFond
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: stav.fondNadpis
                    color: Tema.zlata
                    font.pixelSize: 24
                    font.weight: Font.Black
                    wrapMode: Text.Wrap
                }
                RadkyVRozvrzeni {
                    model: stav.fond
                    RowLayout {
                        Layout.fillWidth: true
                        Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: modelData.nazev; color: Tema.text }
                        Label {
                            textFormat: Text.PlainText
                            text: modelData.hodnota
                            color: modelData.tlumene ? Tema.textTlumeny : Tema.zlata
                            font.weight: modelData.tlumene ? Font.Normal : Font.Bold
                        }
                    }
                }
            }

            SkloPanel {
                visible: stav.nacteno && (stav.metoda !== "" || stav.poznVzorec !== "" || stav.zdroj !== "")
                Layout.fillWidth: true
                titul: qsTr("jak_se_pocita")
                RadkyVRozvrzeni {
                    model: [stav.metoda, stav.poznVzorec, stav.zdroj]
                    Label {
                        visible: modelData !== ""
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: modelData
                        color: index === 0 ? Tema.text : Tema.textTlumeny
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
