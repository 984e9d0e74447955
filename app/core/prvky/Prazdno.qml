import QtQuick
import QtQuick.Layouts
import Korvale

// An empty state: an icon in a box, a text and an optional second text.
ColumnLayout {
    id: prazdno
    property url ikona: Qt.resolvedUrl("obrazky/prazdno.svg")
    property string znak
    property string text
    property string text2
    spacing: 10
    Layout.fillWidth: true
    Accessible.role: Accessible.StaticText
    Accessible.name: text + (text2 !== "" ? ". " + text2 : "")

    IkonaDlazdice {
        Layout.alignment: Qt.AlignHCenter
        ikona: prazdno.znak === "" ? prazdno.ikona : ""
        znak: prazdno.znak
        velikost: 52
    }
    Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: prazdno.text
        color: Tema.text
        font.family: Pisma.text
        font.pixelSize: 15
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }
    Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        visible: text !== ""
        textFormat: Text.PlainText
        text: prazdno.text2
        color: Tema.textTlumeny
        font.family: Pisma.text
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }
}
