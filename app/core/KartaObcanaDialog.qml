import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The citizen card in a dialog, opened from the top bar's mini card, with the member's statistics strip.
Popup {
    id: dialog
    objectName: "kartaObcanaDialog"
    // The member's statistics map (none yet: the strip shows dashes).
    property var staty: null
    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 32, 460) : 460
    padding: 20
    Overlay.modal: Rectangle { color: "#B3000000" }
    background: Rectangle { radius: 18; color: Tema.povrch; border.color: Tema.okraj }
    contentItem: ColumnLayout {
        spacing: 14
        KartaObcana { Layout.fillWidth: true }
        StatistikyPas { objectName: "kartaStaty"; staty: dialog.staty }
        Button {
            objectName: "zavritKartu"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: qsTr("zavrit")
            Accessible.name: text
            onClicked: dialog.close()
            palette.buttonText: Tema.textTlumeny
        }
    }
}
