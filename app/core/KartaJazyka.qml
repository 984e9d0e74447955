import QtQuick
import QtQuick.Controls
import Korvale

// One language to pick: the flag large and the native name; the chosen one is highlighted with a check mark.
AbstractButton {
    id: karta
    property string kod
    property string nazev
    property string vlajka
    property bool vybrana: false
    property bool radek: false   // list row instead of a grid card
    signal zvolena()

    objectName: "jazyk_" + kod
    Accessible.role: Accessible.RadioButton
    Accessible.name: nazev
    Accessible.checkable: true
    Accessible.checked: vybrana
    onClicked: zvolena()

    background: Rectangle {
        radius: 14
        color: karta.vybrana ? "#1A160E" : Tema.povrch
        border.width: karta.vybrana ? 2 : 1
        border.color: karta.vybrana ? Tema.zlata : Tema.okraj
    }

    contentItem: Item {
        Column {
            visible: !karta.radek
            anchors.centerIn: parent
            spacing: 6
            Label { anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText; text: karta.vlajka; font.pixelSize: 34 }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: karta.nazev
                color: Tema.text
                font.pixelSize: 15
                font.weight: karta.vybrana ? Font.Bold : Font.Normal
            }
        }
        Row {
            visible: karta.radek
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 16
            spacing: 14
            Label { textFormat: Text.PlainText; text: karta.vlajka; font.pixelSize: 28; anchors.verticalCenter: parent.verticalCenter }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: karta.nazev
                color: Tema.text
                font.pixelSize: 17
                font.weight: karta.vybrana ? Font.Bold : Font.Normal
            }
        }
        Rectangle {
            visible: karta.vybrana
            width: 22; height: 22; radius: 11
            color: Tema.zlata
            anchors.right: parent.right
            anchors.top: karta.radek ? undefined : parent.top
            anchors.verticalCenter: karta.radek ? parent.verticalCenter : undefined
            anchors.margins: 10
            Label { anchors.centerIn: parent; textFormat: Text.PlainText; text: "✓"; color: Tema.pozadi; font.bold: true; font.pixelSize: 13 }
        }
    }
}
