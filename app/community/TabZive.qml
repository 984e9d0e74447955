import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The Live tab: figures, the match feed, streams on air, the clip arena, the guide and the Square. Pulling the
// page down loads everything again.
Item {
    id: tab
    objectName: "tabZive"
    property alias stav: stav
    property bool deni: false

    TabZiveStav {
        id: stav
        objectName: "ziveStav"
        Component.onCompleted: nacti()
        onOdeslano: namestiPole.text = ""
        onKlipOdeslan: { klipOdkaz.text = ""; klipNazev.text = "" }
        onZodpovezeno: otazka.text = ""
    }
    PriObnove { obrazovka: tab; onObnov: stav.nacti() }
    // The Square follows its conversation while the tab is on show.
    Timer {
        interval: 15000
        repeat: true
        running: tab.visible && !tab.deni
        onTriggered: stav.nactiChat()
    }

    Flickable {
        id: plocha
        anchors.fill: parent
        visible: !tab.deni
        contentHeight: sloupec.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < -70) stav.nacti()
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sloupec
            x: Math.max(16, (plocha.width - width) / 2)
            y: 16
            width: Math.min(plocha.width - 32, 760)
            spacing: 14

            ZlatyText { text: qsTr("zive_titul"); velikost: 26 }
            CoJak { width: parent.width; co: qsTr("zive_co"); jak: qsTr("zive_jak") }

            SkloPanel {
                objectName: "ziveCisla"
                width: parent.width
                mezera: 8
                RadkyVRozvrzeni {
                    spacing: 8
                    model: stav.cisla
                    Item {
                        id: cisloRadek
                        required property var modelData
                        implicitHeight: 28
                        implicitWidth: 300
                        Layout.fillWidth: true
                        Text { id: ik; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: cisloRadek.modelData.ikona; font.pixelSize: 16; width: 26 }
                        Text {
                            anchors.left: ik.right
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: qsTr(cisloRadek.modelData.klic)
                            color: Tema.textTlumeny
                        }
                        Text {
                            objectName: "cislo_" + cisloRadek.modelData.klic
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.55
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: cisloRadek.modelData.hodnota
                            color: Tema.text
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            PanelDeni {
                width: parent.width
                vic: () => tab.deni = true
            }

            // streams on air
            SkloPanel {
                objectName: "zivePrenosy"
                width: parent.width
                titul: qsTr("on_air") + (stav.pocetClenu + stav.pocetSvet > 0 ? " · " + (stav.pocetClenu + stav.pocetSvet) : "")
                mezera: 8
                CoJak { co: qsTr("on_air_co"); jak: qsTr("on_air_jak") }
                Text { visible: !stav.liveNacteno; textFormat: Text.PlainText; text: qsTr("nacitam"); color: Tema.textTlumeny }
                Text {
                    visible: stav.liveNacteno
                    textFormat: Text.PlainText
                    text: qsTr("on_air_klub") + (stav.pocetClenu > 0 ? " · " + stav.pocetClenu : "")
                    color: Tema.zlata
                    font.weight: Font.DemiBold
                }
                CoJak { visible: stav.liveNacteno && stav.streamyClenu.length === 0; co: qsTr("on_air_klub_ticho"); jak: qsTr("on_air_ticho_jak") }
                RadkyVRozvrzeni { spacing: 8; model: stav.streamyClenu; RadekStreamu { required property var modelData; Layout.fillWidth: true; stream: modelData } }
                Text {
                    visible: stav.streamySvet.length > 0
                    textFormat: Text.PlainText
                    text: qsTr("on_air_svet") + " · " + stav.pocetSvet
                    color: Tema.zlata
                    font.weight: Font.DemiBold
                }
                CoJak { visible: stav.streamySvet.length > 0; co: qsTr("on_air_svet_co"); jak: qsTr("on_air_svet_jak") }
                RadkyVRozvrzeni { spacing: 8; model: stav.streamySvet; RadekStreamu { required property var modelData; Layout.fillWidth: true; stream: modelData } }
            }

            // the clip arena
            SkloPanel {
                objectName: "arenaKlipu"
                width: parent.width
                titul: qsTr("arena_klipu")
                mezera: 10
                vpravo: Component {
                    Button {
                        objectName: "obnovitKlipy"
                        text: qsTr("obnovit")
                        flat: true
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: stav.nactiKlipy() // qmllint disable unqualified
                    }
                }
                CoJak { co: qsTr("arena_co"); jak: qsTr("arena_jak") }
                Text { visible: !stav.klipyNacteny; textFormat: Text.PlainText; text: qsTr("nacitam"); color: Tema.textTlumeny }
                ProObcany {
                    visible: stav.klipyNacteny && stav.duelPripraven
                    Layout.fillWidth: true
                    implicitHeight: duel.implicitHeight
                    Grid {
                        id: duel
                        width: parent.width
                        columns: width >= 460 ? 2 : 1
                        spacing: 10
                        KartaKlipu { objectName: "klipA"; stitek: "A"; klip: stav.klipA; stav: stav; width: duel.columns === 2 ? (duel.width - 10) / 2 : duel.width }
                        KartaKlipu { objectName: "klipB"; stitek: "B"; klip: stav.klipB; stav: stav; width: duel.columns === 2 ? (duel.width - 10) / 2 : duel.width }
                    }
                }
                CoJak {
                    visible: stav.klipyNacteny && !stav.duelPripraven
                    co: stav.duelZprava !== "" ? stav.duelZprava : qsTr("arena_prazdno_co")
                    jak: qsTr("arena_prazdno_jak")
                }
                Text {
                    visible: stav.deska.length > 0
                    textFormat: Text.PlainText
                    text: qsTr("zebricek_tydne") + " · " + stav.tyden
                    color: Tema.zlata
                    font.weight: Font.DemiBold
                }
                RadkyVRozvrzeni {
                    model: stav.deska
                    Row {
                        id: klipRadek
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 8
                        Text { width: 26; textFormat: Text.PlainText; text: klipRadek.modelData.misto; color: Tema.zlata }
                        Text { width: 180; elide: Text.ElideRight; textFormat: Text.PlainText; text: klipRadek.modelData.nazev; color: Tema.text }
                        Text { width: 100; elide: Text.ElideRight; textFormat: Text.PlainText; text: klipRadek.modelData.autor; color: Tema.textTlumeny }
                        Text { width: 50; textFormat: Text.PlainText; text: klipRadek.modelData.elo; color: Tema.text }
                        ToolButton {
                            text: qsTr("sdilet")
                            Accessible.name: qsTr("sdilet")
                            onClicked: stav.sdilejKlip(klipRadek.modelData.id, klipRadek.modelData.prazdnyNazev ? "" : klipRadek.modelData.nazev) // qmllint disable unqualified
                        }
                    }
                }
                Text {
                    visible: text !== ""
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: stav.prahText
                    color: Tema.textTlumeny
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
                ProObcany {
                    Layout.fillWidth: true
                    implicitHeight: formular.implicitHeight
                    Column {
                        id: formular
                        width: parent.width
                        spacing: 8
                        TextField {
                            id: klipOdkaz
                            objectName: "klipOdkaz"
                            width: parent.width
                            placeholderText: qsTr("klip_odkaz_hint")
                            Accessible.name: qsTr("klip_odkaz_hint")
                        }
                        TextField {
                            id: klipNazev
                            objectName: "klipNazev"
                            width: parent.width
                            placeholderText: qsTr("klip_nazev_hint")
                            Accessible.name: qsTr("klip_nazev_hint")
                            onAccepted: stav.posliKlip(klipOdkaz.text, klipNazev.text)
                        }
                        ZlateTlacitko {
                            objectName: "poslatKlip"
                            width: parent.width
                            text: stav.posilaKlip ? qsTr("posilam") : qsTr("poslat_do_areny")
                            akce: stav.posilaKlip ? null : () => stav.posliKlip(klipOdkaz.text, klipNazev.text)
                        }
                    }
                }
                Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr("klip_platformy"); color: Tema.textTlumeny; font.pixelSize: 12; wrapMode: Text.Wrap }
            }

            // the guide
            SkloPanel {
                objectName: "pruvodce"
                width: parent.width
                titul: qsTr("nyra")
                mezera: 10
                CoJak { co: qsTr("nyra_co"); jak: qsTr("nyra_jak") }
                Rectangle {
                    visible: stav.odpovedPruvodce !== ""
                    Layout.fillWidth: true
                    implicitHeight: odpoved.implicitHeight + 20
                    radius: 12
                    color: "transparent"
                    border.color: Tema.zlata
                    Text {
                        id: odpoved
                        objectName: "odpovedPruvodce"
                        x: 10; y: 10
                        width: parent.width - 20
                        textFormat: Text.PlainText
                        text: stav.odpovedPruvodce
                        color: Tema.text
                        wrapMode: Text.Wrap
                    }
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 44
                    TextField {
                        id: otazka
                        objectName: "otazkaPruvodci"
                        anchors.left: parent.left
                        anchors.right: zeptat.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        placeholderText: qsTr("nyra_hint")
                        Accessible.name: qsTr("nyra_hint")
                        onAccepted: stav.zeptej(text)
                    }
                    RoundButton {
                        id: zeptat
                        objectName: "zeptatSe"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: stav.pta ? "…" : "➤"
                        enabled: !stav.pta
                        Accessible.name: qsTr("poslat")
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: stav.zeptej(otazka.text)
                    }
                }
            }

            // the Square
            SkloPanel {
                objectName: "namesti"
                width: parent.width
                titul: qsTr("namesti")
                mezera: 8
                vpravo: Component {
                    Button {
                        text: qsTr("obnovit")
                        flat: true
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: stav.nactiChat() // qmllint disable unqualified
                    }
                }
                CoJak { co: qsTr("namesti_co"); jak: qsTr("namesti_jak") }
                Text { visible: !stav.zpravyNacteny; textFormat: Text.PlainText; text: qsTr("nacitam"); color: Tema.textTlumeny }
                CoJak { visible: stav.zpravyNacteny && stav.zpravy.length === 0; co: qsTr("ticho_co"); jak: qsTr("ticho_jak") }
                RadkyVRozvrzeni {
                    spacing: 8
                    model: stav.zpravy
                    Column {
                        id: zpravaRadek
                        required property var modelData
                        objectName: "zpravaNamesti"
                        Layout.fillWidth: true
                        spacing: 2
                        Row {
                            spacing: 6
                            Text {
                                objectName: "autorNamesti"
                                textFormat: Text.PlainText
                                text: (zpravaRadek.modelData.obcan ? "★ " : "") + zpravaRadek.modelData.autor
                                color: zpravaRadek.modelData.host ? Tema.textTlumeny : Tema.zlata
                                font.weight: Font.DemiBold
                                font.pixelSize: 13
                            }
                            Text { textFormat: Text.PlainText; text: zpravaRadek.modelData.vek; color: Tema.textTlumeny; font.pixelSize: 11 }
                        }
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: zpravaRadek.modelData.text
                            color: Tema.text
                            wrapMode: Text.Wrap
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 44
                    TextField {
                        id: namestiPole
                        objectName: "namestiPole"
                        anchors.left: parent.left
                        anchors.right: poslat.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        placeholderText: Ja.obcan ? qsTr("napis_zpravu") : qsTr("namesti_host_hint")
                        Accessible.name: placeholderText
                        onAccepted: stav.posli(text)
                    }
                    RoundButton {
                        id: poslat
                        objectName: "poslatNamesti"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: "➤"
                        enabled: !stav.posila
                        Accessible.name: qsTr("poslat")
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: stav.posli(namestiPole.text)
                    }
                }
            }
            CoJak { width: parent.width; co: qsTr("zive_pozdeji_co"); jak: qsTr("zive_pozdeji_jak") }
        }
    }

    Loader {
        anchors.fill: parent
        active: tab.deni
        sourceComponent: DeniObrazovka { zpet: () => tab.deni = false }
    }
}
