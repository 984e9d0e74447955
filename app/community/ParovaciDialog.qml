import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Pairing another device: a code asked for on opening, its validity counted down; once it ran out, a button asks
// for a new one.
Dialog {
    id: dialog
    objectName: "parovaciDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, (parent ? parent.width : 400) - 32)
    modal: true
    title: qsTr("parovani")
    onOpened: stav.novyKod()
    onClosed: stav.zastav()

    ParovaniStav { id: stav; objectName: "parovaniStav" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        Label {
            objectName: "kodParovani"
            visible: stav.kod !== ""
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            text: stav.kod
            color: Tema.zlata
            font.pixelSize: 34
            font.weight: Font.Bold
            font.letterSpacing: 8
        }
        Label {
            visible: stav.kod !== ""
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("parovani_jak")
            color: Tema.textTlumeny
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "odpocetParovani"
            visible: stav.kod !== "" && stav.platiS > 0
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            text: stav.odpocet
            color: Tema.text
            font.pixelSize: 22
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Label {
            visible: stav.kod === "" && stav.nacita
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr("nacitam")
            color: Tema.textTlumeny
        }
        ZlateTlacitko {
            objectName: "novyKod"
            visible: (stav.kod !== "" && stav.platiS <= 0) || (stav.kod === "" && !stav.nacita)
            Layout.fillWidth: true
            text: stav.nacita ? "…" : qsTr("novy_kod")
            akce: stav.nacita ? null : () => stav.novyKod()
        }
        Label {
            objectName: "chybaParovani"
            visible: stav.chyba !== ""
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: stav.chyba
            color: Tema.chyba
            wrapMode: Text.Wrap
        }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zpet"); DialogButtonBox.buttonRole: Dialog.RejectRole }
    }
}
