pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The member's character: the chosen skin in a showcase, the count of skins and up to five thumbnails; every
// tap leads to the wardrobe.
SkloPanel {
    id: panel
    objectName: "panelPostava"
    property var skiny: []
    property var muj: undefined
    property bool nacteno: false
    property var akce: null
    readonly property var zvoleny: {
        const s = panel.skiny || []
        for (let i = 0; i < s.length; ++i)
            if (String(s[i].id) === String(panel.muj))
                return s[i]
        return null
    }
    function jdi() { const a = panel.akce; if (typeof a === "function") a() }
    titul: qsTr("o_telo_h")
    mezera: 10
    vpravo: Component { PopisekPanelu { visible: panel.zvoleny !== null; text: qsTr("o_telo_jen_obr") } }

    Item {
        objectName: "postavaKarta" // the whole card opens the wardrobe
        Layout.fillWidth: true
        implicitHeight: width / 0.78
        Rectangle { anchors.fill: parent; radius: 14; color: "#0e0d12"; border.color: Tema.okraj }
        Image {
            anchors.fill: parent
            anchors.margins: 1
            visible: panel.zvoleny !== null
            source: Prvky.jenWeb(panel.zvoleny ? KancelarData.obrazek(panel.zvoleny.hero || panel.zvoleny.img || "") : "")
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 520
            asynchronous: true
        }
        Column {
            visible: panel.zvoleny === null
            anchors.centerIn: parent
            width: parent.width - 24
            spacing: 10
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: "👤"
                font.pixelSize: 64
                opacity: 0.25
                Accessible.ignored: true
            }
            Label {
                width: parent.width
                textFormat: Text.PlainText
                text: !panel.nacteno ? qsTr("nacitam") : (Ja.obcan ? qsTr("o_telo_zadny") : qsTr("o_telo_host_prazdno"))
                color: Tema.textTlumeny
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            TlacitkoPas {
                visible: panel.nacteno
                anchors.horizontalCenter: parent.horizontalCenter
                primarni: true
                text: qsTr("o_telo_vyzvednout")
                akce: () => panel.jdi()
            }
        }
        Label {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: (panel.skiny || []).length > 0 ? qsTr("o_telo_satnik").replace("{n}", panel.skiny.length) : qsTr("o_n_satnik")
            color: Tema.zlata
            font.pixelSize: 11
            font.weight: Font.Bold
        }
        TapHandler { onTapped: panel.jdi() }
    }
    Row {
        visible: (panel.skiny || []).length > 0
        spacing: 6
        Repeater {
            model: (panel.skiny || []).slice(0, 5)
            Rectangle {
                required property var modelData
                readonly property bool zvoleny: String(modelData.id) === String(panel.muj)
                width: 38; height: 38; radius: 8
                color: "#0e0d12"
                border.color: zvoleny ? Tema.zlata : Tema.okraj
                border.width: zvoleny ? 2 : 1
                opacity: zvoleny ? 1 : 0.75
                Image {
                    anchors.fill: parent
                    anchors.margins: 3
                    source: Prvky.jenWeb(KancelarData.obrazek(parent.modelData.img || ""))
                    sourceSize.width: 120
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                TapHandler { onTapped: panel.jdi() }
            }
        }
    }
    Label {
        visible: !Ja.obcan
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        textFormat: Text.PlainText
        text: qsTr("o_telo_zamek")
        color: Tema.textTlumeny
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
}
