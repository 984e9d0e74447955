import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The ranked solo card: its picture beside the content in wide windows (292 wide), above it otherwise (92 high);
// the tag, the label, the title, the text, the queue pills, the join or leave button, the season banner and the
// link that opens the queue's detail.
Rectangle {
    id: hero
    objectName: "kartaSolo"
    required property bool siroka
    property string obrazek
    property string veFronte
    property string cekani
    property bool veFronteSolo: false
    property bool tlacitkoPovoleno: true
    signal akce()
    signal sezona()
    signal nastavit()
    implicitHeight: siroka ? Math.max(obsah.implicitHeight + 36, 240) : obsah.implicitHeight + 36 + 92
    radius: 18
    color: Tema.povrch
    border.color: Tema.zlata
    clip: true

    ObrazekPas {
        id: pas
        x: 1
        y: 1
        width: hero.siroka ? 292 : hero.width - 2
        height: hero.siroka ? hero.height - 2 : 92
        adresa: hero.obrazek
        popis: qsTr("h_karta_solo")
        stitekVlevo: qsTr("h_stitek_ranked")
    }
    ColumnLayout {
        id: obsah
        x: hero.siroka ? 292 + 18 : 18
        y: hero.siroka ? 18 : 92 + 18
        width: hero.width - x - 18
        spacing: 8
        DrukText { text: qsTr("h_nejhranejsi"); color: Tema.textTlumeny; velikost: 11 }
        DrukText {
            Layout.fillWidth: true
            text: qsTr("h_karta_solo")
            color: Tema.zlata
            velikost: 22
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: qsTr("h_karta_solo")
        }
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("h_karta_solo_pod")
            color: Tema.text
            wrapMode: Text.Wrap
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            StitekHrat { objectName: "soloVeFronte"; visible: hero.veFronte !== ""; text: hero.veFronte; aktivni: true; kompaktni: true }
            StitekHrat { objectName: "soloCekani"; visible: hero.cekani !== ""; text: hero.cekani; kompaktni: true }
        }
        ProObcany {
            Layout.preferredWidth: hlavni.implicitWidth
            Layout.preferredHeight: hlavni.implicitHeight
            ZlateTlacitko {
                id: hlavni
                // The same action as the ranked solo card of the detail block.
                objectName: "akce_ranked_solo"
                text: hero.veFronteSolo ? qsTr("h_stojis_ve_fronte") : qsTr("do_fronty")
                enabled: hero.tlacitkoPovoleno
                akce: function() { hero.akce() }
            }
        }
        SezonaBanner {
            Layout.fillWidth: true
            onClicked: hero.sezona()
        }
        Odkaz {
            objectName: "nastavitFrontu"
            text: qsTr("h_nastavit_frontu")
            onClicked: hero.nastavit()
        }
    }
}
