pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A new poll: the question and 2 to 6 options. "Create" works once the question and two options are filled in.
Dialog {
    id: dialog
    objectName: "tvorbaAnkety"
    property MistnostStav stav
    signal hotovo(string otazka, var moznosti)
    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 24, 420) : 0
    title: qsTr("chat_anketa")
    property var moznosti: ["", ""]

    function otevri() {
        otazka.text = ""
        moznosti = ["", ""]
        open()
    }
    function nastav(i, text) {
        const m = moznosti.slice()
        m[i] = text
        moznosti = m
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        Label { textFormat: Text.PlainText; text: qsTr("chat_anketa_otazka"); color: Tema.textTlumeny }
        TextField {
            id: otazka
            objectName: "otazkaAnkety"
            Layout.fillWidth: true
            placeholderText: qsTr("chat_anketa_otazka_hint")
            maximumLength: 200
        }
        RadkyVRozvrzeni {
            spacing: 6
            model: dialog.moznosti.length
            delegate: TextField {
                required property int index
                objectName: "moznostAnkety_" + index
                Layout.fillWidth: true
                placeholderText: qsTr("chat_anketa_moznost").replace("{n}", index + 1)
                maximumLength: 100
                onTextEdited: dialog.nastav(index, text)
            }
        }
        Button {
            objectName: "pridatMoznost"
            visible: dialog.moznosti.length < dialog.stav.moznostiMax()
            text: qsTr("chat_anketa_pridat")
            onClicked: dialog.moznosti = dialog.moznosti.concat([""])
        }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole }
        Button {
            objectName: "zalozitAnketu"
            text: qsTr("chat_zalozit")
            onClicked: {
                if (!dialog.stav.lzeAnketu(otazka.text, dialog.moznosti))
                    return
                dialog.hotovo(otazka.text.trim(), dialog.moznosti.filter((t) => t.trim() !== "").map((t) => t.trim()))
                dialog.close()
            }
        }
    }
}
