import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The sign-in screen (the browser and e-mail routes arrive with the screens work; for now it says where the
// member is and offers to look around or change the language).
Page {
    id: prihlaseni
    objectName: "prihlaseni"
    property string rezim: ""
    background: Rectangle { color: Tema.pozadi }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, Tema.sirkaTelefonu - 48)
        spacing: 16

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "KORVALE"
            color: Tema.zlata
            font.pixelSize: 34
            font.weight: Font.Black
            font.letterSpacing: 4
            Accessible.name: text
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("tagline")
            color: Tema.textTlumeny
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        ZlatyKnoflik {
            objectName: "rozhlednout"
            Layout.fillWidth: true
            Layout.topMargin: 24
            text: qsTr("jen_rozhlednout")
            onClicked: Navigace.nahradVse("Domov", { tab: 0 })
        }
        Button {
            objectName: "jazyk"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: S.jazykNazev
            Accessible.name: qsTr("jazyk_zmenit")
            onClicked: Navigace.pridej("VolbaJazyka", { rezim: "login" })
            contentItem: Label { text: parent.text; color: Tema.zlata }
        }
    }
}
