pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Self-selection: two open sides, tap where you want to go.
SkloPanel {
    id: p
    property LobbyPanelStav stav
    property bool siroke: false
    readonly property var l: stav.l
    titul: qsTr("h_zpusob_sami")
    mezera: 12

    Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_sami_pod"); color: Tema.text; Accessible.name: text }
    KrouzekOdpoctu { Layout.alignment: Qt.AlignHCenter; zbyva: p.stav.odpocet; celkem: 45; popisek: qsTr("h_zbyva") }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 10
        Repeater {
            model: ["a", "b"]
            Rectangle {
                id: volba
                required property string modelData
                readonly property var tym: (modelData === "a" ? p.l.tymA : p.l.tymB) || {}
                readonly property bool moje: p.l.mujTym === modelData
                readonly property bool lze: { p.stav.pracuje; p.l; return p.stav.lzeNaStranu(modelData) && Ja.obcan }
                objectName: "strana_" + modelData
                Layout.fillWidth: true
                implicitHeight: 150
                radius: 16
                color: moje ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.14) : "#0E0E14"
                border.width: moje ? 2 : 1
                border.color: moje ? Tema.zlata : Tema.okraj
                opacity: lze || moje ? 1 : 0.55
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("h_tym") + " " + modelData.toUpperCase()
                Accessible.onPressAction: if (lze) p.stav.strana(modelData)
                MouseArea {
                    anchors.fill: parent
                    enabled: volba.lze
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: p.stav.strana(volba.modelData)
                }
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 6
                    RowLayout {
                        DrukText { text: qsTr("h_tym") + " " + volba.modelData.toUpperCase(); velikost: 15; color: volba.modelData === "a" ? Tema.zlata : "#7DD3FC" }
                        Item { Layout.fillWidth: true }
                        StitekHrat { visible: volba.moje; text: qsTr("h_tady_jsi"); aktivni: true; kompaktni: true }
                    }
                    Text { textFormat: Text.PlainText; text: (volba.tym.pocet || 0) + " / " + (p.l.mod || 5); color: Tema.text; font.pixelSize: 20; font.weight: Font.Black }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 4
                        Repeater {
                            model: volba.tym.clenove || []
                            AvatarSkin { required property var modelData; hrac: modelData; strana: 28 }
                        }
                    }
                }
            }
        }
    }
    Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_sami_los"); color: Tema.textTlumeny; font.pixelSize: 12; Accessible.name: text }
    LobbyPoVyprseni { faze: "sami" }
}
