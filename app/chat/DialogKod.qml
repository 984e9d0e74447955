import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Joining a room with an invitation code.
Dialog {
    id: dialog
    objectName: "dialogKod"
    signal hotovo(string kod)
    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 24, 380) : 0
    title: qsTr("chat_vstoupit_kodem")

    function otevri() {
        kod.text = ""
        open()
        kod.forceActiveFocus()
    }
    function potvrd() {
        const k = kod.text.trim()
        dialog.close()
        if (k !== "")
            dialog.hotovo(k)
    }

    ColumnLayout {
        width: dialog.availableWidth
        TextField {
            id: kod
            objectName: "kodPole"
            Layout.fillWidth: true
            placeholderText: qsTr("chat_kod_pole")
            inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
            horizontalAlignment: TextInput.AlignHCenter
            maximumLength: 32
            onAccepted: dialog.potvrd()
        }
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("chat_kod_jak")
            wrapMode: Text.Wrap
            color: Tema.textTlumeny
        }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole }
        Button { objectName: "vstoupitKodem"; text: qsTr("chat_vstoupit"); onClicked: dialog.potvrd() }
    }
}
