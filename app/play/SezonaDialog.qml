pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The season's prizes, how the club shares its income, the member's place and the top ten.
Dialog {
    id: dialog
    objectName: "sezonaDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(parent ? parent.width - 24 : 320, 320)
    height: Math.min(parent ? parent.height - 40 : 560, implicitHeight)
    title: qsTr("sezona_titul")
    onAboutToShow: sezona.nacti()
    background: Rectangle { color: Tema.povrch; radius: 16; border.color: Tema.okraj }

    SezonaStav { id: sezona }

    Flickable {
        anchors.fill: parent
        contentHeight: sloupec.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        implicitHeight: sloupec.implicitHeight
        ColumnLayout {
            id: sloupec
            width: parent.width
            spacing: 8
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("sezona_pop")
                color: Tema.textTlumeny
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            Label {
                objectName: "sezonaStav"
                visible: sezona.stav !== SezonaStav.Mam
                textFormat: Text.PlainText
                text: sezona.stav === SezonaStav.Nacitam ? qsTr("nacitam") : qsTr("server_neodpovida")
                color: Tema.textTlumeny
                Accessible.name: text
            }
            RadkyVRozvrzeni {
                spacing: 8
                model: sezona.ceny
                delegate: RowLayout {
                    id: cena
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 10
                    Label { textFormat: Text.PlainText; text: cena.modelData.misto; color: Tema.text; font.weight: Font.Bold }
                    Label {
                        objectName: "cenaPenize"
                        textFormat: Text.PlainText
                        text: cena.modelData.penize
                        color: Tema.zlata
                        font.weight: Font.Bold
                        Accessible.name: text
                    }
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: cena.modelData.navic
                        color: Tema.textTlumeny
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                }
            }
            Label {
                visible: sezona.revShare !== ""
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: sezona.revShare
                color: Tema.text
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            DrukText {
                objectName: "mojePozice"
                visible: sezona.mojePozice !== ""
                text: sezona.mojePozice
                color: Tema.zlataSvetla
                velikost: 14
            }
            DrukText { visible: sezona.top.length > 0; text: qsTr("top_10"); color: Tema.zlata; velikost: 14 }
            RadkyVRozvrzeni {
                spacing: 8
                model: sezona.top
                delegate: Label {
                    required property string modelData
                    textFormat: Text.PlainText
                    text: modelData
                    color: Tema.text
                    Accessible.name: text
                }
            }
        }
    }
    footer: DialogButtonBox {
        Button { objectName: "sezonaZavrit"; text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole; Accessible.name: text }
    }
}
