import QtQuick
import QtQuick.Controls
import Korvale

// A yes/no question: "Close" says no, a button named like the title says yes.
Dialog {
    id: dialog
    property string otazka: ""
    property var akce: null
    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 24, 400) : 0

    function zeptej(titulek, text, coPotom) {
        title = titulek
        otazka = text
        akce = coPotom
        open()
    }

    Label {
        width: dialog.availableWidth
        textFormat: Text.PlainText
        text: dialog.otazka
        wrapMode: Text.Wrap
        color: Tema.text
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole }
        Button {
            objectName: "potvrdit"
            text: dialog.title
            DialogButtonBox.buttonRole: Dialog.AcceptRole
        }
    }
    onAccepted: {
        const a = akce
        akce = null
        if (typeof a === "function")
            a()
    }
}
