import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The sheet that asks before a link from another member leaves the app: "Open <host>?" with the whole address
// under it, open or cancel. It shows whatever link waits in Prohlizec; closing it in any way cancels.
Popup {
    id: sheet
    objectName: "potvrzeniOdkazu"
    parent: Overlay.overlay
    modal: true
    width: parent ? Math.min(parent.width, Tema.sirkaTelefonu) : 400
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    padding: 24
    Overlay.modal: Rectangle { color: "#99000000" }
    onClosed: Prohlizec.zrus()
    // A link may already wait when the sheet is made (the root view was rebuilt meanwhile).
    Component.onCompleted: if (Prohlizec.cekajiciHost !== "") open()

    Connections {
        target: Prohlizec
        function onCekajiciChanged() {
            if (Prohlizec.cekajiciHost !== "")
                sheet.open()
            else
                sheet.close()
        }
    }

    background: Rectangle {
        color: Tema.povrch
        radius: 13
        border.color: Tema.okraj
        // Only the top corners are rounded.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 13; color: Tema.povrch }
    }

    contentItem: ColumnLayout {
        spacing: 14
        Label {
            objectName: "potvrzeniOdkazuTitulek"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr("odkaz_otevrit_titulek").replace("{host}", Prohlizec.cekajiciHost)
            color: Tema.text
            font.pixelSize: 19
            font.weight: Font.Bold
            wrapMode: Text.WrapAnywhere
            Accessible.name: text
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr("odkaz_otevrit_text")
            color: Tema.textTlumeny
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        Label {
            objectName: "potvrzeniOdkazuAdresa"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: Prohlizec.cekajiciAdresa
            color: Tema.textTlumeny
            font.pixelSize: 12
            elide: Text.ElideMiddle
            maximumLineCount: 2
            wrapMode: Text.WrapAnywhere
        }
        ZlateTlacitko {
            objectName: "otevritOdkaz"
            Layout.fillWidth: true
            text: qsTr("odkaz_otevrit")
            akce: function() { Prohlizec.potvrd() }
        }
        Button {
            objectName: "zrusitOdkaz"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: qsTr("odkaz_zrusit")
            Accessible.name: text
            onClicked: sheet.close()
            contentItem: Label { textFormat: Text.PlainText; text: qsTr("odkaz_zrusit"); color: Tema.textTlumeny }
        }
    }
}
