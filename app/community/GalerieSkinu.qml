import QtQuick
import QtQuick.Controls
import Korvale

// The wardrobe. Narrow: a grid where a tap picks the skin. Wide: a search, filters, the wall and a preview from
// which the skin is taken (beside the wall from 1000 px, above it below that).
Rectangle {
    id: stranka
    objectName: "galerieSkinu"
    property var zpet: null
    property alias stavGalerie: stav
    // The desk form follows the window (the tab itself may be narrower than the window).
    readonly property bool siroka: (Window.window ? Window.window.width : width) >= Tema.desktopOd
    readonly property bool vedle: width >= 1000
    color: Tema.pozadi

    GalerieSkinuStav {
        id: stav
        objectName: "satnikStav"
        Component.onCompleted: nacti()
        onChciObcanstvi: zamek.open()
        onPotvrdit: (id, nazev) => {
            potvrzeni.skinId = id
            potvrzeni.title = nazev
            potvrzeni.open()
        }
    }
    PriObnove { obrazovka: stranka; onObnov: stav.nacti() }

    Flickable {
        id: plocha
        anchors.fill: parent
        contentHeight: sloupec.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < -70) stav.nacti()
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sloupec
            x: 18; y: 14
            width: stranka.width - 36
            spacing: 14

            Row {
                spacing: 10
                width: parent.width
                Button {
                    objectName: "satnikZpet"
                    text: "←"
                    Accessible.name: qsTr("brana_zpet")
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: { const z = stranka.zpet; if (typeof z === "function") z() }
                }
                ZlatyText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("satnik_titul")
                    velikost: 24
                }
            }
            CoJak {
                width: parent.width
                co: qsTr("founder_skin") + " — " + qsTr("founder_pop")
                jak: stav.founder ? (stranka.siroka ? qsTr("satnik_pc_jak") : qsTr("skin_vyber_jak")) : ""
            }
            Text {
                objectName: "satnikZbyva"
                visible: stav.nacteno && Ja.obcan && !stav.founder
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("skin_neni_founder") + (stav.zbyva >= 0 ? " · " + qsTr("founder_zbyva").replace("{n}", stav.zbyva) : "")
                color: Tema.textTlumeny
                wrapMode: Text.Wrap
            }
            Column {
                visible: !stav.nacteno
                width: parent.width
                spacing: 4
                Text { textFormat: Text.PlainText; text: stav.nedovolano ? qsTr("nedovolano_co") : qsTr("nacitam"); color: Tema.text }
                Text { visible: stav.nedovolano; width: parent.width; textFormat: Text.PlainText; text: qsTr("nedovolano_jak"); color: Tema.textTlumeny; wrapMode: Text.Wrap }
            }

            // filters (the wide page)
            Flow {
                visible: stav.nacteno && stranka.siroka
                width: parent.width
                spacing: 10
                TextField {
                    objectName: "satnikHledat"
                    width: 250
                    placeholderText: qsTr("satnik_hledat")
                    Accessible.name: qsTr("satnik_hledat")
                    onTextChanged: stav.hledat = text
                }
                Repeater {
                    model: stav.muj !== "" ? [false, true] : [false]
                    Button {
                        required property bool modelData
                        objectName: modelData ? "filtrMuj" : "filtrVse"
                        text: modelData ? qsTr("satnik_muj") : qsTr("satnik_f_vse")
                        checkable: true
                        checked: stav.jenMuj === modelData // qmllint disable unqualified
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: stav.jenMuj = modelData // qmllint disable unqualified
                    }
                }
                Text {
                    objectName: "satnikPocet"
                    height: 40
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: qsTr("satnik_pocet").replace("{n}", stav.videt.length)
                    color: Tema.textTlumeny
                }
            }

            Loader {
                // the lying preview above the wall
                active: stav.nacteno && stranka.siroka && !stranka.vedle
                visible: active
                width: parent.width
                sourceComponent: NahledSkinu { stav: stranka.stavGalerie; lezici: true } // qmllint disable unqualified
            }

            Row {
                visible: stav.nacteno
                width: parent.width
                spacing: 18
                Column {
                    width: stranka.vedle ? parent.width - 318 : parent.width
                    spacing: 10
                    Text {
                        objectName: "satnikNenalezeno"
                        visible: stav.videt.length === 0
                        textFormat: Text.PlainText
                        text: qsTr("satnik_nenalezeno")
                        color: Tema.textTlumeny
                    }
                    Grid {
                        id: zed
                        objectName: "satnikZed"
                        readonly property int sloupcu: stranka.siroka ? stav.sloupcu(stav.sirkaZdi(stranka.width)) : 3
                        width: parent.width
                        columns: sloupcu
                        spacing: 12
                        Repeater {
                            model: stav.videt
                            KartaSkinu {
                                required property var modelData
                                width: (zed.width - (zed.columns - 1) * zed.spacing) / zed.columns // qmllint disable unqualified
                                height: width / 0.7
                                skin: modelData
                                sNahledem: stranka.siroka // qmllint disable unqualified
                                zamceno: !stav.lzeVybrat // qmllint disable unqualified
                                enabled: !stav.vybira // qmllint disable unqualified
                                onClicked: stranka.siroka ? stav.ukaz(modelData.id) : stav.vyber(modelData.id) // qmllint disable unqualified
                            }
                        }
                    }
                }
                Loader {
                    active: stav.nacteno && stranka.vedle
                    visible: active
                    width: 300
                    sourceComponent: NahledSkinu { stav: stranka.stavGalerie; lezici: false } // qmllint disable unqualified
                }
            }
        }
    }

    Dialog {
        id: potvrzeni
        objectName: "skinPotvrzeni"
        property string skinId
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        Label { textFormat: Text.PlainText; text: qsTr("skin_potvrd"); color: Tema.text }
        footer: DialogButtonBox {
            Button { text: qsTr("zpet"); DialogButtonBox.buttonRole: Dialog.RejectRole }
            Button { objectName: "vzitSkin"; text: qsTr("vzit_skin"); DialogButtonBox.buttonRole: Dialog.AcceptRole }
        }
        onAccepted: stav.potvrzeno(skinId)
    }
    ObcanskyZamek { id: zamek }
}
