import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The play tab's mode cards: the ranked solo hero card; duo and scrim; tournament and duel; the arena across
// the full width. Duo, scrim and arena open the queue's detail block, the duel card the duel screen.
ColumnLayout {
    id: karty
    objectName: "karty"
    required property HratRozlozeni rozlozeni
    required property TabHratStav stav
    required property TabuleStav tabule
    required property TurnajStav turnaj
    required property bool trest
    signal sezona()
    signal duely()
    // Read untyped: the maps of the overview and the tournament.
    readonly property var turnajBlok: turnaj.blok
    readonly property var solo: { tabule.stav; return tabule.pilulky("ranked_solo") }
    readonly property bool veFronteSolo: stav.vFronte && stav.rezim === "ranked_solo"
    function veFronte(klic: string): string {
        karty.tabule.stav
        return karty.tabule.pilulky(klic).veFronte
    }
    spacing: 12

    HeroKarta {
        Layout.fillWidth: true
        siroka: karty.rozlozeni.dvaSloupce
        obrazek: karty.rozlozeni.obrazek("/assets/img/gates/play.jpg")
        veFronte: karty.solo.veFronte
        cekani: karty.solo.cekani
        veFronteSolo: karty.veFronteSolo
        tlacitkoPovoleno: !karty.stav.pracuje && (!karty.trest || karty.veFronteSolo)
        onAkce: karty.veFronteSolo ? karty.stav.zFronty() : karty.stav.vstupDoRezimu("ranked_solo")
        onSezona: karty.sezona()
        onNastavit: karty.rozlozeni.detailRezimu("ranked_solo")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        KartaHrat {
            objectName: "kartaDuo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            vyskaObrazku: karty.rozlozeni.vyskaKarty
            obrazek: karty.rozlozeni.obrazek("/assets/img/office/klany_brana.webp")
            stitek: qsTr("h_stitek_parta")
            titul: qsTr("h_karta_duo")
            text: qsTr("h_karta_duo_pod")
            tlacitko: qsTr("h_sestavit_partu")
            veFronte: karty.veFronte("ranked_duo")
            akce: function() { karty.rozlozeni.detailRezimu("ranked_duo", "crew") }
        }
        KartaHrat {
            objectName: "kartaScrim"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            vyskaObrazku: karty.rozlozeni.vyskaKarty
            obrazek: karty.rozlozeni.obrazek("/assets/img/office/scrim_brana.webp")
            stitek: qsTr("h_stitek_tymy")
            titul: qsTr("h_karta_scrim")
            text: qsTr("h_karta_scrim_pod")
            tlacitko: qsTr("h_najit_soupere")
            veFronte: karty.veFronte("scrim")
            akce: function() { karty.rozlozeni.detailRezimu("scrim") }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        KartaHrat {
            objectName: "kartaTurnaj"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            vyskaObrazku: karty.rozlozeni.vyskaKarty
            obrazek: karty.rozlozeni.obrazek("/assets/img/office/turnaj_brana.webp")
            stitek: karty.turnajBlok.ma === true ? qsTr("h_stitek_start") : ""
            titul: karty.turnajBlok.ma === true ? karty.turnajBlok.nazev : qsTr("h_karta_turnaj")
            text: karty.turnajBlok.ma === true ? (karty.turnajBlok.tymu || "") : qsTr("h_turnaj_zadny") + " " + qsTr("h_turnaj_az_bude")
            tlacitko: karty.turnajBlok.ma === true ? qsTr("h_prihlasit_tym") : ""
            akce: karty.turnajBlok.ma === true ? function() { Navigace.zprava(qsTr("h_turnaj_dole")) } : null
        }
        KartaHrat {
            objectName: "kartaDuel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            vyskaObrazku: karty.rozlozeni.vyskaKarty
            obrazek: karty.rozlozeni.obrazek("/assets/img/office/vyzvy_brana.webp")
            stitek: qsTr("h_stitek_novinka")
            titul: qsTr("h_karta_duel")
            text: qsTr("h_karta_duel_pod")
            tlacitko: qsTr("h_vyzvat_na_duel")
            veFronte: karty.veFronte("duel")
            akce: function() { karty.duely() }
            vpravo: Rectangle {
                objectName: "duelyProMne"
                visible: karty.tabule.duelyProMne > 0
                width: Math.max(22, pocet.implicitWidth + 10)
                height: 22
                radius: 11
                color: "#111015"
                border.color: Tema.zlata
                Label { id: pocet; anchors.centerIn: parent; textFormat: Text.PlainText; text: karty.tabule.duelyProMne; color: Tema.zlataSvetla; font.weight: Font.Bold }
            }
            Label {
                Layout.fillWidth: true
                visible: karty.tabule.duelDnes !== ""
                textFormat: Text.PlainText
                text: karty.tabule.duelDnes
                color: Tema.textTlumeny
                font.pixelSize: 12
            }
        }
    }
    KartaHrat {
        objectName: "kartaArena"
        Layout.fillWidth: true
        vyskaObrazku: karty.rozlozeni.vyskaKarty
        obrazek: karty.rozlozeni.obrazek("/assets/img/office/watch_brana.webp")
        stitek: qsTr("h_stitek_rychle")
        titul: qsTr("h_karta_arena")
        text: qsTr("h_karta_arena_pod")
        tlacitko: qsTr("h_vybrat_velikost")
        veFronte: karty.veFronte("arena")
        akce: function() { karty.rozlozeni.detailRezimu("arena") }
    }
}
