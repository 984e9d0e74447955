import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The citizens-only sheet: why the control is locked, and the way to sign in.
Popup {
    id: sheet
    objectName: "obcanskyZamek"
    parent: Overlay.overlay
    modal: true
    width: parent ? Math.min(parent.width, Tema.sirkaTelefonu) : 400
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    padding: 24
    Overlay.modal: Rectangle { color: "#99000000" }

    background: Rectangle {
        color: Tema.povrch
        radius: 13
        border.color: Tema.okraj
        // Only the top corners are rounded.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 13; color: Tema.povrch }
    }

    contentItem: ColumnLayout {
        objectName: "obcanskyZamekObsah"
        spacing: 14
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/Korvale/core/ikony/zamek.svg"
            sourceSize.width: 64
            sourceSize.height: 64
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr("pro_obcany_titulek")
            color: Tema.text
            font.pixelSize: 19
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr("pro_obcany_text")
            color: Tema.textTlumeny
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        ZlateTlacitko {
            objectName: "vystavitObcanku"
            Layout.fillWidth: true
            text: qsTr("vystavit_obcanku")
            akce: function() {
                sheet.close()
                Navigace.pridej("Prihlaseni", { rezim: "login" })
            }
        }
        Button {
            objectName: "zavrit"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: qsTr("zavrit")
            Accessible.name: text
            onClicked: sheet.close()
            contentItem: Label { textFormat: Text.PlainText; text: qsTr("zavrit"); color: Tema.textTlumeny }
        }
    }
}
