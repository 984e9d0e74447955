pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Who is here now, and where: up to eight people, and the way to invite friends.
SkloPanel {
    id: panel
    objectName: "panelKdoTady"
    property var lidi: []
    property var pocet: undefined
    property bool nacteno: false
    property var akce: null
    titul: qsTr("o_who")
    mezera: 8
    vpravo: Component {
        ZivyStitek {
            visible: typeof panel.pocet === "number" && panel.pocet !== 0
            text: panel.pocet + " " + qsTr("o_online")
        }
    }
    Label {
        visible: (panel.lidi || []).length === 0
        textFormat: Text.PlainText
        text: panel.nacteno ? qsTr("o_nobody") : qsTr("nacitam")
        color: Tema.textTlumeny
    }
    RadkyVRozvrzeni {
        spacing: 8
        model: (panel.lidi || []).slice(0, 8)
        Row {
            id: clovek
            required property var modelData
            readonly property string jmeno: modelData.jmeno || modelData.name || qsTr("who_someone")
            Layout.fillWidth: true
            spacing: 10
            Iniciala { jmeno: clovek.jmeno; velikost: 26 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Label { textFormat: Text.PlainText; text: clovek.jmeno; color: Tema.text; font.pixelSize: 13 }
                Label {
                    textFormat: Text.PlainText
                    text: KancelarData.kde(clovek.modelData.kde || "").toUpperCase()
                    color: Tema.textTlumeny
                    font.pixelSize: 9
                    font.letterSpacing: 1
                }
            }
        }
    }
    Label {
        objectName: "pozvatPartu"
        Layout.bottomMargin: 4
        textFormat: Text.PlainText
        text: qsTr("o_pozvat_partu")
        color: Tema.zlata
        font.pixelSize: 12
        font.weight: Font.Bold
        Accessible.role: Accessible.Link
        Accessible.name: qsTr("o_pozvat_partu")
        TapHandler { onTapped: { const a = panel.akce; if (typeof a === "function") a() } }
    }
}
