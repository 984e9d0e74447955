pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The member's pinned rooms as cards (a tap opens the room in the dock, "×" unpins), a few other rooms, and the
// ways to pin more or to the whole chat. A visitor reads why and where to go.
SkloPanel {
    id: panel
    objectName: "panelMojeMistnosti"
    property var akce: null
    // Rebuilt on every change of the rooms or the pins.
    property int verze: 0
    readonly property var pripnute: panel.verze >= 0 ? KancelarData.pripnuteMistnosti() : []
    readonly property var ostatni: panel.verze >= 0 ? KancelarData.ostatniMistnosti() : []
    function jdi() { const a = panel.akce; if (typeof a === "function") a() }
    Component.onCompleted: DokPiny.zajisti()
    Connections { target: ChatData; function onZmena() { panel.verze++ } }
    Connections { target: DokPiny; function onZmena() { panel.verze++ } }
    Connections { target: Hlas; function onZmena() { panel.verze++ } }
    Connections { target: HlasStavy; function onZmena() { panel.verze++ } }
    titul: qsTr("dok_titul")
    mezera: 8
    vpravo: Component {
        PopisekPanelu {
            text: Ja.obcan && ChatData.nacteno ? qsTr("dok_pripnutych").replace("{n}", panel.pripnute.length) : qsTr("dok_podtitul")
        }
    }

    Label {
        visible: !Ja.obcan
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: qsTr("o_chat_read_a") + " " + qsTr("o_chat_read_b")
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
    }
    Label {
        visible: Ja.obcan && (!ChatData.nacteno || panel.pripnute.length === 0)
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: ChatData.nacteno ? qsTr("dok_nic_pripnuto") : qsTr("nacitam")
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
    }
    RadkyVRozvrzeni {
        spacing: 8
        model: Ja.obcan ? panel.pripnute : []
        AbstractButton {
            id: karta
            required property var modelData
            objectName: "mojeMistnost_" + modelData.id
            Layout.fillWidth: true
            implicitHeight: obsahKarty.implicitHeight + 16
            Accessible.role: Accessible.Button
            Accessible.name: modelData.nazev
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: Aplikace.chciDok = karta.modelData.id
            background: Rectangle { radius: 12; color: karta.hovered ? "#1a1820" : "#121117"; border.color: Tema.okraj }
            contentItem: Item {}
            Item {
                anchors.fill: parent
                Column {
                    id: obsahKarty
                    x: 10; y: 8
                    width: karta.width - 60
                    spacing: 2
                    Label {
                        width: parent.width
                        textFormat: Text.PlainText
                        text: karta.modelData.ikona + "  " + karta.modelData.nazev
                              + (karta.modelData.stitek !== "" ? "  ·  " + karta.modelData.stitek : "")
                        color: Tema.text
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                    }
                    Label {
                        width: parent.width
                        textFormat: Text.PlainText
                        text: karta.modelData.nahled !== "" ? karta.modelData.nahled : qsTr("chat_prazdna_mistnost")
                        color: Tema.textTlumeny
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                    // A call in this room: the member's own, or one the voice poller saw.
                    Row {
                        id: hovor
                        readonly property bool jaVNem: panel.verze >= 0 && Hlas.id === karta.modelData.id
                        readonly property int pocet: panel.verze >= 0 ? (jaVNem ? Hlas.lidi.length : HlasStavy.pocet(karta.modelData.id)) : 0
                        readonly property string mluvi: {
                            if (panel.verze < 0)
                                return ""
                            if (!jaVNem)
                                return HlasStavy.mluvi(karta.modelData.id)
                            const kdo = Hlas.lidi.filter(c => c.mluvi)
                            return kdo.length > 0 ? kdo[0].jmeno : ""
                        }
                        visible: jaVNem || pocet > 0
                        spacing: 8
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: qsTr(hovor.jaVNem ? "hlas_jsi_v_hovoru" : "hlas_bezi") + " · "
                                  + qsTr("hlas_v_hovoru_n").replace("{n}", hovor.pocet)
                                  + (hovor.mluvi !== "" ? " · " + qsTr("hlas_mluvi").replace("{j}", hovor.mluvi) : "")
                            color: "#4CAF50"
                            font.pixelSize: 11
                            font.weight: Font.Bold
                        }
                        Button {
                            objectName: "pripojitHlas_" + karta.modelData.id
                            visible: !hovor.jaVNem
                            text: qsTr("hlas_pripojit_kr")
                            Accessible.name: text
                            Keys.onReturnPressed: clicked()
                            onClicked: Aplikace.chciDok = karta.modelData.id
                        }
                    }
                }
                Odznak {
                    anchors.right: odepnout.left
                    anchors.verticalCenter: parent.verticalCenter
                    mistnost: karta.modelData
                }
                ToolButton {
                    id: odepnout
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "×"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("dok_odepnout")
                    Accessible.name: qsTr("dok_odepnout")
                    onClicked: KancelarData.odepni(karta.modelData.id)
                }
            }
        }
    }
    Label {
        visible: Ja.obcan && ChatData.nacteno
        textFormat: Text.PlainText
        text: "+ " + qsTr("dok_pripnout_dalsi")
        color: Tema.zlata
        font.pixelSize: 12
        font.weight: Font.Bold
        Accessible.role: Accessible.Link
        Accessible.name: qsTr("dok_pripnout_dalsi")
        TapHandler { onTapped: Aplikace.chciDokVybirac = Aplikace.chciDokVybirac + 1 }
    }
    Rectangle { visible: Ja.obcan && panel.ostatni.length > 0; Layout.fillWidth: true; implicitHeight: 1; color: Tema.okraj }
    Label {
        visible: Ja.obcan && panel.ostatni.length > 0
        textFormat: Text.PlainText
        text: qsTr("dok_ostatni") + " · " + qsTr("dok_zbytek_v_chatu")
        color: Tema.textTlumeny
        font.pixelSize: 10
        font.letterSpacing: 1.2
    }
    RadkyVRozvrzeni {
        spacing: 8
        model: Ja.obcan ? panel.ostatni : []
        AbstractButton {
            id: jina
            required property var modelData
            Layout.fillWidth: true
            implicitHeight: 30
            Accessible.role: Accessible.Button
            Accessible.name: modelData.nazev
            onClicked: Aplikace.chciDok = jina.modelData.id
            background: Rectangle { radius: 8; color: jina.hovered ? "#1a1820" : "transparent" }
            contentItem: Item {}
            Item {
                anchors.fill: parent
                Label {
                    anchors.left: parent.left
                    anchors.right: odznakJine.left
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: (jina.modelData.verejna ? "#" : jina.modelData.ikona) + "  " + jina.modelData.nazev
                    color: Tema.text
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
                Odznak {
                    id: odznakJine
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    mistnost: jina.modelData
                }
            }
        }
    }
    Label {
        objectName: "celyChat"
        Layout.bottomMargin: 4
        textFormat: Text.PlainText
        text: qsTr("dok_cely_chat") + " →"
        color: Tema.zlata
        font.pixelSize: 12
        font.weight: Font.Bold
        Accessible.role: Accessible.Link
        Accessible.name: qsTr("dok_cely_chat")
        TapHandler { onTapped: panel.jdi() }
    }

    component Odznak: Rectangle {
        property var mistnost: ({})
        readonly property int pocet: mistnost.ztlumena ? 0 : (mistnost.neprectenych || 0)
        visible: pocet > 0
        width: Math.max(20, cislo.implicitWidth + 10)
        height: 20
        radius: 10
        color: (mistnost.zminky || 0) > 0 ? "#FF6B6B" : Tema.zlata
        Text {
            id: cislo
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: String(parent.pocet)
            color: (parent.mistnost.zminky || 0) > 0 ? "white" : Tema.pozadi
            font.pixelSize: 11
            font.weight: Font.Bold
        }
    }
}
