pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Posting a match: which competition, when, how many places and a note.
Dialog {
    id: dialog
    objectName: "dialogVypsat"
    property var rezimy: []
    property string rezim: "scrim"
    property int minut: 30
    property int kapacita: 10
    signal vypsano(string rezim, int minut, int kapacita, string poznamka)
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Math.min(parent ? parent.width - 24 : 340, 340)
    title: qsTr("h_vypsat_zapas")
    background: Rectangle { color: Tema.povrch; radius: 16; border.color: Tema.okraj }
    onAboutToShow: {
        rezim = "scrim"
        minut = 30
        kapacita = 10
        poznamka.text = ""
    }

    component Cip: Button {
        property bool vybrany: false
        checkable: false
        highlighted: vybrany
        flat: !vybrany
        font.pixelSize: 12
        Accessible.name: text
        Accessible.checked: vybrany
    }

    ColumnLayout {
        width: parent.width
        spacing: 8
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("h_vypsat_pod")
            color: Tema.textTlumeny
            wrapMode: Text.Wrap
        }
        Label { textFormat: Text.PlainText; text: qsTr("h_vypsat_soutez"); color: Tema.text; font.weight: Font.Bold }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: dialog.rezimy
                Cip {
                    required property var modelData
                    objectName: "vypsatRezim_" + modelData.klic
                    text: modelData.nazev
                    vybrany: dialog.rezim === modelData.klic
                    onClicked: dialog.rezim = modelData.klic
                }
            }
        }
        Label { textFormat: Text.PlainText; text: qsTr("h_vypsat_kdy"); color: Tema.text; font.weight: Font.Bold }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: [15, 30, 60, 120]
                Cip {
                    required property int modelData
                    objectName: "za_" + modelData
                    text: qsTr("h_za_minut").replace("{n}", modelData)
                    vybrany: dialog.minut === modelData
                    onClicked: dialog.minut = modelData
                }
            }
        }
        Label { textFormat: Text.PlainText; text: qsTr("h_vypsat_kolik"); color: Tema.text; font.weight: Font.Bold }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: [2, 4, 6, 10, 20]
                Cip {
                    required property int modelData
                    objectName: "mist_" + modelData
                    text: modelData
                    vybrany: dialog.kapacita === modelData
                    onClicked: dialog.kapacita = modelData
                }
            }
        }
        TextField {
            id: poznamka
            objectName: "poznamkaVypsat"
            Layout.fillWidth: true
            maximumLength: 200
            placeholderText: qsTr("h_vypsat_poznamka")
            Accessible.name: placeholderText
        }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zpet"); DialogButtonBox.buttonRole: Dialog.RejectRole; Accessible.name: text }
        Button {
            objectName: "vypsatPotvrdit"
            text: qsTr("h_vypsat")
            DialogButtonBox.buttonRole: Dialog.AcceptRole
            Accessible.name: text
        }
    }
    onAccepted: vypsano(rezim, minut, kapacita, poznamka.text.trim())
}
