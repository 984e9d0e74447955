import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The play tab: the header with the invitation, the member's numbers, the queue's boxes (dropped, penalty,
// waiting, match made), the match card, the mode cards with the queue's detail, the side block (board, running
// matches, the current moment) and the tournament; the lobby screen instead while the member is in a lobby.
Item {
    id: tab
    objectName: "tabHrat"

    TabHratStav {
        id: stav
        Component.onCompleted: otevri()
        onChciPrepnout: (titulek, text) => { prepnuti.title = titulek; prepnuti.text = text; prepnuti.open() }
    }
    MojeCisla {
        id: cisla
        Component.onCompleted: nacti()
    }
    // The match board, the running matches and the tournament below the mode cards; the season's funds.
    TabuleStav {
        id: tabule
        Component.onCompleted: otevri()
    }
    TurnajStav {
        id: turnaj
        Component.onCompleted: nacti()
    }
    Component.onCompleted: SezonaFondy.nacti()
    KartaZapasu {
        id: karta
        modFronty: stav.modCislo
        onZprava: (text) => Navigace.zprava(text)
        onZruseno: {
            stav.zkontrolujFrontu()
            stav.nactiFrontu()
        }
    }
    Connections {
        target: stav
        function onSlozenoChanged() { karta.nactiKartu(stav.slozenaKarta, stav.slozenyPin) }
        function onZmena() { karta.nastavZruseno(stav.zrusenySraz, stav.zrusilKdo) }
    }
    // A card in play changes on the other side too (a signature, a confirmation, the crown); a second signature
    // is awaited more eagerly.
    Timer {
        interval: karta.stav === "jednopodpis" ? 3000 : 10000
        repeat: true
        running: tab.visible && karta.maKartu && karta.stav !== "podepsana" && karta.stav !== "zrusena"
        onTriggered: karta.obnov()
    }
    // The clock keeps the penalty countdown and the waiting times live.
    property int ted: Hodiny.tedUnix()
    Timer { interval: 1000; running: tab.visible; repeat: true; onTriggered: tab.ted = Hodiny.tedUnix() }
    readonly property int trestZbyva: { tab.ted; return Hodiny.zbyvaDo(tab.fronta.trestDo) }
    // The shared queue state read through a plain reference: qmllint 6.4 knows no 64-bit integer type.
    readonly property var fronta: FrontaSdilene

    // While the member is in a lobby the tab shows the lobby screen instead of its normal content.
    OtevrenaLobby {
        id: otevrena
        Component.onCompleted: otevri()
    }
    // A lobby that closed (its result in, cancelled, left) changed the member's numbers, the board and maybe the
    // tournament: they load again as the tab comes back.
    Connections {
        target: otevrena
        function onLobbyChanged() {
            if (otevrena.lobby <= 0) {
                cisla.nacti()
                turnaj.nacti()
                tabule.nacti()
                tabule.nactiPrehled()
            }
        }
    }
    Loader {
        id: lobby
        anchors.fill: parent
        active: otevrena.lobby > 0
        // A Loader of Qt 6.4 cannot load components bound to their file: this file stays unbound, and its
        // components and delegates reach the ids around them directly.
        // qmllint disable unqualified
        sourceComponent: LobbyPanel {
            lobbyId: otevrena.lobby
            onZavreno: otevrena.zavri()
            onDalsiZapas: {
                otevrena.zavri()
                stav.doFronty()
            }
        }
        // qmllint enable unqualified
    }

    HratRozlozeni {
        id: rozlozeni
        sirka: tab.width
        onDetailChanged: stav.karty.serad(detailPoradi)
    }
    // Pull-to-refresh, the refresh key and the hub answering again: everything the tab shows, in this order
    // (the own lobby and the penalty included).
    function obnovVse() {
        tabule.nactiPrehled()
        stav.nactiFrontu()
        karta.obnov()
        stav.zkontrolujFrontu()
        otevrena.nactiHrat()
        turnaj.nacti()
        tabule.nacti()
        cisla.nacti()
        SezonaFondy.nacti()
    }
    PriObnove { obrazovka: tab; onObnov: tab.obnovVse() }

    SledujFokus { flick: svitekHrat }
    Flickable {
        id: svitekHrat
        objectName: "svitekHrat"
        visible: otevrena.lobby <= 0
        anchors.fill: parent
        contentHeight: sloupec.implicitHeight + 2 * rozlozeni.okraj
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        onDragEnded: if (contentY < -70) tab.obnovVse()

        ColumnLayout {
            id: sloupec
            x: rozlozeni.okraj
            y: rozlozeni.okraj
            width: parent.width - 2 * rozlozeni.okraj
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTr("hrat_titul")
                    color: Tema.zlata
                    font.pixelSize: 24
                    font.weight: Font.Black
                    font.letterSpacing: 1.5
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Odkaz {
                    objectName: "pozvatKamarada"
                    text: qsTr("pozvat_kamarada")
                    barva: Tema.zlataSvetla
                    onClicked: rozlozeni.pozvi()
                }
            }
            CoJak {
                Layout.fillWidth: true
                co: qsTr("hrat_co")
                jak: qsTr("hrat_jak")
            }

            // The member's own numbers; visitors are told they are kept for citizens.
            Box {
                objectName: "mojeCisla"
                visible: Ja.obcan
                DrukText { text: qsTr("h_moje_cisla"); color: Tema.zlata; velikost: 14; Accessible.role: Accessible.Heading }
                Label { textFormat: Text.PlainText; text: qsTr("h_moje_cisla_pod"); color: Tema.textTlumeny; font.pixelSize: 12 }
                Flow {
                    Layout.fillWidth: true
                    spacing: 18
                    Repeater {
                        model: cisla.polozky
                        delegate: Column {
                            required property var modelData
                            Accessible.role: Accessible.StaticText
                            Accessible.name: qsTr(modelData.klic) + " " + modelData.hodnota
                            Label { textFormat: Text.PlainText; text: parent.modelData.hodnota; color: Tema.zlataSvetla; font.pixelSize: 22; font.weight: Font.Black }
                            DrukText { text: qsTr(parent.modelData.klic); color: Tema.textTlumeny; velikost: 10 }
                        }
                    }
                }
            }
            ProObcanyKarta {
                Layout.fillWidth: true
                visible: !Ja.obcan
                vysvetleni: qsTr("h_moje_cisla_host")
            }
            Box {
                objectName: "vyhozen"
                visible: FrontaSdilene.frontaVyhozen !== ""
                Label { textFormat: Text.PlainText; text: qsTr("p_fronta_vyhozen_titul"); color: Tema.chyba; font.weight: Font.Bold; Accessible.name: text }
                Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("p_fronta_vyhozen"); color: Tema.text; Accessible.name: text }
                RowLayout {
                    ProObcany {
                        Layout.preferredWidth: 220
                        Layout.preferredHeight: 44
                        ZlateTlacitko {
                            width: 220
                            text: qsTr("p_fronta_zpet")
                            enabled: !stav.pracuje && tab.trestZbyva < 1
                            akce: function() { FrontaSdilene.frontaVyhozen = ""; stav.doFronty() }
                        }
                    }
                    Button { flat: true; text: qsTr("zavrit"); Accessible.name: text; onClicked: FrontaSdilene.frontaVyhozen = "" }
                }
            }

            Box {
                objectName: "trest"
                visible: tab.trestZbyva > 0
                Label { textFormat: Text.PlainText; text: "⏱ " + qsTr("p_trest_titul"); color: Tema.chyba; font.weight: Font.Bold; Accessible.name: text }
                Label { textFormat: Text.PlainText; text: Hodiny.casOdpoctu(tab.trestZbyva); color: Tema.chyba; font.pixelSize: 34; font.weight: Font.Black; Accessible.name: text }
                Label { Layout.fillWidth: true; wrapMode: Text.Wrap; color: Tema.text; textFormat: Text.PlainText; text: qsTr("p_trest_veta").replace("{t}", Hodiny.casOdpoctu(tab.trestZbyva)); Accessible.name: text }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: Tema.textTlumeny
                    textFormat: Text.PlainText
                    text: qsTr("p_trest_proc") + (FrontaSdilene.trestPocetDnes >= 2 ? " " + qsTr("p_vyhozen_druhe") : "")
                    Accessible.name: text
                }
            }

            Box {
                objectName: "cekani"
                visible: stav.vFronte && stav.slozenaKarta === 0 && !karta.maKartu
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: Tema.text
                    textFormat: Text.PlainText
                    text: { tab.ted; return stav.cekani }
                    Accessible.name: text
                }
            }

            Box {
                objectName: "slozeno"
                visible: stav.slozenaKarta > 0 && !karta.maKartu
                Label { Layout.fillWidth: true; wrapMode: Text.Wrap; color: Tema.zlataSvetla; font.weight: Font.Bold; textFormat: Text.PlainText; text: qsTr("slozeno_hlaska"); Accessible.name: text }
                Label {
                    visible: stav.slozenyPin !== ""
                    textFormat: Text.PlainText
                    text: qsTr("pin_zapasu") + " " + stav.slozenyPin
                    color: Tema.text
                    Accessible.name: text
                }
            }

            Box {
                objectName: "srazZrusen"
                visible: karta.zrusenoText !== ""
                Label { textFormat: Text.PlainText; text: qsTr("sraz_zrusen_co"); color: Tema.zlataSvetla; font.weight: Font.Bold; Accessible.name: text }
                Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: karta.zrusenoText; color: Tema.text; Accessible.name: text }
            }

            KartaZapasuBlok {
                Layout.fillWidth: true
                karta: karta
            }


            // The mode cards with the queue's detail beside the side block from 900 px, else above it.
            Item {
                id: mrizka
                objectName: "mrizkaHrat"
                Layout.fillWidth: true
                readonly property bool dva: rozlozeni.dvaSloupce
                readonly property real mezera: 18
                implicitHeight: dva ? Math.max(hlavni.implicitHeight, bokHrat.implicitHeight)
                                    : hlavni.implicitHeight + 14 + bokHrat.implicitHeight
                ColumnLayout {
                    id: hlavni
                    objectName: "hlavniSloupec"
                    width: mrizka.dva ? (mrizka.width - mrizka.mezera) * 0.62 : mrizka.width
                    spacing: 14
                    KartyHrat {
                        Layout.fillWidth: true
                        rozlozeni: rozlozeni
                        stav: stav
                        tabule: tabule
                        turnaj: turnaj
                        trest: tab.trestZbyva > 0
                        onSezona: sezona.open()
                        onDuely: tab.duely = true
                    }
                    DetailBlok {
                        Layout.fillWidth: true
                        rozlozeni: rozlozeni
                        stav: stav
                        trest: tab.trestZbyva > 0
                    }
                }
                BokHrat {
                    id: bokHrat
                    x: mrizka.dva ? hlavni.width + mrizka.mezera : 0
                    y: mrizka.dva ? 0 : hlavni.implicitHeight + 14
                    width: mrizka.dva ? mrizka.width - hlavni.width - mrizka.mezera : mrizka.width
                    tabule: tabule
                    karta: karta
                    lobbyOtevrena: otevrena.lobby > 0
                }
            }
            TurnajBlok {
                Layout.fillWidth: true
                turnaj: turnaj
            }
        }
    }

    // The duel screen over the tab, from the duel card.
    property bool duely: false
    Loader {
        anchors.fill: parent
        active: tab.duely
        z: 2
        // qmllint disable unqualified
        sourceComponent: DuelyObrazovka { zpet: () => tab.duely = false }
        // qmllint enable unqualified
    }

    SezonaDialog { id: sezona }

    Dialog {
        id: prepnuti
        objectName: "prepnuti"
        property string text
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: Math.min(parent ? parent.width - 40 : 400, 420)
        Label { width: parent.width; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: prepnuti.text; Accessible.name: text }
        footer: DialogButtonBox {
            Button { text: qsTr("zpet"); DialogButtonBox.buttonRole: Dialog.RejectRole; Accessible.name: text }
            Button { objectName: "prepnout"; text: qsTr("prepnout"); DialogButtonBox.buttonRole: Dialog.AcceptRole; Accessible.name: text }
        }
        onAccepted: stav.potvrdPrepnuti()
        onRejected: stav.zrusPrepnuti()
    }

    component Box: Rectangle {
        default property alias obsah: vnitrek.data
        Layout.fillWidth: true
        implicitHeight: vnitrek.implicitHeight + 28
        radius: 14
        color: Tema.povrch
        border.color: Tema.okraj
        ColumnLayout {
            id: vnitrek
            anchors.fill: parent
            anchors.margins: 14
            spacing: 8
        }
    }
}
