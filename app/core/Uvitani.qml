import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The welcome screen after a first sign-in (the full welcome arrives with the screens work).
Page {
    objectName: "uvitani"
    background: Rectangle { color: Tema.pozadi }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, Tema.sirkaTelefonu - 48)
        spacing: 16
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("uvitani_titul")
            color: Tema.zlata
            font.pixelSize: 24
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Ja.jmeno
            color: Tema.text
            font.pixelSize: 18
            Accessible.name: text
        }
        ZlatyKnoflik {
            objectName: "pokracovat"
            Layout.fillWidth: true
            text: qsTr("pokracovat")
            onClicked: Navigace.nahradVse("Domov", { tab: 0 })
        }
    }
}
