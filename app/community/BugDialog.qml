import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Reporting a bug: up to 1000 characters with a counter; the dialog closes with the hub's thanks, an error stays in it.
Dialog {
    id: dialog
    objectName: "bugDialog"
    property int odmena: 25
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, (parent ? parent.width : 440) - 32)
    modal: true
    title: qsTr("bug_dialog").replace("{n}", odmena)
    onOpened: { pole.text = ""; pole.forceActiveFocus() }

    BugStav {
        id: stav
        onOdeslano: hlaska => {
            dialog.close()
            if (hlaska !== "")
                Navigace.zprava(hlaska)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        TextArea {
            id: pole
            objectName: "bugText"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(implicitHeight, font.pixelSize * 4 * 1.5 + topPadding + bottomPadding)
            placeholderText: qsTr("bug_hint")
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            Accessible.name: qsTr("bug_hint")
            onTextChanged: if (length > 1000) remove(1000, length)
        }
        Label {
            Layout.alignment: Qt.AlignRight
            textFormat: Text.PlainText
            text: pole.length + " / 1000"
            color: Tema.textTlumeny
            font.pixelSize: 11
        }
        Label {
            objectName: "bugChyba"
            visible: stav.chyba !== ""
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: stav.chyba
            color: Tema.chyba
            wrapMode: Text.Wrap
        }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole }
        Button {
            objectName: "poslatBug"
            text: stav.posila ? "…" : qsTr("poslat")
            enabled: !stav.posila
            onClicked: stav.posli(pole.text)
        }
    }
}
