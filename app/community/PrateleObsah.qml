pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The friends view: the title and explainer, the add-friend button, then friends, requests, challenges and blocks
// in one glass panel. Pulling the list down loads it again.
Flickable {
    id: obsah
    objectName: "prateleObsah"
    property alias stav: stav
    signal duely()
    signal deni()
    contentHeight: sloupec.implicitHeight + 32
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    onDragEnded: if (contentY < -70) stav.nacti()

    PriObnove { obrazovka: obsah; onObnov: stav.nacti() }
    PrateleStav {
        id: stav
        Component.onCompleted: nacti()
        onKartaDialog: (karta, pin) => {
            kartaDialog.pin = pin
            kartaDialog.open()
        }
    }

    ColumnLayout {
        id: sloupec
        x: 16
        y: 16
        width: obsah.width - 32
        spacing: 14

        ZlatyText {
            text: qsTr("pratele_titul")
            velikost: 26
        }
        CoJak { co: qsTr("pratele_co"); jak: qsTr("pratele_jak") }
        ProObcany {
            Layout.fillWidth: true
            implicitHeight: pridat.implicitHeight
            ZlateTlacitko {
                id: pridat
                objectName: "pridatPritele"
                width: parent.width
                text: qsTr("pridat_pritele")
                akce: stav.pracuje ? null : () => pridatDialog.open()
            }
        }
        SkloPanel {
            mezera: 6
            Label {
                visible: !stav.nacteno
                textFormat: Text.PlainText
                text: qsTr("nacitam")
                color: Tema.textTlumeny
            }
            ColumnLayout {
                visible: stav.nacteno
                Layout.fillWidth: true
                spacing: 0
                SkupinaPratel {
                    titul: qsTr("pratele"); prazdno: qsTr("pratele_prazdno"); radky: stav.pratele
                    Repeater {
                        model: stav.pratele
                        RadekPritele {
                            required property var modelData
                            Layout.fillWidth: true
                            radek: modelData
                            stav: obsah.stav; onMenu: (cislo, jmeno) => { menuPritele.cislo = cislo; menuPritele.jmeno = jmeno; menuPritele.open() }
                        }
                    }
                }
                SkupinaPratel {
                    titul: qsTr("zadosti_prichozi"); prazdno: qsTr("pratele_zadna_zadost"); radky: stav.prichozi
                    Repeater {
                        model: stav.prichozi
                        RadekJmena {
                            required property var modelData
                            Layout.fillWidth: true
                            radek: modelData
                            stav: obsah.stav
                            tlacitka: [{ klic: "prijmout", akce: "prijmout" }, { klic: "odmitnout", akce: "odmitnout", tlumene: true }]
                        }
                    }
                }
                SkupinaPratel {
                    titul: qsTr("zadosti_odchozi"); prazdno: qsTr("pratele_zadna_zadost"); radky: stav.odchozi
                    Repeater {
                        model: stav.odchozi
                        RadekJmena {
                            required property var modelData
                            Layout.fillWidth: true
                            radek: modelData
                            stav: obsah.stav; poznamka: qsTr("ceka")
                            tlacitka: [{ klic: "zrusit_zadost", akce: "zrusit", tlumene: true }]
                        }
                    }
                }
                SkupinaPratel {
                    titul: qsTr("vyzvy_prijate"); prazdno: qsTr("vyzvy_zadne"); radky: stav.vyzvyPrijate
                    Repeater {
                        model: stav.vyzvyPrijate
                        RadekVyzvy {
                            required property var modelData
                            Layout.fillWidth: true
                            radek: modelData
                            stav: obsah.stav
                        }
                    }
                }
                SkupinaPratel {
                    titul: qsTr("vyzvy_odeslane"); prazdno: qsTr("vyzvy_zadne"); radky: stav.vyzvyOdeslane
                    Repeater {
                        model: stav.vyzvyOdeslane
                        RadekVyzvy {
                            required property var modelData
                            Layout.fillWidth: true
                            radek: modelData
                            stav: obsah.stav
                        }
                    }
                }
                SkupinaPratel {
                    titul: qsTr("blokovani"); prazdno: qsTr("pratele_nikdo_blokovany"); radky: stav.blokovani
                    posledni: true
                    Repeater {
                        model: stav.blokovani
                        RadekJmena {
                            required property var modelData
                            Layout.fillWidth: true
                            radek: modelData
                            stav: obsah.stav
                            tlacitka: [{ klic: "odblokovat", akce: "odblok" }]
                        }
                    }
                }
            }
        }
        ZlateTlacitko {
            objectName: "doDuelu"
            Layout.fillWidth: true
            obrysove: true
            text: qsTr("h_vyzvat_na_duel")
            akce: () => obsah.duely()
        }
        PanelDeni {
            Layout.fillWidth: true
            vic: () => obsah.deni()
        }
        SkloPanel {
            CoJak { co: qsTr("satna_co"); jak: qsTr("satna_jak") }
        }
    }

    PridatPriteleDialog { id: pridatDialog; stav: obsah.stav }
    VyzvaDialog { id: vyzvaDialog; stav: obsah.stav }
    KartaZapasuDialog { id: kartaDialog; stav: obsah.stav }
    MenuPritele {
        id: menuPritele
        onVyzvi: { vyzvaDialog.cislo = menuPritele.cislo; vyzvaDialog.jmeno = menuPritele.jmeno; vyzvaDialog.open() }
        onZablokuj: stav.proved(menuPritele.cislo, "blok")
        onOdeber: stav.proved(menuPritele.cislo, "zrusit")
    }
}
