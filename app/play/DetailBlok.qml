pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The queue in detail: the per-mode cards (the chosen mode first), a note while the server keeps one queue,
// and the challenges on the board.
Sklo {
    id: detail
    objectName: "detailBlok"
    required property HratRozlozeni rozlozeni
    required property TabHratStav stav
    required property bool trest
    visible: rozlozeni.detail !== ""

    RowLayout {
        Layout.fillWidth: true
        DrukText {
            Layout.fillWidth: true
            text: qsTr("h_nastavit_frontu")
            color: Tema.zlata
            velikost: 14
            Accessible.role: Accessible.Heading
            Accessible.name: qsTr("h_nastavit_frontu")
        }
        ToolButton {
            objectName: "zavritDetail"
            text: "✕"
            Accessible.name: qsTr("zavrit")
            onClicked: detail.rozlozeni.detailRezimu(detail.rozlozeni.detail)
        }
    }
    // qmllint disable unqualified
    RadkyVRozvrzeni {
        model: detail.stav.karty
        KartaRezimu {
            required property var model
            required property string klic
            required property bool veFronteTady
            Layout.fillWidth: true
            data_: model
            pracuje: detail.stav.pracuje
            trest: detail.trest
            onVyber: (co, hodnota) => detail.stav.vyber(klic, co, hodnota)
            onAkce: veFronteTady ? detail.stav.zFronty() : detail.stav.vstupDoRezimu(klic)
        }
    }
    // qmllint enable unqualified
    Label {
        objectName: "frontaZatimJedna"
        Layout.fillWidth: true
        visible: !detail.stav.serverZnaRezimy
        textFormat: Text.PlainText
        text: qsTr("fronta_zatim_jedna")
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
        font.pixelSize: 12
    }
    ColumnLayout {
        objectName: "vyzvyBlok"
        Layout.fillWidth: true
        visible: detail.stav.stavFronty === 1
        spacing: 4
        DrukText { text: qsTr("vyzvy_na_tabuli"); color: Tema.zlataSvetla; velikost: 12; Accessible.role: Accessible.Heading }
        RadkyVRozvrzeni {
            spacing: 4
            model: detail.stav.vyzvyRadky
            delegate: Label {
                required property string modelData
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: modelData
                color: Tema.text
                wrapMode: Text.Wrap
            }
        }
        Label {
            visible: detail.stav.vyzvyRadky.length === 0
            textFormat: Text.PlainText
            text: qsTr("vyzva_zadna")
            color: Tema.textTlumeny
        }
    }
}
