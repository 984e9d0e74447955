import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A line of a menu; `cervena` for an action that removes or blocks.
Polozka {
    id: polozka
    property bool cervena: false
    Layout.fillWidth: true
    Accessible.role: Accessible.MenuItem
    contentItem: Label {
        textFormat: Text.PlainText
        text: polozka.text
        color: polozka.cervena ? Tema.chyba : Tema.text
        font.pixelSize: 15
    }
}
