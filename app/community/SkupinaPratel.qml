import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// One group of the friends panel: its caption with the number of rows, the empty text when there are none; the
// rows are the children placed in it.
ColumnLayout {
    id: skupina
    property string titul
    property string prazdno
    property var radky: []
    property bool posledni: false
    Layout.fillWidth: true
    Layout.bottomMargin: posledni ? 0 : 14
    spacing: 4

    Label {
        textFormat: Text.PlainText
        text: skupina.titul + (skupina.radky.length > 0 ? "  " + skupina.radky.length : "")
        color: Tema.zlata
        font.pixelSize: 12
        font.weight: Font.Bold
        font.letterSpacing: 1.2
        font.capitalization: Font.AllUppercase
    }
    Label {
        visible: skupina.radky.length === 0
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: skupina.prazdno
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
    }
}
