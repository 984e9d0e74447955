pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvale

// One team: letter badge, size out of the mode, average rating, members (captain marked) and open slots.
SkloPanel {
    id: t
    property string pismeno: "A"
    property var tym: ({})
    property int mod: 5
    // Narrow: the header without the word, the captain marked by a crown.
    property bool kompaktni: false
    readonly property var clenove: tym.clenove || []
    readonly property color barva: pismeno === "A" ? Tema.zlata : "#7DD3FC"
    objectName: "tym" + pismeno
    odsazeni: 12
    mezera: 6
    hlavicka: Component {
        RowLayout {
            spacing: 8
            Rectangle {
                width: 26; height: 26; radius: 8
                color: t.barva
                DrukText { anchors.centerIn: parent; text: t.pismeno; velikost: 13; color: Tema.pozadi }
            }
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: (t.kompaktni ? "" : qsTr("h_tym") + " " + t.pismeno + "  ") + t.clenove.length + " / " + t.mod
                color: Tema.text
                font.weight: Font.Bold
                elide: Text.ElideRight
                Accessible.name: text
            }
            Text {
                visible: t.tym.prumer !== undefined && t.tym.prumer !== null
                textFormat: Text.PlainText
                text: t.kompaktni ? "⌀ " + t.tym.prumer : t.tym.prumer + " " + qsTr("h_prumer")
                Accessible.name: t.tym.prumer + " " + qsTr("h_prumer")
                color: Tema.textTlumeny
                font.pixelSize: 11
            }
        }
    }
    RadkyVRozvrzeni {
        spacing: 6
        model: t.clenove
        RowLayout {
            id: clen
            required property var modelData
            Layout.fillWidth: true
            spacing: 8
            AvatarSkin { hrac: clen.modelData; strana: 30; barvaKruhu: clen.modelData.kapitan ? Tema.zlata : "transparent" }
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: clen.modelData.jmeno || clen.modelData.cislo
                color: clen.modelData.ja ? Tema.zlataSvetla : Tema.text
                elide: Text.ElideRight
                Accessible.name: text
            }
            StitekHrat { visible: clen.modelData.kapitan && !t.kompaktni; text: qsTr("h_kapitan"); aktivni: true; kompaktni: true }
            Text {
                visible: clen.modelData.kapitan && t.kompaktni
                textFormat: Text.PlainText
                text: "👑"
                font.pixelSize: 12
                Accessible.name: qsTr("h_kapitan")
            }
            Text { visible: clen.modelData.maRating; textFormat: Text.PlainText; text: clen.modelData.rating + ""; color: Tema.textTlumeny; font.pixelSize: 12 }
        }
    }
    RadkyVRozvrzeni {
        spacing: 6
        model: Math.max(0, t.mod - t.clenove.length)
        RowLayout {
            id: volneMisto
            required property int index
            Layout.fillWidth: true
            spacing: 8
            Rectangle {
                width: 30; height: 30; radius: 15
                color: "transparent"
                border.color: Tema.okraj
                Text { anchors.centerIn: parent; textFormat: Text.PlainText; text: t.clenove.length + volneMisto.index + 1; color: Tema.textTlumeny; font.pixelSize: 11 }
            }
            Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr("h_volne_misto"); color: Tema.textTlumeny; font.italic: true }
        }
    }
}
