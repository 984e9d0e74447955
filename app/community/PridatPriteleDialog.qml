pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Adding a friend: a name or a card number, with up to six players suggested from two typed characters. A chip of
// a citizen puts his number into the field; Enter or the send button sends the request.
Dialog {
    id: dialog
    objectName: "pridatPriteleDialog"
    property PrateleStav stav
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, (parent ? parent.width : 420) - 32)
    modal: true
    title: qsTr("pridat_pritele")
    onOpened: { pole.text = ""; pole.forceActiveFocus() }
    onClosed: stav.vymazNavrhy()

    function posli() {
        const text = pole.text.trim()
        dialog.close()
        dialog.stav.posliZadost(text)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        TextField {
            id: pole
            objectName: "kdoPole"
            Layout.fillWidth: true
            placeholderText: qsTr("pratele_kdo_hint")
            onTextEdited: dialog.stav.hledej(text)
            onAccepted: dialog.posli()
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: dialog.stav ? dialog.stav.navrhy : []
                AbstractButton {
                    id: chip
                    required property var modelData
                    objectName: "navrh_" + modelData.jmeno
                    implicitHeight: 32
                    implicitWidth: contentItem.implicitWidth + 20
                    Accessible.name: modelData.jmeno
                    onClicked: {
                        if (modelData.cislo === "") {
                            Navigace.zprava(qsTr("pratele_neni_obcan"))
                            return
                        }
                        pole.text = modelData.cislo
                        dialog.stav.vymazNavrhy()
                    }
                    background: Rectangle { radius: 16; color: "transparent"; border.color: Tema.okraj }
                    contentItem: Row {
                        spacing: 6
                        leftPadding: 10
                        Label { textFormat: Text.PlainText; text: chip.modelData.jmeno; color: Tema.text; anchors.verticalCenter: parent.verticalCenter }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: chip.modelData.cislo !== "" ? chip.modelData.cislo : qsTr("bez_obcanky")
                            color: Tema.textTlumeny
                            font.pixelSize: 11
                        }
                    }
                }
            }
        }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zpet"); DialogButtonBox.buttonRole: Dialog.RejectRole }
        Button {
            objectName: "poslatZadost"
            text: qsTr("poslat_zadost")
            onClicked: dialog.posli()
        }
    }
}
