import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A new match challenge: what we play, in how many hours (1–24) and how many of us (2–50).
Dialog {
    id: dialog
    objectName: "tvorbaVyzvy"
    property MistnostStav stav
    signal hotovo(string rezim, int zaHodin, int kapacita)
    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 24, 420) : 0
    title: qsTr("chat_vyzva")

    function otevri() {
        rezim.text = "scrim 5v5"
        hodin.value = 2
        kapacita.value = 10
        open()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        Label { textFormat: Text.PlainText; text: qsTr("chat_vyzva_rezim"); color: Tema.textTlumeny }
        TextField { id: rezim; objectName: "rezimVyzvy"; Layout.fillWidth: true; maximumLength: 60; text: "scrim 5v5" }
        Label {
            textFormat: Text.PlainText
            text: qsTr("chat_vyzva_kdy") + " · " + qsTr("chat_kdy_za_h").replace("{n}", hodin.value)
            color: Tema.textTlumeny
        }
        Slider { id: hodin; Layout.fillWidth: true; from: 1; to: 24; stepSize: 1; snapMode: Slider.SnapAlways; value: 2 }
        Label {
            textFormat: Text.PlainText
            text: qsTr("chat_vyzva_kapacita") + " · " + kapacita.value
            color: Tema.textTlumeny
        }
        Slider { id: kapacita; Layout.fillWidth: true; from: 2; to: 50; stepSize: 1; snapMode: Slider.SnapAlways; value: 10 }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole }
        Button {
            objectName: "vypsatVyzvu"
            text: qsTr("chat_vyzva_vypsat")
            onClicked: {
                if (!dialog.stav.lzeVyzvu(rezim.text))
                    return
                dialog.hotovo(rezim.text.trim(), hodin.value, kapacita.value)
                dialog.close()
            }
        }
    }
}
