import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The last question before the account goes: a plain tap on the red button does nothing, only holding it confirms.
Dialog {
    id: dialog
    objectName: "smazatDialog"
    signal smazat()
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, (parent ? parent.width : 420) - 32)
    modal: true
    title: qsTr("smazat_titul")
    background: Rectangle { color: Tema.povrch; radius: 14; border.color: Tema.chyba; border.width: 1.5 }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("smazat_text")
            color: Tema.text
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("smazat_podrz")
            color: Tema.textTlumeny
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zpet"); DialogButtonBox.buttonRole: Dialog.RejectRole }
        Button {
            id: smazatTl
            objectName: "smazatPotvrdit"
            text: qsTr("smazat_ucet")
            palette.buttonText: Tema.chyba
            Accessible.description: qsTr("smazat_podrz")
            onPressAndHold: {
                dialog.close()
                dialog.smazat()
            }
        }
    }
}
