import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// One group of the friends panel: its caption with the number of rows, then the rows or the empty text.
ColumnLayout {
    id: skupina
    property string titul
    property string prazdno
    property var radky: []
    property Component radek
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
    }
    Label {
        visible: skupina.radky.length === 0
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: skupina.prazdno
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
    }
    Repeater {
        model: skupina.radky
        delegate: Loader {
            required property var modelData
            Layout.fillWidth: true
            sourceComponent: skupina.radek
            onLoaded: item.radek = modelData
        }
    }
}
