import QtQuick
import QtQuick.Controls
import Korvale

// The office's narrow header: the title and the product name; the member's chip (a tap shows his card), or for
// a visitor the way to a citizen card.
Item {
    id: hlavicka
    property var karta: null
    implicitHeight: 56
    Column {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        ZlatyText { text: qsTr("office_titul"); velikost: 20 }
        Label { textFormat: Text.PlainText; text: "Korvale"; color: Tema.textTlumeny; font.pixelSize: 11; font.letterSpacing: 2 }
    }
    AbstractButton {
        objectName: "hlavickaObcan"
        visible: Ja.obcan
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: implicitContentWidth + 16
        implicitHeight: 40
        Accessible.role: Accessible.Button
        Accessible.name: Ja.jmeno + " " + Ja.cislo
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: { const k = hlavicka.karta; if (typeof k === "function") k() }
        background: Rectangle { radius: 20; color: "#141218"; border.color: Tema.okraj }
        contentItem: Row {
            spacing: 8
            leftPadding: 4
            Iniciala { jmeno: Ja.jmeno; velikost: 30; anchors.verticalCenter: parent.verticalCenter }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Label { textFormat: Text.PlainText; text: Ja.jmeno; color: Tema.text; font.pixelSize: 12; font.weight: Font.Bold }
                Label { textFormat: Text.PlainText; text: Ja.cislo; color: Tema.zlata; font.pixelSize: 10 }
            }
        }
    }
    TlacitkoPas {
        objectName: "hlavickaVystavit"
        visible: !Ja.obcan
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        primarni: true
        text: qsTr("vystavit_obcanku")
        akce: () => zamek.open()
    }
    ObcanskyZamek { id: zamek }
}
