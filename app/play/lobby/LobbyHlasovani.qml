pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The vote on how to split the teams: four method tiles, each once, with the votes so far.
SkloPanel {
    id: p
    property LobbyPanelStav stav
    property bool siroke: false
    readonly property var l: stav.l
    readonly property var zpusoby: [
        { klic: "kapitani", znak: "🏆" }, { klic: "sami", znak: "⇄" },
        { klic: "nahodne", znak: "🎲" }, { klic: "rating", znak: "⚖" }]
    readonly property bool lzeHlasovat: (l.moje || "") === "" && !stav.pracuje
    // A visitor's tap explains that voting is for citizens.
    function klepnuti(klic) {
        if (!Ja.obcan)
            zamek.open()
        else if (lzeHlasovat)
            stav.hlasuj(klic)
    }
    titul: qsTr("h_lobby_plna_titul").replace("{n}", l.pocetHracu || 0)
    vpravo: Component { Text { textFormat: Text.PlainText; text: qsTr("h_kdo_jak_hlasoval"); color: Tema.textTlumeny; font.pixelSize: 11 } }
    mezera: 12

    DrukText { Layout.fillWidth: true; text: qsTr("h_jak_rozdelime"); velikost: p.siroke ? 22 : 18; wrapMode: Text.Wrap }
    Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_jak_rozdelime_pod"); color: Tema.textTlumeny; Accessible.name: text }
    KrouzekOdpoctu { Layout.alignment: Qt.AlignHCenter; zbyva: p.stav.odpocet; celkem: 30; popisek: qsTr("h_zbyva") }

    MrizkaVRozvrzeni {
        sloupcu: p.siroke ? 2 : 1
        model: p.zpusoby
        Rectangle {
            id: dlazdice
            required property var modelData
            readonly property bool vede: p.l.vede === modelData.klic
            readonly property bool moje: p.l.moje === modelData.klic
            readonly property int hlasu: (p.l.hlasy || {})[modelData.klic] || 0
            objectName: "zpusob_" + modelData.klic
            Layout.fillWidth: true
            implicitHeight: obsahDlazdice.implicitHeight + 24
            radius: 14
            color: moje ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.14) : "#0E0E14"
            border.width: moje ? 2 : 1
            border.color: moje || vede ? Tema.zlata : Tema.okraj
            opacity: p.lzeHlasovat || moje ? 1 : 0.7
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("h_zpusob_" + modelData.klic)
            Accessible.onPressAction: p.klepnuti(modelData.klic)
            // The keyboard: Tab reaches every tile, the arrows walk them, Space or Enter votes; a gold ring shows
            // where the keyboard is.
            activeFocusOnTab: true
            Keys.onSpacePressed: p.klepnuti(modelData.klic)
            Keys.onReturnPressed: p.klepnuti(modelData.klic)
            Keys.onEnterPressed: p.klepnuti(modelData.klic)
            Keys.onRightPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onLeftPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            Rectangle {
                objectName: "fokusZpusobu"
                anchors.fill: parent
                anchors.margins: -4
                radius: dlazdice.radius + 4
                color: "transparent"
                border.width: 2
                border.color: Tema.zlataSvetla
                visible: dlazdice.activeFocus
            }
            MouseArea {
                anchors.fill: parent
                enabled: p.lzeHlasovat || !Ja.obcan
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: p.klepnuti(dlazdice.modelData.klic)
            }
            ColumnLayout {
                id: obsahDlazdice
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    Text { textFormat: Text.PlainText; text: dlazdice.modelData.znak; font.pixelSize: 22; color: Tema.zlata }
                    DrukText { Layout.fillWidth: true; text: qsTr("h_zpusob_" + dlazdice.modelData.klic); velikost: 14; elide: Text.ElideRight }
                    StitekHrat { visible: dlazdice.vede; text: qsTr("h_vede"); aktivni: true; kompaktni: true }
                    StitekHrat { visible: dlazdice.moje; text: qsTr("h_tvuj_hlas"); barva: "#4ADE80"; kompaktni: true }
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: qsTr("h_zpusob_" + dlazdice.modelData.klic + "_pod")
                    color: Tema.textTlumeny
                    font.pixelSize: 12
                }
                HlasyProuzek { hlasu: dlazdice.hlasu; celkem: p.l.zHlasujicich || 0 }
            }
        }
    }
    Label {
        visible: p.l.kapitaniNejde === true
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("h_kapitani_nejde")
        color: Tema.zlataSvetla
        Accessible.name: text
    }
    LobbyKarty {
        hraci: p.l.karty || []
        popisek: qsTr("h_hlasovalo").replace("{n}", p.l.hlasovalo || 0).replace("{z}", p.l.zHlasujicich || 0)
        stavHrace: function(h) { return h.hlasoval ? qsTr("h_karta_hlasoval") : qsTr("p_karta_ceka") }
        potvrzen: function(h) { return h.hlasoval }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: p.stav.casti(qsTr("h_hlasovani_pravidlo"))
            Text {
                required property string modelData
                required property int index
                width: p.siroke ? implicitWidth : parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: (index + 1) + ". " + modelData
                color: Tema.textTlumeny
                font.pixelSize: 12
                Accessible.name: text
            }
        }
    }
    LobbyPoVyprseni { faze: "hlasovani" }
    ObcanskyZamek { id: zamek }
}
