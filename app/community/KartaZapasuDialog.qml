import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The match card of an accepted challenge: the PIN in large spaced letters with copying of the game, or, for
// someone outside the match, the note that only its players see the PIN.
Dialog {
    id: dialog
    objectName: "kartaZapasuDialog"
    property PrateleStav stav
    property string pin
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(380, (parent ? parent.width : 380) - 32)
    modal: true
    title: qsTr("karta_zapasu")
    contentItem: ColumnLayout {
        spacing: 8
        Label {
            visible: dialog.pin !== ""
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr("pin_zapasu")
            color: Tema.textTlumeny
        }
        Label {
            objectName: "pinKarty"
            visible: dialog.pin !== ""
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            text: dialog.pin
            color: Tema.zlata
            font.pixelSize: 36
            font.weight: Font.Bold
            font.letterSpacing: 8
        }
        Label {
            visible: dialog.pin === ""
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr("vyzva_pin_jen_ucastnik")
            color: Tema.text
            wrapMode: Text.Wrap
        }
    }
    footer: DialogButtonBox {
        Button {
            visible: dialog.pin !== ""
            objectName: "kopirovatHru"
            // A button reads "&" as the mark of its shortcut letter: doubled, it is shown as itself.
            text: qsTr("kopirovat_hru").replace(/&/g, "&&")
            Accessible.name: qsTr("kopirovat_hru")
            onClicked: dialog.stav.kopirujHru(dialog.pin)
        }
        Button { text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole }
    }
}
