import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The home shell (its tabs arrive with the screens work; for now it says who is inside).
Page {
    id: domov
    objectName: "domov"
    property int tab: 0
    property string rezim: "domov"
    background: Rectangle { color: Tema.pozadi }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, Tema.sirkaTelefonu - 48)
        spacing: 14

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("tab_office")
            color: Tema.zlata
            font.pixelSize: 26
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Label {
            objectName: "kdo"
            Layout.alignment: Qt.AlignHCenter
            text: Ja.prihlasen ? Ja.jmeno + (Ja.cislo ? "  ·  " + Ja.cislo : "") : qsTr("bez_obcanky")
            color: Tema.text
            font.pixelSize: 17
            Accessible.name: text
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            visible: Ja.rank !== ""
            text: S.zServeru(Ja.rank)
            color: Tema.textTlumeny
            Accessible.name: text
        }
        ProObcany {
            Layout.fillWidth: true
            ZlatyKnoflik {
                width: parent.width
                text: qsTr("do_fronty")
            }
        }
        Button {
            objectName: "jazyk"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: S.jazykNazev
            Accessible.name: qsTr("jazyk_zmenit")
            onClicked: Navigace.pridej("VolbaJazyka", { rezim: "domov" })
            contentItem: Label { text: parent.text; color: Tema.zlata }
        }
    }
}
