pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// What is happening in the club: a glass panel with the latest entries (8, or 40 on the full page), each with its
// kind, headline, detail, compact thumbs and a link to its comment room. `vic` adds a "more" link to the title.
SkloPanel {
    id: panel
    objectName: "panelDeni"
    property bool plny: false
    property var vic: null
    titul: qsTr("deni_titul")
    mezera: 10
    vpravo: Component {
        Label {
            objectName: "deniVic"
            textFormat: Text.PlainText
            text: typeof panel.vic === "function" ? qsTr("deni_vic") : qsTr("deni_pod")
            color: typeof panel.vic === "function" ? Tema.zlata : Tema.textTlumeny
            font.pixelSize: 11
            TapHandler {
                enabled: typeof panel.vic === "function"
                onTapped: { const vic = panel.vic; vic() }
            }
        }
    }

    DeniStav {
        id: stav
        plny: panel.plny
        Component.onCompleted: nacti()
    }
    PriObnove { obrazovka: panel; onObnov: stav.nacti() }

    Label {
        visible: stav.stav !== 1 || stav.radky.length === 0
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: stav.stav === 0 ? qsTr("nacitam") : stav.stav === 2 ? qsTr("nedovolano_co") : qsTr("deni_prazdno")
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
    }
    RadkyVRozvrzeni {
        model: stav.stav === 1 ? stav.radky : []
        RowLayout {
            id: radek
            required property var modelData
            objectName: "deni_" + modelData.id
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                Layout.alignment: Qt.AlignTop
                width: 28; height: 28; radius: 14
                color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.15)
                Label { anchors.centerIn: parent; textFormat: Text.PlainText; text: radek.modelData.glyf; font.pixelSize: 13 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: radek.modelData.titulek; color: Tema.text; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }
                Label { textFormat: Text.PlainText; text: radek.modelData.stitek; color: Tema.zlata; font.pixelSize: 10; font.letterSpacing: 1 }
                Label { visible: radek.modelData.text !== ""; Layout.fillWidth: true; textFormat: Text.PlainText; text: radek.modelData.text; color: Tema.textTlumeny; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; font.pixelSize: 12 }
                RowLayout {
                    spacing: 12
                    Palce {
                        objectName: "palce_" + radek.modelData.id
                        kompaktni: true
                        like: radek.modelData.like
                        dislike: radek.modelData.dislike
                        muj: radek.modelData.muj
                        hlasuje: radek.modelData.hlasuje
                        akce: (hodnota) => stav.hlas(radek.modelData.id, hodnota)
                    }
                    Label {
                        visible: radek.modelData.mid > 0
                        objectName: "komentare_" + radek.modelData.id
                        textFormat: Text.PlainText
                        text: "💬 " + (radek.modelData.komentaru > 0 ? radek.modelData.komentaru : qsTr("deni_komentovat"))
                        color: Tema.textTlumeny
                        font.pixelSize: 11
                        TapHandler {
                            onTapped: komentare.otevri(radek.modelData.mid, radek.modelData.titulek || qsTr("deni_komentare"))
                        }
                    }
                }
            }
        }
    }
    KomentareDeni { id: komentare }
}
