import QtQuick
import QtQuick.Controls
import Korvale

// The office: over the office scene, today's board, the four gate sections of arch tiles and the panels (queue,
// rooms, news, the club's feed, streams, today's challenge, the top three; the character, the citizen and who
// is here). Narrow windows stack everything; wide ones set the panels in side columns. Pulling down reloads.
// The newest unread news item pops up once per run while the office is shown.
Item {
    id: tab
    objectName: "tabKancelar"
    readonly property bool siroke: width >= 900
    readonly property bool tri: KancelarData.triSloupceNa(width)
    // The read id is named in the expression so that the count follows it (a bare read would be compiled away).
    readonly property int neprectenych: NovinkyStav.posledniPrecteneId !== null ? NovinkyStav.neprectenych(KancelarData.novinky) : 0
    readonly property var sekce: KancelarData.sekce()
    property bool deni: false
    // The wardrobe, opened from the character panel in a wide window: a page of its own over the office (the rail
    // keeps the office marked, its back button returns here); narrow windows open it on the profile tab.
    property bool satnik: false
    function otevriSatnik() {
        if (tab.siroke)
            tab.satnik = true
        else {
            Aplikace.chciSatnik = true
            tab.doTabu(5)
        }
    }

    Component.onCompleted: {
        NovinkyStav.nacti()
        KancelarData.nacti(false)
        tab.zkusPopup()
    }
    // The shown tab and the stack's visibility change one after the other: either may be the last.
    onVisibleChanged: {
        if (!tab.visible)
            tab.satnik = false // leaving through the rail closes the wardrobe
        tab.zkusPopup()
    }
    Connections { target: KancelarData; function onZmena() { tab.zkusPopup() } }
    Connections { target: NovinkyStav; function onZmena() { tab.zkusPopup() } }
    Connections {
        target: Aplikace
        function onAktivniTabChanged() {
            if (Aplikace.aktivniTab === 1)
                KancelarData.nacti(false)
            tab.zkusPopup()
        }
    }

    function zkusPopup() {
        if (!tab.visible || popup.visible)
            return
        const n = NovinkyStav.vezmiPopup(KancelarData.novinky, KancelarData.novinkyNacteny, Aplikace.aktivniTab)
        if (Object.keys(n).length === 0)
            return
        popup.polozka = n
        poSnimku.start()
    }
    // The pop-up opens after the current frame.
    Timer { id: poSnimku; interval: 0; onTriggered: popup.open() }
    function novinka(p) { KancelarData.otevriNovinku(p) }
    function vsechnyNovinky() {
        const n = KancelarData.novinky
        if (n.length > 0)
            NovinkyStav.precteno(NovinkyStav.idPolozky(n[0]))
        list.open()
    }
    function doTabu(i) {
        Aplikace.chciTab = i
    }
    function doChatu() {
        if (KancelarData.krb > 0)
            Navigace.pridej("MistnostObrazovka", { mistnost: KancelarData.krb })
        else if (tab.width >= 900)
            Aplikace.chciTab = 7
        else {
            Aplikace.prateleZalozka = 1
            Aplikace.chciTab = 4
        }
    }

    ScenaKancelare {
        anchors.fill: parent
        pocetLupinku: 34

        SledujFokus { flick: svitek }
        Flickable {
            id: svitek
            objectName: "kancelarSvitek"
            anchors.fill: parent
            contentHeight: obsah.implicitHeight + 40
            clip: true
            // Pulling the top down past 70 px reloads everything.
            onDragEnded: if (contentY < -70) KancelarData.nacti(true)
            PriObnove { obrazovka: tab; onObnov: KancelarData.nacti(true) }

            Label {
                visible: svitek.contentY < -20 || KancelarData.nacita
                anchors.horizontalCenter: parent.horizontalCenter
                y: svitek.contentY < -20 ? -svitek.contentY / 2 - 10 : 4
                z: 2
                textFormat: Text.PlainText
                text: qsTr("nacitam")
                color: Tema.textTlumeny
                font.pixelSize: 11
            }

            Column {
                id: obsah
                x: tab.siroke ? 18 : 12
                y: 12
                width: svitek.width - 2 * x
                spacing: 16

                // Narrow: everything in one column.
                HlavickaTelefon { visible: !tab.siroke; width: obsah.width; karta: () => karta.open() }
                KodMapyPruh { visible: !tab.siroke; width: obsah.width; onHrat: KancelarData.hraj() }
                TabuleDnes {
                    width: obsah.width
                    kompaktni: !tab.siroke
                    neprectenych: tab.neprectenych
                    pridatSe: () => tab.doTabu(2)
                    vsechnyNovinky: () => tab.vsechnyNovinky()
                }
                // The side columns are components that Loaders instantiate: the file stays unbound, and they
                // reach the ids around them directly.
                // qmllint disable unqualified
                Loader {
                    active: !tab.siroke
                    visible: active
                    width: obsah.width
                    sourceComponent: Column {
                        spacing: 16
                        Loader { width: parent.width; sourceComponent: sekceVsech }
                        Loader { width: parent.width; sourceComponent: panelyVpravo }
                    }
                }
                // Wide: side columns, or the middle above the two others when the width is short of three.
                Loader {
                    active: tab.siroke
                    visible: active
                    width: obsah.width
                    sourceComponent: tab.tri ? triSloupce : dvaPatra
                }
                // qmllint enable unqualified
            }
        }
    }

    // qmllint disable unqualified
    Component {
        id: triSloupce
        Row {
            spacing: 15
            Loader { width: 236; sourceComponent: panelyVlevo }
            Loader { width: obsah.width - 236 - 320 - 30; sourceComponent: sekceVsech }
            Loader { width: 320; sourceComponent: panelyVpravo }
        }
    }
    Component {
        id: dvaPatra
        Column {
            spacing: 16
            Loader { width: obsah.width; sourceComponent: sekceVsech }
            Row {
                spacing: 15
                Loader { width: (obsah.width - 15) / 2; sourceComponent: panelyVlevo }
                Loader { width: (obsah.width - 15) / 2; sourceComponent: panelyVpravo }
            }
        }
    }

    Component {
        id: sekceVsech
        Column {
            spacing: 28
            Repeater {
                model: tab.sekce
                SekceBran {
                    required property var modelData
                    width: parent.width
                    skupina: modelData
                }
            }
            Column {
                width: parent.width
                spacing: 4
                topPadding: 8
                ZlatyText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("o_foot_3d"); velikost: 14 }
                Label {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: qsTr("o_foot_veta")
                    color: Tema.textTlumeny
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    Component {
        id: panelyVlevo
        Column {
            spacing: 14
            PanelPostava {
                width: parent.width
                skiny: KancelarData.skiny
                muj: KancelarData.muj
                nacteno: KancelarData.skinyNacteny
                akce: () => tab.otevriSatnik()
            }
            PanelObcan {
                width: parent.width
                staty: KancelarData.staty
                akce: Ja.obcan ? () => karta.open() : null
            }
            PanelKdoTady {
                width: parent.width
                lidi: KancelarData.lidi
                pocet: KancelarData.pocet
                nacteno: KancelarData.tadyNacteno
                akce: () => tab.doTabu(4)
            }
        }
    }
    Component {
        id: panelyVpravo
        Column {
            spacing: 14
            PanelFronta {
                width: parent.width
                prehled: KancelarData.prehled
                doFronty: () => tab.doTabu(2)
                primo: () => KancelarData.hraj()
            }
            PanelTabuleZapasu { width: parent.width }
            PanelMojeMistnosti { width: parent.width; akce: () => tab.doChatu() }
            PanelNovinky {
                width: parent.width
                polozky: KancelarData.novinky
                nacteno: KancelarData.novinkyNacteny
                akce: (p) => tab.novinka(p)
                sal: () => KancelarData.otevriSalNovinek("")
            }
            PanelDeni { width: parent.width; vic: () => { tab.deni = true } }
            PanelVysilaji {
                width: parent.width
                streamy: KancelarData.streamy
                pocetClenu: KancelarData.pocetClenu
                nacteno: KancelarData.liveNacteno
                akce: () => tab.doTabu(3)
            }
            PanelVyzva { visible: KancelarData.maVyzvu; width: parent.width; vyzva: KancelarData.vyzva || ({}) }
            PanelZebricek {
                visible: KancelarData.zebricek.length > 0
                width: parent.width
                radky: KancelarData.zebricek
                akce: () => Navigace.pridej("ZebrickyObrazovka", {})
            }
        }
    }

    // qmllint enable unqualified

    // The club's feed in full, over the office.
    Loader {
        anchors.fill: parent
        active: tab.deni
        z: 5
        sourceComponent: Rectangle {
            color: Tema.pozadi
            DeniObrazovka { anchors.fill: parent; zpet: () => { tab.deni = false } }
        }
    }

    KartaObcanaDialog { id: karta }
    DialogNovinka {
        id: popup
        onPrecist: {
            NovinkyStav.precteno(NovinkyStav.idPolozky(popup.polozka))
            if (String(popup.polozka.odkaz || "") !== "")
                tab.novinka(popup.polozka)
            else
                tab.vsechnyNovinky()
        }
    }
    // All news in a sheet: a tap on an item closes the sheet and opens the item.
    Popup {
        id: list
        parent: Overlay.overlay
        modal: true
        width: parent ? Math.min(parent.width, 560) : 400
        height: parent ? Math.min(parent.height * 0.8, seznam.contentHeight + 24) : 400
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? parent.height - height : 0
        padding: 12
        Overlay.modal: Rectangle { color: "#99000000" }
        background: Rectangle { color: Tema.povrch; radius: 16; border.color: Tema.okraj }
        Flickable {
            id: seznam
            objectName: "vsechnyNovinky"
            anchors.fill: parent
            contentHeight: panelVse.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            PanelNovinky {
                id: panelVse
                width: seznam.width
                nejvic: 20
                polozky: KancelarData.novinky
                nacteno: KancelarData.novinkyNacteny
                akce: (p) => { list.close(); tab.novinka(p) }
                sal: () => { list.close(); KancelarData.otevriSalNovinek("") }
            }
        }
    }

    Loader {
        objectName: "satnikKancelar"
        anchors.fill: parent
        z: 3
        active: tab.satnik
        sourceComponent: GalerieSkinu {
            zpet: () => {
                tab.satnik = false
                KancelarData.nacti(true)
            }
        }
    }
}
