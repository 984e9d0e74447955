import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The Profile tab: the citizen card, the weekly streak, the currency explainer, the party evening link and the
// settings list. Pulling the page down loads it again. The wardrobe opens over the tab.
Item {
    id: koren
    objectName: "tabOdmeny"
    property alias stav: stav
    property bool satnik: false
    // Another screen (the office's character) asked for the wardrobe: open it, now or when this tab is built.
    function vezmiSatnik() {
        if (!Aplikace.chciSatnik)
            return
        Aplikace.chciSatnik = false
        koren.satnik = true
    }
    Component.onCompleted: vezmiSatnik()
    Connections {
        target: Aplikace
        function onChciSatnikChanged() { koren.vezmiSatnik() }
    }

    Flickable {
        id: tab
        anchors.fill: parent
        visible: !koren.satnik
        contentHeight: sloupec.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < -70) stav.nacti()
        ScrollBar.vertical: ScrollBar {}

        TabOdmenyStav {
            id: stav
            objectName: "odmenyStav"
            Component.onCompleted: nacti()
        }
        PriObnove { obrazovka: koren; onObnov: stav.nacti() }

        Column {
            id: sloupec
            x: Math.max(16, (tab.width - width) / 2)
            y: 16
            width: Math.min(tab.width - 32, 640)
            spacing: 14

            ZlatyText {
                text: qsTr("odmeny_titul")
                velikost: 26
            }
            KartaObcana {
                visible: Ja.obcan
                width: Math.min(parent.width, 420)
                anchors.horizontalCenter: parent.horizontalCenter
            }
            SkloPanel {
                objectName: "streakPanel"
                visible: Ja.jmeno !== ""
                width: parent.width
                Label {
                    objectName: "streakRadek"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: S.pocet("streak_radek", stav.tydnuPoSobe)
                    color: Tema.text
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
                Row {
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10; height: 10; radius: 5
                        color: stav.tentoTyden ? "#4CAF50" : "#6B6760"
                    }
                    Label {
                        objectName: "streakTyden"
                        textFormat: Text.PlainText
                        text: stav.tentoTyden ? qsTr("streak_tyden_ano") : qsTr("streak_tyden_ne")
                        color: stav.tentoTyden ? "#81C784" : Tema.textTlumeny
                    }
                }
            }
            CoJak {
                width: parent.width
                co: qsTr("sakura_co")
                jak: qsTr("sakura_jak")
            }
            SkloPanel {
                width: parent.width
                odsazeni: 6
                RadekNastaveni {
                    objectName: "partyVecer"
                    Layout.fillWidth: true
                    symbol: "🎉"
                    text: qsTr("party_vecer")
                    podtitul: qsTr("party_vecer_pop")
                    onClicked: Prohlizec.otevri(stav.adresaWebu("/party/"))
                }
            }
            SkloPanel {
                objectName: "nastaveniPanel"
                width: parent.width
                titul: qsTr("nastaveni")
                odsazeni: 6
                mezera: 0
                RadekNastaveni {
                    objectName: "nastaveniJazyk"
                    Layout.fillWidth: true
                    symbol: "🌐"
                    text: qsTr("jazyk")
                    podtitul: S.jazykNazev
                    onClicked: Navigace.pridej("VolbaJazyka", { rezim: "domov" })
                }
                RadekNastaveni {
                    objectName: "nastaveniAppka"
                    Layout.fillWidth: true
                    symbol: "⬇"
                    text: qsTr("appka_stahnout")
                    podtitul: stav.verze
                    onClicked: Prohlizec.otevri(stav.adresaWebu("/appka/"))
                }
                RadekNastaveni {
                    objectName: "nastaveniNovinky"
                    Layout.fillWidth: true
                    symbol: "✨"
                    text: qsTr("co_je_noveho")
                    podtitul: stav.verze
                    onClicked: coJeNoveho.open()
                }
                Label {
                    objectName: "skinRadek"
                    visible: stav.skinNazev !== ""
                    Layout.fillWidth: true
                    Layout.leftMargin: 52
                    textFormat: Text.PlainText
                    text: qsTr("skin_radek").replace("{s}", stav.skinNazev)
                    color: Tema.textTlumeny
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
                RadekNastaveni {
                    objectName: "nastaveniSatnik"
                    Layout.fillWidth: true
                    symbol: "👕"
                    text: qsTr("satnik_titul")
                    podtitul: qsTr("founder_pop")
                    onClicked: koren.satnik = true
                }
                ProObcany {
                    Layout.fillWidth: true
                    implicitHeight: parovaniRadek.implicitHeight
                    RadekNastaveni {
                        id: parovaniRadek
                        objectName: "nastaveniParovani"
                        width: parent.width
                        symbol: "📱"
                        text: qsTr("parovani")
                        onClicked: parovaci.open()
                    }
                }
                ProObcany {
                    Layout.fillWidth: true
                    implicitHeight: aktivitaRadek.implicitHeight
                    RadekNastaveni {
                        id: aktivitaRadek
                        objectName: "nastaveniAktivita"
                        width: parent.width
                        symbol: "👁"
                        text: qsTr("akt_prepinac")
                        maPrepinac: true
                        zapnuto: stav.ukazAktivitu
                        enabled: !stav.uklada
                        onPrepnuto: hodnota => stav.prepniAktivitu(hodnota)
                    }
                }
                ProObcany {
                    Layout.fillWidth: true
                    implicitHeight: bugRadek.implicitHeight
                    RadekNastaveni {
                        id: bugRadek
                        objectName: "nastaveniBug"
                        width: parent.width
                        symbol: "🐞"
                        text: qsTr("bug_dialog").replace("{n}", stav.odmenaBug)
                        podtitul: qsTr("bug_pop")
                        onClicked: bug.open()
                    }
                }
                RadekNastaveni {
                    objectName: "nastaveniOdhlasit"
                    Layout.fillWidth: true
                    symbol: "⎋"
                    text: qsTr("odhlasit")
                    onClicked: stav.odhlas()
                }
                ProObcany {
                    Layout.fillWidth: true
                    implicitHeight: smazatRadek.implicitHeight
                    RadekNastaveni {
                        id: smazatRadek
                        objectName: "nastaveniSmazat"
                        width: parent.width
                        symbol: "✕"
                        cervene: true
                        text: qsTr("smazat_ucet")
                        podtitul: qsTr("smazat_pop")
                        enabled: !stav.maze
                        onClicked: smazat.open()
                    }
                }
            }
        }

    }

    Loader {
        anchors.fill: parent
        active: koren.satnik
        sourceComponent: GalerieSkinu {
            zpet: () => {
                koren.satnik = false
                stav.nacti()
            }
        }
    }

    CoJeNovehoDialog { id: coJeNoveho; verze: stav.verze }
    ParovaciDialog { id: parovaci }
    BugDialog { id: bug; odmena: stav.odmenaBug }
    SmazatUcetDialog { id: smazat; onSmazat: stav.smazUcet() }
}
