pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Challenging a friend: the size from 1v1 to 5v5 (5v5 at the start) and a message of up to 200 characters.
Dialog {
    id: dialog
    objectName: "vyzvaDialog"
    property PrateleStav stav
    property string cislo
    property string jmeno
    property int mod: 5
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, (parent ? parent.width : 420) - 32)
    modal: true
    onOpened: { mod = 5; vzkaz.text = "" }
    header: Label {
        // the friend's name comes from the hub: a plain label, not the dialog's title
        padding: 16
        textFormat: Text.PlainText
        text: qsTr("vyzvi_titul").replace("{j}", dialog.jmeno)
        color: Tema.text
        font.pixelSize: 17
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("vyzvi_mod_popis")
            color: Tema.textTlumeny
            wrapMode: Text.Wrap
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: 5
                Button {
                    required property int index
                    objectName: "mod_" + (index + 1)
                    text: (index + 1) + "v" + (index + 1)
                    checkable: true
                    checked: dialog.mod === index + 1
                    onClicked: dialog.mod = index + 1
                }
            }
        }
        TextField {
            id: vzkaz
            objectName: "vzkazVyzvy"
            Layout.fillWidth: true
            maximumLength: 200
            placeholderText: qsTr("vyzvi_vzkaz_hint")
        }
        Label {
            Layout.alignment: Qt.AlignRight
            textFormat: Text.PlainText
            text: vzkaz.length + "/200"
            color: Tema.textTlumeny
            font.pixelSize: 11
        }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zpet"); DialogButtonBox.buttonRole: Dialog.RejectRole }
        Button {
            objectName: "odeslatVyzvu"
            text: qsTr("vyzvi_odeslat")
            onClicked: {
                dialog.close()
                dialog.stav.posliVyzvu(dialog.cislo, dialog.mod, vzkaz.text)
            }
        }
    }
}
