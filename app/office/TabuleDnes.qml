import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Today's board: the heading of the moment, the nearest posted match or the tournament, the line of the
// moment, the ways in (play, news with its unread count) and five figures.
SkloPanel {
    id: tabule
    objectName: "tabuleDnes"
    property bool kompaktni: true
    property int neprectenych: 0
    property var pridatSe: null
    property var vsechnyNovinky: null
    // Redrawn with the office data.
    readonly property int verze: KancelarData.cyklu
    readonly property var prehled: KancelarData.prehled || ({})
    mezera: 12

    // The parts are components that Loaders place by the form: the file stays unbound, and they reach the
    // ids around them directly.
    // qmllint disable unqualified
    Component {
        id: texty
        Column {
            spacing: 6
            Row {
                spacing: 10
                ZlatyText {
                    text: tabule.verze >= 0 ? KancelarData.praveTedNadpis() : ""
                    velikost: 22
                }
                ZivyStitek {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: (tabule.prehled.vefronte || 0) > 0
                    text: qsTr("fronta_bezi")
                }
            }
            Label {
                readonly property string t: tabule.verze >= 0 ? KancelarData.podtitulTabule() : ""
                visible: t !== ""
                width: parent.width
                textFormat: Text.PlainText
                text: t
                color: Tema.zlataSvetla
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width
                textFormat: Text.PlainText
                text: tabule.verze >= 0 ? KancelarData.praveTedText() : ""
                color: Tema.textTlumeny
                wrapMode: Text.Wrap
            }
        }
    }
    Component {
        id: tlacitka
        Row {
            spacing: 10
            TlacitkoPas { objectName: "tabulePridatSe"; primarni: true; text: qsTr("o_pridat_se"); akce: tabule.pridatSe }
            OdznakNovinek {
                objectName: "tabuleNovinky"
                text: qsTr("o_news")
                pocet: tabule.neprectenych
                akce: tabule.vsechnyNovinky
            }
        }
    }
    Component {
        id: cisla
        RowLayout {
            spacing: 8
            CisloTabule { siroky: true; hodnota: KancelarData.veFronte; popisek: qsTr("o_c_queue") }
            CisloTabule { siroky: true; hodnota: KancelarData.pocet; popisek: qsTr("o_c_here") }
            CisloTabule { siroky: true; hodnota: tabule.prehled.streamu; popisek: qsTr("o_c_stream") }
            CisloTabule { siroky: true; hodnota: tabule.prehled.vHovoru; popisek: qsTr("o_c_voice") }
            CisloTabule { siroky: true; hodnota: tabule.prehled.klipu; popisek: qsTr("o_c_clips") }
        }
    }

    // qmllint enable unqualified

    Loader { active: tabule.kompaktni; visible: active; Layout.fillWidth: true; sourceComponent: texty }
    Loader { active: tabule.kompaktni; visible: active; sourceComponent: tlacitka }
    RowLayout {
        visible: !tabule.kompaktni
        Layout.fillWidth: true
        spacing: 20
        Loader { Layout.fillWidth: true; sourceComponent: texty }
        Loader { Layout.alignment: Qt.AlignVCenter; sourceComponent: tlacitka }
    }
    Loader { Layout.fillWidth: true; sourceComponent: cisla }
}
