import QtQuick
import QtQuick.Controls
import Korvale

// This version's release notes, one per row.
Dialog {
    id: dialog
    objectName: "coJeNovehoDialog"
    property string verze
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, (parent ? parent.width : 440) - 32)
    height: Math.min(implicitHeight, (parent ? parent.height : 600) - 48)
    modal: true
    title: qsTr("co_je_noveho") + " · v" + verze

    ListView {
        anchors.fill: parent
        implicitHeight: contentHeight
        clip: true
        spacing: 8
        model: S.novinkyVerze()
        delegate: Label {
            required property string modelData
            width: ListView.view.width
            textFormat: Text.PlainText
            text: "• " + modelData
            color: Tema.text
            wrapMode: Text.Wrap
        }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole }
    }
}
