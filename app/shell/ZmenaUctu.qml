import QtQuick
import QtQuick.Controls
import Korvale

// Asked when a sign-in link for another account arrives while a member is signed in: both accounts are named,
// and nothing changes until the member chooses to switch.
Dialog {
    id: dialog
    objectName: "zmenaUctu"
    property string soucasny
    property string novy
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, (parent ? parent.width : 440) - 32)
    modal: true
    closePolicy: Popup.CloseOnEscape
    title: qsTr("ucet_zmena_titulek")
    contentItem: Label {
        // The names come from the hub: plain text, placed into our own sentence.
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Tema.text
        text: qsTr("ucet_zmena_text").replace("{a}", dialog.soucasny).replace("{b}", dialog.novy)
    }
    footer: DialogButtonBox {
        Button {
            objectName: "zustat"
            text: qsTr("ucet_zmena_ne")
            DialogButtonBox.buttonRole: Dialog.RejectRole
            Accessible.name: text
        }
        Button {
            objectName: "prepnout"
            text: qsTr("ucet_zmena_ano")
            DialogButtonBox.buttonRole: Dialog.AcceptRole
            Accessible.name: text
        }
    }
    onAccepted: KvAppStav.zmenitUcet(true)
    onRejected: KvAppStav.zmenitUcet(false)
}
